// The target map, the servers on it and the open-world scoreboard.
#include "game/kezGame.h"

#include "game/kezGameColours.h"
#include "gui/kezGuiSkin.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "render/kezRenderMath.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <cmath>
#include <cstring>

namespace {

// Grey level used both for an ordinary server label and for the hover glow box.
constexpr float kLabelGrey = 0.85f;
// Access timers at or above this many seconds get no countdown; see the test at the end of
// DrawServer.
constexpr float kAccessShownBelow = 361.0f;

// The markers spin for ever; keeping the angle small keeps it exact.
void WrapAngle(kezImage& image)
{
    // std::fmod keeps the sign, so -725 becomes -5 and 370 becomes 10; angles strictly inside
    // (-360, 360) are left untouched.
    if (image.m_Angle >= 360.0f || image.m_Angle <= -360.0f)
        image.m_Angle = std::fmod(image.m_Angle, 360.0f);
}

// Draws the lock-on around a selected server at screen point (x, y), animated by
// g_SelectionProgress, which is read as a percentage.
void DrawSelection(int32_t x, int32_t y)
{
    const int32_t w = g_ScreenWidth;
    const int32_t h = g_ScreenHeight;
    float progress = g_SelectionProgress / 100.0f;
    // Clamping to 0..1 stops a progress above 100 or below 0 from overshooting the cross-hair or
    // giving the inner ring a negative size.
    progress = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);

    // The cross-hair closes in from the edges of the map.
    const int32_t upperEnd = kezTruncToInt(100.0f + progress * (fy - 100.0f));
    // Each cross-hair half-line runs from its edge to a point that moves toward (x, y) as progress
    // rises. For example, at progress 0.5 and y=400, upperEnd is 100+0.5*300=250. The lower line
    // starts at y+(h-y-100)*(1-progress), which reaches y at progress 1.
    const int32_t lowerStart = kezTruncToInt(fy + static_cast<float>(h - y - 100) * (1.0f - progress));
    const int32_t leftEnd = kezTruncToInt(fx * progress);
    const int32_t rightStart = kezTruncToInt(fx + static_cast<float>(w) * (1.0f - progress));
    // Two passes one pixel apart make every line two pixels thick; vertical lines span y 50 to
    // h-100, horizontal ones the full width.
    for (int32_t d = 0; d < 2; ++d) {
        g_KezRenderer.RenderDottedLine(x - d, 50, x - d, upperEnd, 0.4f, 0.4f, 0.4f);
        g_KezRenderer.RenderDottedLine(x - d, lowerStart, x - d, h - 100, 0.4f, 0.4f, 0.4f);
        g_KezRenderer.RenderDottedLine(0, y + d, leftEnd, y + d, 0.4f, 0.4f, 0.4f);
        g_KezRenderer.RenderDottedLine(rightStart, y + d, w, y + d, 0.4f, 0.4f, 0.4f);
    }

    // The outer ring spins at 40 and the inner ring at -20, in opposite directions. WrapAngle runs
    // after each Render so the accumulated angle stays bounded.
    kezImage& outer = *g_Skin.Image(kSkinServerLock1);
    outer.m_AngleSpeed = 40.0f;
    outer.Render(x - 48, y - 48, 96, 96);
    WrapAngle(outer);
    kezImage& inner = *g_Skin.Image(kSkinServerLock2);
    inner.m_AngleSpeed = -20.0f;
    // The inner ring grows from nothing to 128 pixels and stays centred on (x, y) by shifting it
    // by half its size, 64*progress.
    const int32_t size = kezTruncToInt(128.0f * progress);
    inner.Render(kezTruncToInt(fx - 64.0f * progress), kezTruncToInt(fy - 64.0f * progress), size, size);
    WrapAngle(inner);
    // Until the lock completes, the third image flickers: it is drawn only on frames where the
    // whole-number progress is not a multiple of 10.
    if (progress < 1.0f && kezTruncToInt(g_SelectionProgress) % 10 != 0)
        g_Skin.Image(kSkinServerLock3)->Render(x - 48, y - 48, 96, 96);
}

// Name put before the localhost label: the open-world setting (empty when unset) in open-world
// play, otherwise the current profile's name.
const char* PlayerName(int32_t openWorld)
{
    if (openWorld) {
        const char* name = g_Settings.GetString("game_ow_name");
        return name ? name : "";
    }
    return g_Profiles.Current().m_Name;
}

} // namespace

// Draws the tiled backdrop below the 50-pixel top strip, then the map at m_MapWidth by m_MapHeight
// from y=50, shifted left by scroll.
void kezGame::DrawTargetMap(float scroll)
{
    const int32_t w = g_ScreenWidth;
    const int32_t h = g_ScreenHeight;
    // Index 0 holds the repeating tile, index 1 the map picture.
    kezImage& tile = m_TargetMapImage[0];
    kezImage& map = m_TargetMapImage[1];
    // The map is always drawn at one size: scaled once, it is copied straight every frame. Where the renderer
    // can't do that it stays scaled at each draw.
    if (map.m_Texture && (map.m_Width != m_MapWidth || map.m_Height != m_MapHeight) &&
        map.m_Texture != m_MapScaleRefused && map.ScaleTexture(m_MapWidth, m_MapHeight) == 0)
        m_MapScaleRefused = map.m_Texture;
    // By here the map is either scaled to the target size or its texture is recorded in
    // m_MapScaleRefused, so a refused rescale is not retried every frame for that texture.
    CopyOpaqueWithoutBlending(tile);
    CopyOpaqueWithoutBlending(map);

    // The same corner as the servers' screen offset.
    const int32_t left = kezTruncToInt(static_cast<float>((w - m_MapWidth) / 2) - scroll);
    // Under an opaque map only the tiles beside and below it can show.
    SDL_Rect bands[3] = {{0, 50, w, h - 50}};
    // bands[0] starts as the whole area below the top strip; without a covering map it is the only
    // band and no clip is set.
    int32_t bandCount = 1;
    // The map hides what lies under it only if it is opaque, fully visible, not scaled down and
    // has a size; g_Renderer must exist because the clipping calls use it.
    const bool mapCovers = map.m_Texture && map.m_Opaque && map.m_Alpha >= 1.0f && map.m_Scale >= 1.0f &&
                           m_MapWidth > 0 && m_MapHeight > 0 && g_Renderer;
    if (mapCovers) {
        bandCount = 0;
        // Up to three bands: left of the map, right of it, and the full-width strip below it. A
        // map that fills the screen leaves bandCount at 0, so no tiles are drawn.
        if (left > 0)
            bands[bandCount++] = {0, 50, left, h - 50};
        if (left + m_MapWidth < w)
            bands[bandCount++] = {left + m_MapWidth, 50, w - left - m_MapWidth, h - 50};
        if (50 + m_MapHeight < h)
            bands[bandCount++] = {0, 50 + m_MapHeight, w, h - 50 - m_MapHeight};
    }
    for (int32_t b = 0; b < bandCount; ++b) {
        if (mapCovers)
            SDL_RenderSetClipRect(g_Renderer, &bands[b]);
        // Tiles sit on a 512-pixel grid from y=50; the inclusive bound covers a partial last
        // column, e.g. w=1280 gives columns at 0, 512 and 1024.
        for (int32_t i = 0; i <= w / 512; ++i)
            for (int32_t j = 0; j <= h / 512; ++j) {
                const SDL_Rect rect = {512 * i, 512 * j + 50, tile.m_Width, tile.m_Height};
                // Inside a band only tiles touching it are drawn, and the clip rect trims them to
                // the band.
                if (!mapCovers || SDL_HasIntersection(&rect, &bands[b]))
                    tile.Render(rect.x, rect.y);
            }
    }
    // The clip is cleared first so the map itself is drawn unclipped.
    if (mapCovers)
        SDL_RenderSetClipRect(g_Renderer, nullptr);
    map.Render(left, 50, m_MapWidth, m_MapHeight);
}

// Draws one server's panel, text, selection and glow. knownCode is the code localhost holds for
// this server, and matching m_AccessCode means access is held.
void kezGame::DrawServer(kezServer& server, int32_t knownCode)
{
    // Hidden servers show only while an attack runs on them; destroyed ones not at all.
    if (server.m_AttackProgress == 0.0f && !(server.m_Revealed && server.m_Integrity != 0))
        return;
    const int32_t x = server.GetScreenX();
    const int32_t y = server.GetScreenY();

    // While m_LabelScramble counts down by frame time, every character except dots is replaced
    // each frame by a random lowercase letter, so the label keeps its length and dots.
    if (server.m_LabelScramble > 0.0f) {
        server.m_LabelScramble -= g_FrameTime;
        if (server.m_LabelScramble < 0.0f)
            server.m_LabelScramble = 0.0f;
        for (char* c = server.m_Label; *c; ++c)
            if (*c != '.')
                *c = static_cast<char>('a' + sysRandom(25));
    } else {
        // Once the scramble is over, the label is rebuilt from m_Name on every call, copying at
        // most sizeof m_Name - 1 bytes and terminating it.
        const size_t length = strnlen(server.m_Name, sizeof server.m_Name - 1);
        memcpy(server.m_Label, server.m_Name, length);
        server.m_Label[length] = '\0';
    }

    if (server.m_Selected == 1)
        DrawSelection(x, y);

    const bool holdsAccess = knownCode == server.m_AccessCode;
    // The label turns red while an access timer runs on a server whose code is held.
    const kezColour label =
        server.m_AccessTimer > 0.0f && holdsAccess ? kHudRed : kezColour{kLabelGrey, kLabelGrey, kLabelGrey};
    // tx is where the text column starts: 270 pixels left of the marker with the left panel, 20
    // pixels right of it with the right panel.
    int32_t tx = x - 270;
    if (server.m_LabelRight != 0) {
        g_Skin.Image(kSkinServerInfoRight)->Render(x - 25, y - 25);
        tx = x + 20;
    } else {
        g_Skin.Image(kSkinServerInfoLeft)->Render(x - 285, y - 25);
    }

    // Localhost is recognised by address, and its label gets the player's name and a dot in front.
    if (&server == &m_Servers[kLocalhost])
        g_KezRenderer.RenderText(tx, y - 15, kHudOrange.r, kHudOrange.g, kHudOrange.b, 0, "%s.%s",
                                 PlayerName(m_OpenWorld), server.m_Label);
    else
        g_KezRenderer.RenderText(tx, y - 15, label.r, label.g, label.b, 0, "%s", server.m_Label);
    g_KezRenderer.RenderText(tx, y, kHudOrange.r, kHudOrange.g, kHudOrange.b, 2, "Firewall: %d CPU: %d Integrity: %d",
                             server.m_Firewall, server.m_CPU, server.m_Integrity);

    const bool focused = server.m_Selected == 1 || server.m_HoverGlow > 0.0f;
    const float grey = focused ? 0.9f : 0.65f;
    const bool anyAuthentication = server.m_VoicePrint == 1 || server.m_RetinaScan == 1 || server.m_EncryptionKey == 1;
    // Non-AI servers list each authentication present. AI servers show hostility and charges
    // instead, unless focused while having some authentication.
    if (server.m_AI != 1 || (focused && anyAuthentication)) {
        const struct {
            int32_t m_Present;
            const char* m_Text;
        } lines[] = {
            {server.m_VoicePrint, "Voiceprint authentication present"},
            {server.m_RetinaScan, "Retinal scan authentication present"},
            {server.m_EncryptionKey, "Encryption key present"},
        };
        int32_t ly = y + 15;
        for (const auto& line : lines) {
            if (line.m_Present != 1)
                continue;
            g_KezRenderer.RenderText(tx, ly, grey, grey, grey, 2, "%s", line.m_Text);
            // Each listed line goes 15 pixels lower, so absent authentications leave no gaps.
            ly += 15;
        }
    } else {
        // The "Attack in" figure is m_HostileCountDown minus m_Hostile.
        if (server.m_Hostile != 0.0f)
            g_KezRenderer.RenderText(tx, y + 15, grey, grey, grey, 2, "Hostile: %3.1f%% | Attack in: %3.1fs",
                                     static_cast<double>(server.m_Hostile),
                                     static_cast<double>(server.m_HostileCountDown - server.m_Hostile));
        else
            g_KezRenderer.RenderText(tx, y + 15, grey, grey, grey, 2, "AI controlled server (NOT HOSTILE)");
        // Charges show as a truncated percentage of kChargeFull; a charge of half kChargeFull
        // shows 50.
        g_KezRenderer.RenderText(tx, y + 30, grey, grey, grey, 2, "EMP: %3d %% | DOS: %3d %%",
                                 kezTruncToInt(server.m_EmpCharge * 100.0f / kChargeFull),
                                 kezTruncToInt(server.m_DosCharge * 100.0f / kChargeFull));
    }

    if (server.m_HoverGlow > 0.0f) {
        // The glow box is a square centred on the marker, with half-side equal to the truncated
        // glow value.
        const int32_t g = kezTruncToInt(server.m_HoverGlow);
        g_KezRenderer.RenderFilledBox(x - g, y - g, x + g, y + g, kLabelGrey, kLabelGrey, kLabelGrey, 1.0f);
    }

    // A permanent access (365 s) has no countdown to show.
    if (server.m_AccessTimer != -1.0f && server.m_AccessTimer < kAccessShownBelow && holdsAccess)
        g_KezRenderer.RenderText(x - 10, y + 15, kHudRed.r, kHudRed.g, kHudRed.b, 2, "%3.0f",
                                 static_cast<double>(server.m_AccessTimer));
}

// Open world only. Each call recomputes every drawn server's score, attack count and interval,
// even with the window closed, and draws the table only when it is open.
void kezGame::DrawScoreboard(kezTextWindow& window)
{
    if (!m_OpenWorld)
        return;
    const int32_t count = DrawnServerCount();
    const int32_t levelSeconds = kezTruncToInt(g_LevelTime);
    for (int32_t i = 0; i < count; ++i) {
        kezServer& server = m_Servers[i];
        // Firewall attacks are worth 100, DOS 200 and EMP 250; 2 firewall attacks and 1 DOS give
        // 400.
        server.m_OpenWorldScore =
            100 * server.m_FirewallAttacks + 200 * server.m_DosAttacks + 250 * server.m_EmpAttacks;
        server.m_AttackCount = server.m_FirewallAttacks + server.m_DosAttacks + server.m_EmpAttacks;
        // Whole seconds of level time per attack, by integer division: 95 s over 4 attacks gives
        // 23. With no attacks it is -1, which shows as "-1 s".
        server.m_AttackInterval = server.m_AttackCount != 0 ? levelSeconds / server.m_AttackCount : -1;
    }
    if (!window.IsOpen())
        return;

    // Highest score first; equal scores keep their index order.
    int32_t order[kMaxServers];
    // Bubble sort over an index table; swapping only on a strictly lower score keeps ties in index
    // order.
    for (int32_t i = 0; i < count; ++i)
        order[i] = i;
    for (int32_t pass = 0; pass + 1 < count; ++pass)
        for (int32_t k = 0; k + 1 < count - pass; ++k)
            if (m_Servers[order[k]].m_OpenWorldScore < m_Servers[order[k + 1]].m_OpenWorldScore) {
                const int32_t swap = order[k];
                order[k] = order[k + 1];
                order[k + 1] = swap;
            }

    static constexpr int32_t kColumns[] = {20, 220, 295, 370, 445, 520};
    static constexpr const char* kHeaders[] = {"Player", "Firewall", "DOS", "EMP", "Speed", "Score"};
    for (int32_t c = 0; c < 6; ++c)
        window.DrawText(kColumns[c], 135, kHudHighlight.r, kHudHighlight.g, kHudHighlight.b, 0, "%s", kHeaders[c]);

    // row counts only printed lines, so skipped servers leave no gap; rows start at y=165, 15
    // pixels apart, under headers at 135.
    int32_t row = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t index = order[k];
        const kezServer& server = m_Servers[index];
        // Only AI servers and localhost get a row, and localhost is drawn in red.
        if (server.m_AI != 1 && index != kLocalhost)
            continue;
        const kezColour colour = index == kLocalhost ? kHudRed : kezColour{0.7f, 0.7f, 0.7f};
        const int32_t y = 165 + 15 * row++;
        window.DrawText(kColumns[0], y, colour.r, colour.g, colour.b, 2, "%s", server.m_ShortName);
        window.DrawText(kColumns[1], y, colour.r, colour.g, colour.b, 2, "%d", server.m_FirewallAttacks);
        window.DrawText(kColumns[2], y, colour.r, colour.g, colour.b, 2, "%d", server.m_DosAttacks);
        window.DrawText(kColumns[3], y, colour.r, colour.g, colour.b, 2, "%d", server.m_EmpAttacks);
        window.DrawText(kColumns[4], y, colour.r, colour.g, colour.b, 2, "%d s", server.m_AttackInterval);
        window.DrawText(kColumns[5], y, colour.r, colour.g, colour.b, 2, "%d", server.m_OpenWorldScore);
    }
}

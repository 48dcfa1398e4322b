// The animated menu background: a tiled pattern, the 1440 x 900 picture centred with side strips,
// a world map and a bar sweeping back and forth, and a spinning logo.
#include "engine/kezGameEngine.h"

#include "system/kezScreen.h"

#include <algorithm>

namespace {

constexpr int32_t kPatternTile = 352;
constexpr int32_t kSideStrip = 11;
constexpr int32_t kLayoutWidth = 1440;

} // namespace

void kezGameEngine::RenderBackground()
{
    // A tile whose visible part lies under the opaque background picture would be painted over at once.
    const kezImage& backdrop = m_BackgroundImage;
    const auto hidden = [&](int32_t x, int32_t y) {
        const int32_t left = std::max(x, 0);
        const int32_t top = std::max(y, 0);
        const int32_t right = std::min(x + kPatternTile, g_ScreenWidth);
        const int32_t bottom = std::min(y + kPatternTile, g_ScreenHeight);
        if (left >= right || top >= bottom)
            return true;
        return backdrop.m_Texture && left >= m_BackgroundX && top >= m_BackgroundY &&
               right <= m_BackgroundX + backdrop.m_Width && bottom <= m_BackgroundY + backdrop.m_Height;
    };
    for (int32_t i = 0; i <= g_ScreenWidth / kPatternTile + 1; ++i)
        for (int32_t j = 0; j <= g_ScreenHeight / kPatternTile + 1; ++j)
            if (!hidden(i * kPatternTile - 2, j * kPatternTile))
                m_BackgroundPatternImage.Render(i * kPatternTile - 2, j * kPatternTile);

    // On surfaces narrower than the layout area the picture overhangs and no strip is needed.
    if (m_BackgroundX >= 0) {
        const int32_t strips = m_BackgroundX / kSideStrip;
        for (int32_t i = 0; i <= strips; ++i) {
            m_BackgroundSideImage.Render(m_BackgroundX - (i + 1) * kSideStrip, m_BackgroundY);
            m_BackgroundSideImage.Render(m_BackgroundX + i * kSideStrip + kLayoutWidth, m_BackgroundY);
        }
    }
    m_BackgroundImage.Render(m_BackgroundX, m_BackgroundY);

    kezImage& map = m_SlidingWorldMapImage;
    if (map.m_SlideX >= 896.0f || map.m_SlideX <= 0.0f)
        map.m_SlideXSpeed = -map.m_SlideXSpeed;
    kezImage& bar = m_SlidingBarImage;
    if (bar.m_SlideY >= 580.0f || bar.m_SlideY <= 0.0f)
        bar.m_SlideYSpeed = -bar.m_SlideYSpeed;

    map.Render((g_ScreenWidth - 1024) / 2 - 448, m_BackgroundY + 193);
    bar.Render(m_BackgroundX + 208, m_BackgroundY + 150);
    m_SpinningLogoImage.Render(m_BackgroundX + 4, m_BackgroundY + 194);
}

/*
 * Loads pictures into SDL textures on the current renderer g_Renderer and draws them with a
 * per-image animation that Render advances by g_FrameTime on each call. Every image holding a
 * texture sits in a file-wide doubly linked list headed by s_FirstLoaded: Adopt and
 * move-assignment link it, while Unload and ForgetRenderer unlink it. This lets ForgetRenderer
 * clear the textures of a renderer before that renderer is destroyed. Each texture remembers the
 * renderer it was made on, and Unload destroys it only while that renderer is still g_Renderer.
 * Loading fails while g_Renderer is null.
 */
#include "render/kezImage.h"

#include "render/kezFrameTime.h"
#include "render/kezRenderMath.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL_image.h>

#include <cmath>
#include <utility>

namespace {

// Images that hold a texture, so that a renderer about to go away can be forgotten by all of them.
kezImage* s_FirstLoaded = nullptr;

// Keeps scale and alpha within 0..1; a NaN fails both comparisons and comes back unchanged.
float Clamp01(float value)
{
    if (value < 0.0f)
        return 0.0f;
    if (value > 1.0f)
        return 1.0f;
    return value;
}

} // namespace

float Vector2::Length() const
{
    return std::sqrt(x * x + y * y);
}

Vector2 Vector2::Normalize() const
{
    const float length = Length();
    // Guards the division, since 0/0 would give NaN components.
    if (length == 0.0f)
        return Vector2();
    return Vector2(x / length, y / length);
}

float Vector2::Dot(const Vector2& other) const
{
    return x * other.x + y * other.y;
}

float Vector2::Cross(const Vector2& other) const
{
    return x * other.y - y * other.x;
}

kezImage::kezImage()
{
    ResetAnimation();
}

kezImage::~kezImage()
{
    Unload();
}

// Member initialisers leave this image empty and unlinked, so the Unload inside the assignment has
// nothing to release.
kezImage::kezImage(kezImage&& other) noexcept
{
    *this = std::move(other);
}

kezImage& kezImage::operator=(kezImage&& other) noexcept
{
    // A self-move returns early; otherwise Unload below would destroy the very texture about to be
    // taken over.
    if (this == &other)
        return *this;
    Unload();
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Angle = other.m_Angle;
    m_AngleSpeed = other.m_AngleSpeed;
    m_Scale = other.m_Scale;
    m_ScaleSpeed = other.m_ScaleSpeed;
    m_Alpha = other.m_Alpha;
    m_AlphaSpeed = other.m_AlphaSpeed;
    m_SlideX = other.m_SlideX;
    m_SlideXMax = other.m_SlideXMax;
    m_SlideXSpeed = other.m_SlideXSpeed;
    m_SlideY = other.m_SlideY;
    m_SlideYMax = other.m_SlideYMax;
    m_SlideYSpeed = other.m_SlideYSpeed;
    m_Opaque = other.m_Opaque;
    m_Texture = other.m_Texture;
    m_TextureRenderer = other.m_TextureRenderer;
    // The source leaves the list and loses ownership, so its destructor neither frees the texture
    // nor leaves a stale list entry; this image takes its place in the list only if a texture came
    // over.
    other.Unlink();
    other.m_Texture = nullptr;
    other.m_TextureRenderer = nullptr;
    if (m_Texture)
        Link();
    return *this;
}

// Pushes the image at the head of the list; m_Linked turns a second call into a no-op, so an image
// never appears twice.
void kezImage::Link()
{
    if (m_Linked)
        return;
    m_PrevLoaded = nullptr;
    m_NextLoaded = s_FirstLoaded;
    if (s_FirstLoaded)
        s_FirstLoaded->m_PrevLoaded = this;
    s_FirstLoaded = this;
    m_Linked = true;
}

// Splices the image out; an image with no predecessor was the head, so s_FirstLoaded moves on to
// its successor.
void kezImage::Unlink()
{
    if (!m_Linked)
        return;
    if (m_PrevLoaded)
        m_PrevLoaded->m_NextLoaded = m_NextLoaded;
    else
        s_FirstLoaded = m_NextLoaded;
    if (m_NextLoaded)
        m_NextLoaded->m_PrevLoaded = m_PrevLoaded;
    m_PrevLoaded = nullptr;
    m_NextLoaded = nullptr;
    m_Linked = false;
}

void kezImage::Unload()
{
    // A texture whose renderer is no longer the current one went with that renderer.
    if (m_Texture && m_TextureRenderer && m_TextureRenderer == g_Renderer)
        SDL_DestroyTexture(m_Texture);
    // The pointers are cleared in every case, so a texture from a replaced renderer is forgotten
    // without being freed.
    m_Texture = nullptr;
    m_TextureRenderer = nullptr;
    Unlink();
}

void kezImage::ForgetRenderer(SDL_Renderer* renderer)
{
    kezImage* image = s_FirstLoaded;
    while (image) {
        // The successor is read before Unlink, because Unlink clears m_NextLoaded and would end
        // the walk early.
        kezImage* next = image->m_NextLoaded;
        if (image->m_TextureRenderer == renderer) {
            // Only the pointers are dropped; the texture itself is left for SDL_DestroyRenderer to
            // free.
            image->m_Texture = nullptr;
            image->m_TextureRenderer = nullptr;
            image->Unlink();
        }
        image = next;
    }
}

void kezImage::ResetAnimation()
{
    m_Angle = 0.0f;
    m_AngleSpeed = 0.0f;
    // A speed of 1 makes scale and alpha rise by one per second until Render clamps them at 1. A
    // fresh image therefore stays at full size and opacity, while one given m_Alpha 0 fades in
    // over one second.
    m_Scale = 1.0f;
    m_ScaleSpeed = 1.0f;
    m_Alpha = 1.0f;
    m_AlphaSpeed = 1.0f;
    m_SlideX = 0.0f;
    m_SlideXMax = 0.0f;
    m_SlideXSpeed = 0.0f;
    m_SlideY = 0.0f;
    m_SlideYMax = 0.0f;
    m_SlideYSpeed = 0.0f;
}

namespace {

// Pictures are converted once to the renderer's own pixel format, so that every later copy
// is a straight blend instead of a per-pixel format conversion.
SDL_Texture* LoadTextureInRendererFormat(const char* path, int32_t& opaque)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded)
        return nullptr;
    const Uint32 fileFormat = loaded->format->format;
    // Opaque means the file format has no alpha channel, is not palette-indexed, and
    // SDL_GetColorKey reports no colour key (a non-zero return).
    opaque = !SDL_ISPIXELFORMAT_ALPHA(fileFormat) && !SDL_ISPIXELFORMAT_INDEXED(fileFormat) &&
             SDL_GetColorKey(loaded, nullptr) != 0;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_RendererInfo info;
    // The renderer's first texture format is preferred when it carries alpha; otherwise, or if the
    // query fails, ARGB8888 is used.
    if (SDL_GetRendererInfo(g_Renderer, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0]))
        format = info.texture_formats[0];
    // An opaque picture keeps a format without alpha: copied unblended onto a window surface of that
    // format (the usual desktop one), it is a plain memory copy rather than a per-pixel conversion.
    if (opaque)
        format = SDL_PIXELFORMAT_RGB888;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    // If the conversion fails, the surface as loaded is used; SDL_FreeSurface accepts the null
    // that a failed conversion leaves.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(g_Renderer, converted ? converted : loaded);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(loaded);
    return texture;
}

} // namespace

int32_t kezImage::LoadFromFile(const char* path)
{
    // The animation restarts and the old texture is released even when loading then fails, so a
    // failed load leaves an image without a texture.
    ResetAnimation();
    sysLog("kezImage::LoadFromFile(%s) - Loading image", path);
    Unload();
    // Reset here because LoadTextureInRendererFormat returns before writing it when IMG_Load
    // fails.
    m_Opaque = 0;
    SDL_Texture* texture = g_Renderer ? LoadTextureInRendererFormat(path, m_Opaque) : nullptr;
    if (!texture) {
        sysLog("kezImage::LoadFromFile(%s) - FAILED TO LOAD IMAGE", path);
        return 0;
    }
    Adopt(texture);
    return 1;
}

int32_t kezImage::LoadFromSurface(SDL_Surface* surface)
{
    ResetAnimation();
    Unload();
    m_Opaque = 0;
    // A surface is used in its own format, without conversion, and m_Opaque stays 0.
    SDL_Texture* texture = g_Renderer && surface ? SDL_CreateTextureFromSurface(g_Renderer, surface) : nullptr;
    if (!texture)
        return 0;
    Adopt(texture);
    return 1;
}

void kezImage::Adopt(SDL_Texture* texture)
{
    // Pictures without an alpha channel fade too.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    m_Width = width;
    m_Height = height;
    m_Texture = texture;
    // The renderer is recorded so that Unload, ForgetRenderer and ScaleTexture can compare it with
    // g_Renderer.
    m_TextureRenderer = g_Renderer;
    Link();
}

void kezImage::Render(int32_t x, int32_t y, int32_t w, int32_t h, float opacity)
{
    // The animation advances before the texture check below, so an image without a texture still
    // moves with time.
    const float dt = g_FrameTime;
    float width = static_cast<float>(m_Width);
    float height = static_cast<float>(m_Height);
    if (w != -1)
        width = static_cast<float>(w);
    if (h != -1)
        height = static_cast<float>(h);

    m_Scale = Clamp01(m_Scale + m_ScaleSpeed * dt);
    // A scaled image shrinks toward the centre of the rectangle it fills at scale 1.
    const int32_t left = kezTruncToInt((1.0f - m_Scale) * width / 2.0f + static_cast<float>(x));
    const int32_t top = kezTruncToInt((1.0f - m_Scale) * height / 2.0f + static_cast<float>(y));
    // Example: x 100, width 64 and scale 0.5 give left = 16 + 100 = 116 and width 32, so the image
    // spans 116..148 within 100..164.
    width *= m_Scale;
    height *= m_Scale;

    m_Alpha = Clamp01(m_Alpha + m_AlphaSpeed * dt);
    // The angle has no bound, while slides stay within 0 and their maximum; each moves only when
    // its speed is non-zero.
    if (m_AngleSpeed != 0.0f)
        m_Angle += m_AngleSpeed * dt;
    if (m_SlideXSpeed != 0.0f) {
        m_SlideX += m_SlideXSpeed * dt;
        if (m_SlideX < 0.0f)
            m_SlideX = 0.0f;
        if (m_SlideX > m_SlideXMax)
            m_SlideX = m_SlideXMax;
    }
    if (m_SlideYSpeed != 0.0f) {
        m_SlideY += m_SlideYSpeed * dt;
        if (m_SlideY < 0.0f)
            m_SlideY = 0.0f;
        if (m_SlideY > m_SlideYMax)
            m_SlideY = m_SlideYMax;
    }

    if (!m_Texture || !g_Renderer)
        return;
    const float shown = opacity != 1.0f ? Clamp01(opacity) : m_Alpha;
    // An opacity of 0.5 gives an alpha modulation of 127 (127.5 truncated).
    SDL_SetTextureAlphaMod(m_Texture, static_cast<Uint8>(kezTruncToInt(shown * 255.0f)));
    const SDL_Rect destination = {kezTruncToInt(static_cast<float>(left) + m_SlideX),
                                  kezTruncToInt(static_cast<float>(top) + m_SlideY), kezTruncToInt(width),
                                  kezTruncToInt(height)};
    // The angle is floored to whole degrees: 0.7 draws unrotated, while -0.3 becomes -1 and takes
    // the rotating path.
    const double angle = std::floor(static_cast<double>(m_Angle));
    // The rotating path costs a temporary surface per copy on the software renderer; most images never turn.
    if (angle == 0.0)
        SDL_RenderCopy(g_Renderer, m_Texture, nullptr, &destination);
    else
        SDL_RenderCopyEx(g_Renderer, m_Texture, nullptr, &destination, angle, nullptr, SDL_FLIP_NONE);
}

int32_t kezImage::ScaleTexture(int32_t width, int32_t height)
{
    // Only a texture made on the current renderer can be redrawn into a new target on it.
    if (!m_Texture || !g_Renderer || m_TextureRenderer != g_Renderer || width <= 0 || height <= 0)
        return 0;
    if (width == m_Width && height == m_Height)
        return 1;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    // The copy keeps the source's pixel format; ARGB8888 is kept if the query fails.
    SDL_QueryTexture(m_Texture, &format, nullptr, nullptr, nullptr);
    if (!SDL_RenderTargetSupported(g_Renderer))
        return 0;
    SDL_Texture* scaled = SDL_CreateTexture(g_Renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled)
        return 0;
    // The picture is copied as it is, its alpha included, through the renderer's own scaling.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(g_Renderer);
    // With blending off and full alpha, the target receives the source pixels, alpha included,
    // instead of a blend over the new texture's initial contents.
    SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(m_Texture, 255);
    const bool copied =
        SDL_SetRenderTarget(g_Renderer, scaled) == 0 && SDL_RenderCopy(g_Renderer, m_Texture, nullptr, nullptr) == 0;
    // The previous target is restored whether or not the copy worked, so later drawing goes where
    // it went before.
    SDL_SetRenderTarget(g_Renderer, previousTarget);
    if (!copied) {
        // On failure the original keeps its texture, with blending restored; Render sets its alpha
        // modulation again on every draw.
        SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_BLEND);
        SDL_DestroyTexture(scaled);
        return 0;
    }
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    // The image stays linked, since the new texture was made on the same renderer and
    // m_TextureRenderer is unchanged.
    SDL_DestroyTexture(m_Texture);
    m_Texture = scaled;
    m_Width = width;
    m_Height = height;
    return 1;
}

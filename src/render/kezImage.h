// One picture: a texture with its size and a small animation state (rotation, scale, opacity, slide)
// that advances with the frame time each time the picture is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>

// A float pair: glyph texture coordinates and bearings.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float valueX, float valueY) : x(valueX), y(valueY) {}

    float Length() const;
    // Each component divided by the length; a zero vector stays zero.
    Vector2 Normalize() const;
    float Dot(const Vector2& other) const;
    // The 2D cross product x*y' - y*x'.
    float Cross(const Vector2& other) const;
};

class kezImage {
public:
    kezImage();
    // Releases the texture while its renderer is still the current one (after the renderer is gone SDL
    // has already freed it).
    ~kezImage();
    kezImage(const kezImage&) = delete;
    kezImage& operator=(const kezImage&) = delete;
    kezImage(kezImage&& other) noexcept;
    kezImage& operator=(kezImage&& other) noexcept;

    // 1 loaded, 0 failed (the image is then without a texture and draws nothing). Replaces any texture
    // the image held and restarts the animation.
    int32_t LoadFromFile(const char* path);
    // The same from pixels already in memory (the surface stays the caller's); nothing is logged.
    int32_t LoadFromSurface(SDL_Surface* surface);
    // Advances the animation and draws with the top-left at (x, y); w or h -1 is the texture's own size.
    // An opacity of exactly 1.0 uses m_Alpha, any other value replaces it for this draw.
    void Render(int32_t x, int32_t y, int32_t w = -1, int32_t h = -1, float opacity = 1.0f);
    void ResetAnimation();
    // Drops the texture (keeps the size); the image then draws nothing.
    void Unload();
    // Replaces the texture with a copy at that size (1 done, 0 not possible here): a picture that is always
    // drawn at one other size is then copied without scaling every frame.
    int32_t ScaleTexture(int32_t width, int32_t height);

    // For code that is about to destroy a renderer: every image forgets its textures made on it, so that
    // nothing frees them a second time later. (SDL_DestroyRenderer frees a renderer's textures itself.)
    static void ForgetRenderer(SDL_Renderer* renderer);

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    float m_Angle = 0.0f;
    float m_AngleSpeed = 0.0f;
    float m_Scale = 1.0f;
    float m_ScaleSpeed = 1.0f;
    float m_Alpha = 1.0f;
    float m_AlphaSpeed = 1.0f;
    float m_SlideX = 0.0f;
    float m_SlideXMax = 0.0f;
    float m_SlideXSpeed = 0.0f;
    float m_SlideY = 0.0f;
    float m_SlideYMax = 0.0f;
    float m_SlideYSpeed = 0.0f;
    // 1 when the picture's file has no transparency at all (no alpha channel, no colour key).
    int32_t m_Opaque = 0;
    SDL_Texture* m_Texture = nullptr;

private:
    // Takes the texture, made on the current renderer, as the image's own.
    void Adopt(SDL_Texture* texture);
    void Link();
    void Unlink();

    SDL_Renderer* m_TextureRenderer = nullptr; // the renderer m_Texture belongs to
    kezImage* m_PrevLoaded = nullptr;          // images holding a texture, for ForgetRenderer
    kezImage* m_NextLoaded = nullptr;
    bool m_Linked = false;
};

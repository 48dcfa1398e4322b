// The untextured shapes: boxes and lines drawn at once, colours given as floats 0..1.
#include "render/kezRenderMath.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"

#include <SDL2_gfxPrimitives.h>

#include <cmath>

namespace {

// The drawing library takes 16-bit coordinates.
Sint16 Coordinate(int32_t value)
{
    if (value < INT16_MIN)
        return INT16_MIN;
    // Example: 40000 is clamped to 32767 rather than wrapping.
    if (value > INT16_MAX)
        return INT16_MAX;
    return static_cast<Sint16>(value);
}

// Lines leave the renderer as images and the other shapes expect it: no blending, opaque white.
void RestoreDrawState()
{
    SDL_SetRenderDrawBlendMode(g_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_Renderer, 255, 255, 255, 255);
}

} // namespace

void kezRendererOpenGL::RenderLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green, float blue,
                                   float alpha)
{
    if (!g_Renderer)
        return;
    // Blending is switched on so that the alpha byte takes effect.
    SDL_SetRenderDrawBlendMode(g_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(g_Renderer, kezColourByte(red), kezColourByte(green), kezColourByte(blue),
                           kezColourByte(alpha));
    SDL_RenderDrawLine(g_Renderer, x1, y1, x2, y2);
    RestoreDrawState();
}

void kezRendererOpenGL::RenderDottedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green,
                                         float blue)
{
    if (!g_Renderer)
        return;
    // The differences are taken in float, so far-apart endpoints can't overflow int32.
    const float dx = static_cast<float>(x2) - static_cast<float>(x1);
    const float dy = static_cast<float>(y2) - static_cast<float>(y1);
    const float length = std::sqrt(dx * dx + dy * dy);
    // Coinciding endpoints draw nothing.
    if (length == 0.0f)
        return;
    const float stepX = dx / length;
    const float stepY = dy / length;
    float px = static_cast<float>(x1);
    float py = static_cast<float>(y1);
    // i counts unit steps: a line of length 5 takes steps 0..4 and draws steps 0, 2 and 4, which
    // makes three points.
    for (int64_t i = 0; static_cast<float>(i) < length; ++i) {
        if (i % 2 == 0) {
            SDL_SetRenderDrawColor(g_Renderer, kezColourByte(red), kezColourByte(green), kezColourByte(blue), 255);
            SDL_RenderDrawPoint(g_Renderer, kezTruncToInt(px), kezTruncToInt(py));
        }
        px += stepX;
        py += stepY;
    }
}

void kezRendererOpenGL::RenderFilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green,
                                        float blue, float alpha)
{
    if (!g_Renderer)
        return;
    // Coordinates beyond 16 bits are clamped, so a far-off corner lands at the edge of that range.
    boxRGBA(g_Renderer, Coordinate(x1), Coordinate(y1), Coordinate(x2), Coordinate(y2), kezColourByte(red),
            kezColourByte(green), kezColourByte(blue), kezColourByte(alpha));
}

void kezRendererOpenGL::RenderThickLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float red, float green,
                                        float blue, float width)
{
    if (!g_Renderer)
        return;
    SDL_SetRenderDrawBlendMode(g_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(g_Renderer, kezColourByte(red), kezColourByte(green), kezColourByte(blue), 255);
    if (width <= 1.0f) {
        aalineRGBA(g_Renderer, Coordinate(x1), Coordinate(y1), Coordinate(x2), Coordinate(y2), kezColourByte(red),
                   kezColourByte(green), kezColourByte(blue), 255);
    } else {
        thickLineRGBA(g_Renderer, Coordinate(x1), Coordinate(y1), Coordinate(x2), Coordinate(y2),
                      static_cast<Uint8>(static_cast<uint32_t>(kezTruncToInt(width))), kezColourByte(red),
                      kezColourByte(green), kezColourByte(blue), 255);
    }
    // The draw state is reset only after the line has been drawn, whichever branch drew it.
    RestoreDrawState();
}

#pragma once
// A saved picture's pixels for tests that read back what was drawn: 0xAARRGGBB, rows from the
// top. Empty (0 x 0) when the file cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

namespace test_support {

struct PngPixels {
    int w = 0, h = 0;
    std::vector<Uint32> argb;
};

inline PngPixels read_png(const std::string& path) {
    PngPixels p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w, p.h = s->h;
    p.argb.resize(static_cast<size_t>(p.w * p.h));
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.argb[static_cast<size_t>(y * p.w + x)] = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    SDL_FreeSurface(s);
    return p;
}

} // namespace test_support

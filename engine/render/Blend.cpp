/*
 * Blends, fills and converts rows of 32-bit pixels in integer arithmetic, and packs pictures into
 * runs that can be blended without unpacking them. Blending works on premultiplied pixels: the
 * source, scaled by a tint, is added to what its alpha leaves of the target. Where SSE2 is
 * available, groups of four pixels go through 16-bit lanes and a scalar loop finishes the
 * remainder with the same rounding, so both paths must change together. to_runs builds the run
 * form, from_runs expands it, and blend_run_row clips each run and hands it to the matching row
 * routine. The straight-colour helpers work in place: unpremultiply_row has to run before
 * bleed_edges, which expects its output.
 */
#include "engine/render/Blend.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x / 255 rounded, exact for every product of two bytes.
constexpr uint32_t div255(uint32_t x) {
    // Adding 128 makes the shift round to nearest: 127 gives 0, 128 gives 1, and 255 * 255 = 65025
    // gives 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

uint32_t blend_pixel(uint32_t d, uint32_t s, Tint8 t) {
    // Alpha after the tint; what it leaves of 255 is the target's share. With an opaque source and
    // t.a = 128, a is 128 and inv 127.
    const uint32_t a = div255((s >> 24) * t.a);
    const uint32_t inv = 255 - a;
    // The source is premultiplied, so lowering its alpha must lower its colours too: each tint
    // colour is multiplied by the tint's alpha first. Index 0 is blue, matching the shift of 8 * c
    // below.
    const uint32_t mods[3] = {div255(uint32_t{t.b} * t.a), div255(uint32_t{t.g} * t.a),
                              div255(uint32_t{t.r} * t.a)};
    uint32_t out = std::min<uint32_t>(255, a + div255((d >> 24) * inv)) << 24;
    for (int c = 0; c < 3; ++c) {
        const uint32_t sc = div255(((s >> (8 * c)) & 0xff) * mods[c]);
        const uint32_t dc = (d >> (8 * c)) & 0xff;
        // The clamp matters when a source colour exceeds its alpha: a sum past 255 would otherwise
        // spill into the next channel's bits.
        out |= std::min<uint32_t>(255, sc + div255(dc * inv)) << (8 * c);
    }
    return out;
}

#if defined(__SSE2__)
inline __m128i div255_16(__m128i x) {
    // The largest input, 65025, reaches 65153 here and 65407 after the second addition, so it
    // still fits an unsigned 16-bit lane. The shifts must stay logical, since such values have the
    // sign bit set.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16 bits a channel: blended over two of dst.
inline __m128i blend_two(__m128i s, __m128i d, __m128i mod, bool tinted) {
    if (tinted) s = div255_16(_mm_mullo_epi16(s, mod));
    // Copies each pixel's alpha lane over its four lanes. This comes after the tint, so inv is
    // taken from the tinted alpha, as in blend_pixel.
    __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, div255_16(_mm_mullo_epi16(d, inv)));
}

// The tint as blend_two multiplies two widened pixels by it: colour times alpha, and alpha.
inline __m128i tint_mod(Tint8 t) {
    const short mb = static_cast<short>(div255(uint32_t{t.b} * t.a)),
                mg = static_cast<short>(div255(uint32_t{t.g} * t.a)),
                mr = static_cast<short>(div255(uint32_t{t.r} * t.a)), ma = static_cast<short>(t.a);
    return _mm_setr_epi16(mb, mg, mr, ma, mb, mg, mr, ma);
}
#endif

} // namespace

void blend_row(uint32_t* dst, const uint32_t* src, int n, Tint8 t) {
    int i = 0;
#if defined(__SSE2__)
    const bool tinted = !t.white();
    const __m128i mod = tint_mod(t);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    // Handles whole groups of four and leaves up to three pixels to the scalar loop: for n = 10,
    // eight go here and two there. Loads and stores are unaligned because a row may start at any
    // pixel.
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = _mm_and_si128(s, alpha);
        // A clear pixel in a mixed group still goes through the sum, and leaves dst unchanged only
        // because its premultiplied colours are 0 as well.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) continue; // all clear
        // Valid only without a tint, since a tint could change the colours or make the pixels
        // see-through.
        if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s); // all opaque
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            blend_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, tinted);
        const __m128i hi =
            blend_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, tinted);
        // Packing saturates at 255, the counterpart of std::min in blend_pixel.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        if (src[i] >> 24) dst[i] = blend_pixel(dst[i], src[i], t);
}

void blend_solid_row(uint32_t* dst, int n, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint32_t inv = 255 - uint32_t{a};
    // The colour is the same for the whole row, so it is premultiplied once and only the target's
    // share is computed per pixel. With r = 200 and a = 128, sr is 100; over a target red of 50,
    // which keeps 25, the result is 125.
    const uint32_t sb = div255(uint32_t{b} * a), sg = div255(uint32_t{g} * a),
                   sr = div255(uint32_t{r} * a);
    int i = 0;
#if defined(__SSE2__)
    const auto s16 = [](uint32_t v) { return static_cast<short>(v); };
    const __m128i src =
        _mm_setr_epi16(s16(sb), s16(sg), s16(sr), s16(a), s16(sb), s16(sg), s16(sr), s16(a));
    const __m128i k = _mm_set1_epi16(s16(inv));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            _mm_add_epi16(src, div255_16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k)));
        const __m128i hi =
            _mm_add_epi16(src, div255_16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t d = dst[i];
        auto ch = [&](uint32_t s, int shift) {
            return std::min<uint32_t>(255, s + div255(((d >> shift) & 0xff) * inv)) << shift;
        };
        dst[i] = ch(a, 24) | ch(sr, 16) | ch(sg, 8) | ch(sb, 0);
    }
}

bool unpremultiply_row(uint32_t* row, int n, bool opaque) {
    // Reciprocals of alpha in 16.16 fixed point, built on the first call, so that each channel
    // costs a multiplication instead of a division. Entry 0 stays 0 and is not read, because clear
    // pixels are handled before the lookup.
    static const std::array<uint32_t, 256> inverse = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t a = 1; a < 256; ++a)
            t[a] = (255u * 65536u + a / 2) / a;
        return t;
    }();
    bool all = true;
    for (int x = 0; x < n; ++x) {
        const uint32_t v = row[x];
        const uint32_t a = v >> 24;
        if (a == 255) continue;
        all = false;
        if (a == 0) {
            row[x] = opaque ? 0xff000000u : 0;
            continue;
        }
        const uint32_t k = inverse[a];
        // For alpha 128, k is 130560, and a colour of 64 becomes 128. The product fits 32 bits
        // even for alpha 1 and colour 255; the clamp catches colours greater than their alpha.
        auto straight = [&](uint32_t c) { return std::min<uint32_t>(255, (c * k + 32768) >> 16); };
        row[x] = (opaque ? 255u : a) << 24 | straight((v >> 16) & 0xff) << 16 |
                 straight((v >> 8) & 0xff) << 8 | straight(v & 0xff);
    }
    return all || opaque;
}

void bleed_edges(uint32_t* px, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y) {
        uint32_t* row = px + static_cast<long>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            // Only clear pixels are written and they keep alpha 0, so a pixel already filled is
            // never taken as a source for the next. That makes one pass in place enough, with a
            // result that does not depend on scan order.
            if (row[x] >> 24) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                if (y + dy < 0 || y + dy >= h) continue;
                const uint32_t* near = px + static_cast<long>(y + dy) * pitch;
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || x + dx >= w) continue;
                    const uint32_t v = near[x + dx];
                    if (!(v >> 24)) continue; // clear ones, bled or not, do not count
                    r += (v >> 16) & 0xff, g += (v >> 8) & 0xff, b += v & 0xff, ++n;
                }
            }
            // The average of the visible neighbours, up to eight: reds of 200 and 101 give 150.
            // With none, the pixel is left alone, which also avoids dividing by zero.
            if (n) row[x] = (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    }
}

namespace {
// std::fill, four pixels at a store: the compiler leaves a fill of unknown length one pixel at a
// time, which cost as much as blending.
void fill_row(uint32_t* dst, int n, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), v);
    }
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
    for (; i < n; ++i)
        dst[i] = value;
}
// blend_row for `n` pixels that are all `s`: the same sums, without a row of them to read.
void blend_colour_row(uint32_t* dst, int n, uint32_t s, Tint8 t) {
    int i = 0;
#if defined(__SSE2__)
    const bool tinted = !t.white();
    const __m128i mod = tint_mod(t);
    const __m128i zero = _mm_setzero_si128();
    // One widened pair of the colour serves both halves of each group. Clear colours are not
    // skipped here; blend_run_row filters them out before calling.
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend_two(src, _mm_unpacklo_epi8(d, zero), mod, tinted);
        const __m128i hi = blend_two(src, _mm_unpackhi_epi8(d, zero), mod, tinted);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = blend_pixel(dst[i], s, t);
}
} // namespace

RunPixels to_runs(const uint32_t* pixels, int w, int h, int min_run) {
    RunPixels out;
    if (w <= 0 || h <= 0) return out;
    const size_t limit = static_cast<size_t>(w) * static_cast<size_t>(h) * 3; // bytes
    const auto add = [&](const uint32_t* from, int n, bool literal) {
        while (n > 0) { // a run holds at most 65535 pixels
            const int part = std::min(n, 0xffff);
            // A literal run records the current end of `literals` as its start, so this must come
            // before the insert below. A stretch of 70000 pixels becomes runs of 65535 and 4465.
            out.runs.push_back({literal ? static_cast<uint32_t>(out.literals.size()) : *from,
                                static_cast<uint16_t>(part), literal});
            if (literal) out.literals.insert(out.literals.end(), from, from + part);
            // A colour run stays on the same pixel, as each further part repeats that colour.
            from += literal ? part : 0;
            n -= part;
        }
    };
    out.row_runs.reserve(static_cast<size_t>(h) + 1);
    for (int y = 0; y < h && out.bytes() <= limit; ++y) {
        out.row_runs.push_back(static_cast<uint32_t>(out.runs.size()));
        const uint32_t* line = pixels + static_cast<long>(y) * w;
        // Start of the pixels not yet written. Stretches shorter than min_run just extend this
        // pending literal: with min_run 8, 3 mixed pixels, 10 equal ones and 2 others become a
        // literal of 3, a run of 10 and a literal of 2.
        int literal_from = 0;
        for (int x = 0; x < w;) {
            int same = 1;
            while (x + same < w && line[x + same] == line[x])
                ++same;
            if (same >= min_run) {
                add(line + literal_from, x - literal_from, true);
                add(line + x, same, false);
                literal_from = x + same;
            }
            x += same;
        }
        add(line + literal_from, w - literal_from, true);
    }
    out.row_runs.push_back(static_cast<uint32_t>(out.runs.size()));
    // The size is checked again because the loop tests it only before each row, so the last row
    // and the closing entry are not yet counted.
    if (out.bytes() > limit || out.row_runs.size() != static_cast<size_t>(h) + 1) return {};
    out.runs.shrink_to_fit();
    out.literals.shrink_to_fit();
    return out;
}

std::vector<uint32_t> from_runs(const RunPixels& r) {
    std::vector<uint32_t> out;
    // Runs are stored row after row and cover every column, so walking them in order gives packed
    // rows without consulting row_runs.
    for (const RunPixels::Run& run : r.runs) {
        if (run.literal)
            out.insert(out.end(), r.literals.begin() + run.value,
                       r.literals.begin() + run.value + run.length);
        else
            out.insert(out.end(), run.length, run.value);
    }
    return out;
}

void blend_run_row(uint32_t* dst, const RunPixels& r, int y, int x0, int x1, Tint8 tint,
                   bool copy) {
    // y must be a row of a non-empty RunPixels, since entry y + 1 is read as well. Runs hold
    // lengths, not positions, so the walk starts at column 0 whatever x0 is.
    const auto row = static_cast<size_t>(y);
    int x = 0;
    for (size_t i = r.row_runs[row]; i < r.row_runs[row + 1] && x < x1; ++i) {
        const RunPixels::Run& run = r.runs[i];
        // Clips the run to the wanted columns: for [5, 20) and runs of 8 and 30, the pieces are
        // [5, 8) and [8, 20).
        const int from = std::max(x, x0), until = std::min(x + run.length, x1);
        x += run.length;
        if (from >= until) continue;
        const int n = until - from;
        if (run.literal) {
            // x has already moved past the run, so its length is taken off again to find the
            // offset: a run starting at column 8 and shown from 10 skips 2 literals.
            const uint32_t* src = r.literals.data() + run.value + (from - (x - run.length));
            if (copy)
                std::copy(src, src + n, dst + from);
            else
                blend_row(dst + from, src, n, tint);
        } else if (copy || ((run.value >> 24) == 255 && tint.white())) {
            // With `copy` even a clear run is written, replacing the target as a plain copy would.
            fill_row(dst + from, n, run.value);
        } else if ((run.value >> 24) != 0) { // a clear run leaves the target as it is
            blend_colour_row(dst + from, n, run.value, tint);
        }
    }
}

} // namespace engine

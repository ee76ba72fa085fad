/*
 * Turns strings into white text pictures and keeps them, with the fonts and line breaks they need.
 * Fonts settles on a regular and a bold file once and opens them per pixel size on demand.
 * TextCache::layout shrinks balanced lines until they fit a box and joins them with '\n';
 * TextCache::get renders a string at a given size into an Entry. An Entry holds a texture, or CPU
 * pixels from which texture() makes one when asked. Least recent use decides what evict drops, the
 * round of last use what let_go_before drops.
 */
#include "engine/render/TextCache.h"

#include "engine/core/Log.h"
#include "engine/render/LookCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {
bool file_exists(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Why `path` is no file a font could be read from; empty when it is one.
std::string not_a_file(const std::string& path) {
    // With an error_code a missing path comes back as a status, not an exception. Links are
    // followed, so a link to a font file passes.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return "font file not found: " + path;
    if (std::filesystem::is_directory(status)) return "font " + path + " is a folder, not a file";
    if (!std::filesystem::is_regular_file(status)) return "font " + path + " is not a regular file";
    return {};
}

// "Name.ttf" -> "Name-Bold.ttf"
std::string bold_beside(const std::string& regular) {
    // The dot must lie in the file name: in "fonts.d/Sans" it belongs to the folder, so the result
    // is empty and the caller uses the regular file for bold.
    const auto dot = regular.rfind('.');
    if (dot == std::string::npos || regular.find('/', dot) != std::string::npos) return {};
    return regular.substr(0, dot) + "-Bold" + regular.substr(dot);
}
int width_of(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 0;
}

// Words apart at blanks (a run of blanks keeps all but one); a '\n' in the text is a break of its
// own (an empty word).
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(std::move(cur)), cur.clear();
    };
    for (const char c : text) {
        // "a  b" with two blanks gives "a" and " b", which wrap_lines joins with one more blank.
        // Blanks at the start of the text or after a '\n' are dropped, so text of blanks alone
        // yields no words.
        if (c == ' ' && cur.empty() && !words.empty() && !words.back().empty()) {
            cur += c; // a second blank in a row stays, at the start of the next word
        } else if (c == ' ') {
            flush();
        } else if (c == '\n') {
            flush();
            words.emplace_back();
        } else {
            cur += c;
        }
    }
    flush();
    return words;
}

// Greedy lines no wider than `wrap` pixels (a single word wider than that stands alone).
std::vector<std::string> wrap_lines(TTF_Font* font, const std::vector<std::string>& words,
                                    int wrap) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false; // a line is started (it may still be empty after a forced break)
    for (const auto& word : words) {
        if (word.empty()) { // a forced break
            // "a\nb" arrives as "a", "", "b": the empty word closes the line "a". As `open` stays
            // set, a trailing '\n' still yields a last, empty line.
            lines.push_back(std::move(line)), line.clear();
            open = true;
            continue;
        }
        if (!line.empty()) {
            const std::string longer = line + " " + word;
            if (width_of(font, longer) <= wrap) {
                line = longer;
                continue;
            }
            lines.push_back(std::move(line));
        }
        line = word;
        open = true;
    }
    if (open || !line.empty()) lines.push_back(std::move(line));
    return lines;
}

int widest(TTF_Font* font, const std::vector<std::string>& lines) {
    int w = 0;
    for (const auto& l : lines)
        w = std::max(w, width_of(font, l));
    return w;
}

// The narrowest wrap that keeps the same number of lines: the lines come out as even as the
// words allow, so a short last line takes words from the ones above it.
std::vector<std::string> balanced_lines(TTF_Font* font, const std::vector<std::string>& words,
                                        int wrap) {
    std::vector<std::string> best = wrap_lines(font, words, wrap);
    if (best.size() < 2) return best;
    // Binary search on the wrap. At 1 pixel per character, "aaa bbb ccc ddd" with wrap 11 first
    // breaks into lines of 11 and 3; mid 6 gives four lines and fails, then 9, 8 and 7 keep two,
    // ending with two lines of 7.
    int lo = 1, hi = widest(font, best);
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        auto lines = wrap_lines(font, words, mid);
        // A word wider than mid stands alone without adding a line, so the count may not show it;
        // the width test does. If one overlong word is the widest line, no mid passes and the
        // greedy lines stay.
        if (lines.size() <= best.size() && widest(font, lines) <= mid) {
            best = std::move(lines);
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return best;
}

// Layout keys hold sizes in whole sixteenths of a pixel: 18.0 and 18.02 both give 288 and share
// the layout made first.
int sixteenths(float v) {
    return static_cast<int>(std::lround(v * 16));
}
} // namespace

// On success both paths are set and error is empty; bold falls back to the regular file. A setting
// that names no file is an error, with no fallback to the system folders.
FontFiles find_font_files(const std::string& setting) {
    FontFiles f;
    if (!setting.empty()) {
        if (const std::string why = not_a_file(setting); !why.empty()) {
            f.error = why + " (the font.path setting); text is not drawn";
            return f;
        }
        f.regular = setting;
        const std::string b = bold_beside(setting);
        f.bold = file_exists(b) ? b : setting;
        return f;
    }
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                          "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"};
    for (const char* d : dirs) {
        const std::string r = std::string(d) + "DejaVuSans.ttf";
        if (!file_exists(r)) continue;
        f.regular = r;
        const std::string b = std::string(d) + "DejaVuSans-Bold.ttf";
        f.bold = file_exists(b) ? b : r;
        return f;
    }
    f.error =
        "DejaVu Sans not found (install fonts-dejavu-core or set font.path); text is not drawn";
    return f;
}

// Empty when no problem is found; an empty setting passes without a search of the system folders.
std::string font_problem(const std::string& setting) {
    if (setting.empty()) return {};
    if (std::string why = not_a_file(setting); !why.empty()) return why;
    if (TTF_Init() != 0) return std::string("SDL_ttf could not start: ") + TTF_GetError();
    std::string why;
    if (TTF_Font* font = TTF_OpenFont(setting.c_str(), 16))
        TTF_CloseFont(font);
    else
        why = "font " + setting + " does not open: " + TTF_GetError();
    // SDL_ttf counts its starts, so this undoes the TTF_Init above and leaves a living Fonts
    // object's start in place.
    TTF_Quit();
    return why;
}

Fonts::Fonts(const std::string& font_setting) : files_(find_font_files(font_setting)) {
    error_ = files_.error;
    if (!error_.empty()) {
        log(error_);
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError() + "; text is not drawn";
        log(error_);
        return;
    }
    ttf_started_ = true;
}

Fonts::~Fonts() {
    // Fonts must be closed while SDL_ttf still runs, so before TTF_Quit. Failed opens are held as
    // null.
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ttf_started_) TTF_Quit();
}

// The font stays owned by open_ and is shared by callers that ask for the same size and weight.
// The size is clamped before the key is made, so 2 and 4 share one font.
TTF_Font* Fonts::get(int pixel_size, bool bold) {
    if (!ok()) return nullptr;
    pixel_size = std::clamp(pixel_size, 4, 400);
    const auto key = std::make_pair(pixel_size, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string& path = bold ? files_.bold : files_.regular;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixel_size);
    if (!f) {
        // A file that exists but does not open (damaged, not a font) disables text once.
        error_ = "font " + path + " does not open: " + TTF_GetError() + "; text is not drawn";
        log(error_);
    }
    open_[key] = f;
    return f;
}

size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    auto mixin = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mixin(static_cast<size_t>(k.pixel_size));
    mixin(k.bold ? 1 : 0);
    mixin(static_cast<size_t>(k.wrap));
    mixin(static_cast<size_t>(k.align + 2));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, size_t max_entries)
    : renderer_(renderer), keep_pixels_(!renderer || draws_on_cpu_window(renderer)), fonts_(fonts),
      max_(std::max<size_t>(max_entries, 1)) {}

// The textures belong to renderer_, so the cache has to go before the renderer does.
TextCache::~TextCache() {
    for (auto& [k, s] : entries_)
        if (s.entry.texture) SDL_DestroyTexture(s.entry.texture);
}

// Runs before an insert and leaves room for one: with max_ 3 and 3 entries, the one used longest
// ago goes. A pointer to it from get dies with it.
void TextCache::evict() {
    while (entries_.size() >= max_ && !lru_.empty()) {
        auto it = entries_.find(lru_.back());
        if (it != entries_.end()) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            entries_.erase(it);
        }
        lru_.pop_back();
    }
}

// With round 4, entries stamped 3 go and those stamped 4 stay. Layouts go whatever their age, so
// earlier pointers from layout() dangle afterwards.
void TextCache::let_go_before(unsigned long round) {
    layouts_.clear(); // the closed scene's layouts; the shown ones are made again when drawn
    for (auto k = lru_.begin(); k != lru_.end();) {
        auto it = entries_.find(*k);
        if (it != entries_.end() && it->second.round >= round) {
            ++k;
            continue;
        }
        if (it != entries_.end()) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            entries_.erase(it);
        }
        k = lru_.erase(k);
    }
}

// `e` must be the cache's own entry, not a copy: the texture is stored in it and freed when the
// cache drops it. A failed creation stores nothing, so the next call tries again.
SDL_Texture* TextCache::texture(const Entry& e) {
    if (e.texture || !renderer_ || e.pixels.empty()) return e.texture;
    // The text as the font draws it: white, its coverage in the alpha.
    std::vector<uint32_t> straight(e.pixels.size());
    // SDL's BLEND mode multiplies colour by alpha itself. Coverage 0x80 is kept as 0x80808080,
    // which would be multiplied twice, so it is uploaded as 0x80ffffff.
    for (size_t i = 0; i < straight.size(); ++i)
        straight[i] = (e.pixels[i] & 0xff000000u) | 0x00ffffffu;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, straight.data(), e.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const_cast<Entry&>(e).texture = t; // the cache owns every entry
    return t;
}

const TextCache::Entry* TextCache::get(std::string_view utf8, int pixel_size, bool bold,
                                       int wrap_px, int align) {
    if (utf8.empty()) return nullptr;
    // Same limits as Fonts::get, so sizes that open the same font share one entry.
    pixel_size = std::clamp(pixel_size, 4, 400);
    const KeyView wanted{utf8, pixel_size, bold, std::max(wrap_px, 0), align};
    if (auto it = entries_.find(wanted); it != entries_.end()) {
        // Splicing keeps list iterators valid, so the slot's `lru` still points at its node.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        it->second.round = round_;
        return usable(it->second.entry) ? &it->second.entry : nullptr;
    }
    Key key{std::string(utf8), wanted.pixel_size, bold, wanted.wrap, align};
    TTF_Font* font = fonts_.get(pixel_size, bold);
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = nullptr;
    // The plain call draws a single line, so a '\n' needs the wrapped one; its width 0 breaks at
    // newlines alone.
    const bool multi_line = wrap_px > 0 || utf8.find('\n') != std::string_view::npos;
    if (multi_line) {
        // Alignment is state of the font object, which other entries share, so it is set before
        // each wrapped render.
        TTF_SetFontWrappedAlign(font, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER);
        surf = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                              static_cast<Uint32>(std::max(wrap_px, 0)));
    } else {
        surf = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    }
    Entry e;
    if (surf) {
        if (renderer_ && !keep_pixels_) e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
        e.w = surf->w;
        e.h = surf->h;
        if (keep_pixels_) {
            // White text: premultiplied, every channel is its alpha.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                e.pixels.resize(static_cast<size_t>(e.w) * static_cast<size_t>(e.h));
                for (int y = 0; y < e.h; ++y) {
                    // SDL may pad surface rows, so the source steps by pitch in bytes while
                    // e.pixels is packed, e.w to a row.
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                    for (int x = 0; x < e.w; ++x) {
                        const uint32_t a = row[x] >> 24;
                        e.pixels[static_cast<size_t>(y) * static_cast<size_t>(e.w) +
                                 static_cast<size_t>(x)] = a << 24 | a << 16 | a << 8 | a;
                    }
                }
                SDL_FreeSurface(argb);
            }
        }
        SDL_FreeSurface(surf);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // Failures are cached too (as empty entries) so a bad string is not retried every frame.
    evict();
    // The list copies the key before it is moved into the map, and the slot then stores
    // lru_.begin(), this new node. Evicting after this push could drop the new key itself.
    lru_.push_front(key);
    auto [it, ok] = entries_.emplace(std::move(key), Slot{e, lru_.begin(), round_});
    (void)ok;
    return usable(it->second.entry) ? &it->second.entry : nullptr;
}

// The result belongs to the cache and holds until layouts_ is cleared, here when full or in
// let_go_before. When even the last size tried is too big, `fits` is false but the lines are still
// filled in.
const TextCache::Layout* TextCache::layout(std::string_view utf8, float size, float box_w,
                                           float box_h, bool bold, float min_size) {
    if (utf8.empty() || !fonts_.ok()) return nullptr;
    const LayoutKeyOf<std::string_view> wanted{
        utf8, sixteenths(size), sixteenths(box_w), sixteenths(box_h), sixteenths(min_size), bold};
    if (auto it = layouts_.find(wanted); it != layouts_.end()) return &it->second;
    if (layouts_.size() >= 4 * max_) layouts_.clear();

    const std::vector<std::string> words = words_of(utf8);
    const int wrap = std::max(1, static_cast<int>(box_w));
    // Fonts::get opens nothing below 4, so a lower floor would report a size other than the one
    // measured.
    const int floor_px = std::max(4, static_cast<int>(std::lround(min_size)));
    int px = std::max(4, static_cast<int>(std::lround(size)));
    Layout out;
    // Best fit: shrink until the wrapped text fits the box's height and width.
    for (;;) {
        TTF_Font* font = fonts_.get(px, bold);
        if (!font) return nullptr;
        std::vector<std::string> lines = balanced_lines(font, words, wrap);
        const int n = static_cast<int>(lines.size());
        // One full line plus n - 1 line steps: height 20 and step 22 give 64 for three lines.
        const int h = TTF_FontHeight(font) + (n - 1) * TTF_FontLineSkip(font);
        out.fits = static_cast<float>(h) <= box_h + 1 && widest(font, lines) <= wrap + 1;
        out.pixel_size = px;
        out.lines.clear();
        for (int i = 0; i < n; ++i)
            out.lines += (i ? "\n" : "") + lines[static_cast<size_t>(i)];
        if (out.fits || px <= floor_px) break;
        // From 40 with floor 10 this tries 35, 30, 26 and so on, skipping the sizes between.
        // Cutting to a whole number lowers px by at least 1, so the loop ends at the floor at the
        // latest.
        px = std::max(floor_px, static_cast<int>(static_cast<float>(px) * 0.88f));
    }
    LayoutKey key{std::string(utf8), wanted.size,     wanted.box_w,
                  wanted.box_h,      wanted.min_size, bold};
    return &layouts_.emplace(std::move(key), std::move(out)).first->second;
}

} // namespace engine

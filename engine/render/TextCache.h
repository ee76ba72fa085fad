#pragma once
// Fonts and rendered text. The fonts are DejaVu Sans (regular and bold), opened once per pixel
// size; rendered strings are kept as white textures and tinted when drawn, so a label that fades
// or changes colour does not render again. The cache is bounded and drops the least recently
// used strings first.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Where the font files are: the setting if given (its bold face beside it, "-Bold" before the
// extension, when that file exists), else DejaVu Sans in Debian's places.
struct FontFiles {
    std::string regular;
    std::string bold;  // may equal `regular`
    std::string error; // empty when `regular` exists
};
FontFiles find_font_files(const std::string& setting);

// Why the font a font.path setting names cannot be used (missing, a folder or device, or no
// font), or empty when it opens. An empty setting passes: DejaVu Sans is looked for when drawing,
// and a machine without it still runs headless. Needs no display.
std::string font_problem(const std::string& setting);

class Fonts {
public:
    explicit Fonts(const std::string& font_setting);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; } // why text is not drawn
    TTF_Font* get(int pixel_size, bool bold);           // nullptr when unavailable

private:
    FontFiles files_;
    std::string error_;
    bool ttf_started_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

class TextCache {
public:
    struct Entry {
        // White text; owned by the cache. For SDL's software renderer on a window it is made
        // only when asked for (texture()): the engine copies the pixels itself.
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0; // pixels
        // For SDL's software renderer on a window: the same, premultiplied, for the engine's
        // own copy (see draws_on_cpu_window).
        std::vector<uint32_t> pixels;
    };

    // With no renderer, strings are kept as pixels only (for drawing on the CPU).
    TextCache(SDL_Renderer* renderer, Fonts& fonts, size_t max_entries = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The string rendered at `pixel_size`, wrapped at `wrap_px` (0: one line, except at '\n'),
    // wrapped lines aligned -1 left, 0 centre, 1 right. nullptr for empty text or without a font.
    const Entry* get(std::string_view utf8, int pixel_size, bool bold, int wrap_px = 0,
                     int align = 0);
    // How text sits in a box of `box_w` x `box_h` design pixels, decided at the design size so
    // that it wraps and shrinks the same way at every window size: the largest font size from
    // `size` down to `min_size` at which it fits, and its lines (joined by '\n'). Wrapped lines
    // are balanced: as many lines as the box's width needs, made as even as they can be, so no
    // lone word hangs on the last one. nullptr without a font.
    struct Layout {
        int pixel_size = 0; // design pixels
        std::string lines;
        bool fits = false; // false: the smallest size still overflows the box
    };
    const Layout* layout(std::string_view utf8, float size, float box_w, float box_h, bool bold,
                         float min_size);
    // The entry's texture, made from its pixels when it has none yet (turned text, or text drawn
    // into a picture to save); nullptr without a renderer.
    SDL_Texture* texture(const Entry& e);
    // Strings are marked with the current round when used; let_go_before() drops those last used
    // in an earlier round (a closed scene's labels), so memory follows what is on screen.
    unsigned long round() const { return round_; }
    void next_round() { ++round_; }
    void let_go_before(unsigned long round);
    size_t size() const { return entries_.size(); }
    size_t max_entries() const { return max_; }
    Fonts& fonts() { return fonts_; }

private:
    // A string and how it is set. Looked up through a view of it, so a hit allocates nothing.
    template <class Text> struct KeyOf {
        Text text;
        int pixel_size;
        bool bold;
        int wrap;
        int align;
    };
    using Key = KeyOf<std::string>;
    using KeyView = KeyOf<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(view(k)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return a.pixel_size == b.pixel_size && a.bold == b.bold && a.wrap == b.wrap &&
                   a.align == b.align && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    static KeyView view(const Key& k) { return {k.text, k.pixel_size, k.bold, k.wrap, k.align}; }
    struct Slot {
        Entry entry;
        std::list<Key>::iterator lru;
        unsigned long round = 0;
    };
    void evict();
    bool usable(const Entry& e) const { return e.texture || !e.pixels.empty(); }

    // A layout's text and box, sizes in 1/16 design pixels; looked up through a view of the
    // text, so a hit allocates nothing.
    template <class Text> struct LayoutKeyOf {
        Text text;
        int size, box_w, box_h, min_size;
        bool bold;
    };
    struct LayoutLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return std::tie(a.size, a.box_w, a.box_h, a.min_size, a.bold) <
                       std::tie(b.size, b.box_w, b.box_h, b.min_size, b.bold) ||
                   (std::tie(a.size, a.box_w, a.box_h, a.min_size, a.bold) ==
                        std::tie(b.size, b.box_w, b.box_h, b.min_size, b.bold) &&
                    std::string_view(a.text) < std::string_view(b.text));
        }
    };
    using LayoutKey = LayoutKeyOf<std::string>;
    std::map<LayoutKey, Layout, LayoutLess> layouts_; // dropped whole when it grows past its bound

    SDL_Renderer* renderer_;
    bool keep_pixels_ = false;
    Fonts& fonts_;
    size_t max_;
    std::list<Key> lru_; // most recent at the front
    unsigned long round_ = 0;
    std::unordered_map<Key, Slot, KeyHash, KeyEqual> entries_;
};

} // namespace engine

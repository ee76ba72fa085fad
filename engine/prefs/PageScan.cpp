/*
 * Recovers records by testing each page on its own instead of walking trees down from a root.
 * scan_pages chooses candidate page sizes and calls scan_with for each one; that cuts the bytes
 * into a page map, lays the -wal over it, and hands the pages to scan_page, which pulls cells
 * through payload_of and decode_record. The page map holds views into the main and -wal strings,
 * so both must outlive the scan, while the returned records own their bytes. Bad input becomes
 * nullopt or a skipped page, so one broken cell does not stop the rest.
 */
#include "engine/prefs/PageScan.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace engine::prefs_store {

namespace {

namespace fs = std::filesystem;

// The explicit length keeps the closing zero byte, which is part of the 16-byte signature; built
// from the bare literal, the view would stop before it.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kFileHeader = 100; // page 1's b-tree header follows the file header
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

enum PageType : unsigned char {
    IndexInterior = 2,
    TableInterior = 5,
    IndexLeaf = 10,
    TableLeaf = 13
};

// Big-endian read of up to 4 bytes. Indexing is unchecked here, so callers must first make sure
// that at + bytes lies inside s.
std::uint32_t be(std::string_view s, std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

bool valid_page_size(std::size_t n) {
    return n >= 512 && n <= 65536 && (n & (n - 1)) == 0;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cursor over bytes that turns every overrun into a failed read instead of a bad access.
struct Reader {
    std::string_view data;
    std::size_t at = 0;

    // Seven bits per byte, high bit meaning "more follows"; a ninth byte gives all eight bits, for
    // 8 * 7 + 8 = 64. Bytes 0x81 0x00 read as (1 << 7) | 0 = 128.
    std::optional<std::uint64_t> varint() {
        std::uint64_t v = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= data.size()) return std::nullopt;
            const auto byte = static_cast<unsigned char>(data[at++]);
            if (i == 8) return (v << 8) | byte;
            v = (v << 7) | (byte & 0x7f);
            if (!(byte & 0x80)) return v;
        }
        return v;
    }
    std::optional<std::string_view> take(std::uint64_t n) {
        // Compared by subtraction because n comes from the file and at + n could overflow.
        if (n > data.size() - at) return std::nullopt;
        const std::string_view out = data.substr(at, static_cast<std::size_t>(n));
        at += static_cast<std::size_t>(n);
        return out;
    }
};

// A record is a header (its own size, then one type code per column) followed by the values in the
// same order. Header bytes 03 01 0F mean 3 header bytes, a 1-byte integer, then text of (15 - 12)
// / 2 = 1 byte. The exact column count is also the filter that drops records of other tables and
// indexes.
std::optional<Record> decode_record(std::string_view payload, std::size_t columns) {
    Reader head{payload};
    const auto header_size = head.varint();
    if (!header_size || *header_size > payload.size() || *header_size < head.at)
        return std::nullopt;
    std::vector<std::uint64_t> types;
    while (head.at < *header_size) {
        const auto t = head.varint();
        // Stopping at the first surplus column keeps a damaged header size from growing the list.
        if (!t || types.size() == columns) return std::nullopt;
        types.push_back(*t);
    }
    // The last varint may run past the declared header end; the values would then start in the
    // wrong place, so the record is refused.
    if (types.size() != columns || head.at != *header_size) return std::nullopt;
    Reader body{payload, static_cast<std::size_t>(*header_size)};
    Record record;
    for (const std::uint64_t t : types) {
        Cell cell;
        // Indexed by type code: codes 5 and 6 jump to 6 and 8 bytes, so the code is not the width.
        static constexpr std::array<std::size_t, 7> int_bytes{0, 1, 2, 3, 4, 6, 8};
        if (t == 0) {
            cell.type = Cell::Type::Null;
        } else if (t <= 6) {
            const auto bytes = body.take(int_bytes[t]);
            if (!bytes) return std::nullopt;
            std::uint64_t v = 0;
            for (const char c : *bytes)
                v = (v << 8) | static_cast<unsigned char>(c);
            const unsigned bits = static_cast<unsigned>(bytes->size() * 8);
            // The byte 0xFE has its top bit set, so bits 8 to 63 are filled and it reads as -2.
            // The bits < 64 test also avoids a shift by the full width, which is undefined.
            if (bits < 64 && (v >> (bits - 1)) & 1) v |= ~std::uint64_t{0} << bits; // sign-extend
            cell.type = Cell::Type::Integer;
            cell.integer = static_cast<std::int64_t>(v);
        } else if (t == 7) {
            const auto bytes = body.take(8);
            if (!bytes) return std::nullopt;
            std::uint64_t v = 0;
            for (const char c : *bytes)
                v = (v << 8) | static_cast<unsigned char>(c);
            cell.type = Cell::Type::Real;
            std::memcpy(&cell.real, &v, sizeof v);
        } else if (t == 8 || t == 9) {
            cell.type = Cell::Type::Integer;
            // Codes 8 and 9 are the constants 0 and 1 and take no bytes from the body.
            cell.integer = t == 9;
        } else if (t >= 12) {
            const auto bytes = body.take((t - 12) / 2);
            if (!bytes) return std::nullopt;
            cell.type = t % 2 ? Cell::Type::Text : Cell::Type::Blob;
            cell.bytes = std::string(*bytes);
        } else {
            return std::nullopt; // 10 and 11 are reserved
        }
        record.push_back(std::move(cell));
    }
    return record;
}

// The file as its last commit left it: page number to bytes.
using Pages = std::map<std::uint32_t, std::string_view>;

Pages main_pages(std::string_view main, std::size_t page_size) {
    Pages pages;
    // Page numbers start at 1, as in the file's own page pointers.
    for (std::size_t at = 0, n = 1; at < main.size(); at += page_size, ++n)
        pages[static_cast<std::uint32_t>(n)] = main.substr(at, page_size); // a cut last page too
    return pages;
}

// Committed -wal frames win over the main file's pages; frames after the last commit, or left
// from an earlier generation of the -wal (other salts), are not part of the file.
void lay_wal_over(Pages& pages, std::string_view wal, std::size_t page_size) {
    if (wal.size() < kWalHeader) return;
    const std::uint32_t magic = be(wal, 0, 4);
    // Frames are spaced by page size, so a -wal written for another size cannot be laid over this
    // map and is ignored.
    if ((magic != 0x377f0682 && magic != 0x377f0683) || be(wal, 8, 4) != page_size) return;
    const std::string_view salts = wal.substr(16, 8);
    Pages pending;
    for (std::size_t at = kWalHeader; at + kFrameHeader + page_size <= wal.size();
         at += kFrameHeader + page_size) {
        const std::string_view frame = wal.substr(at, kFrameHeader);
        if (frame.substr(8, 8) != salts) break;
        // A page written twice before a commit keeps its later frame. Nothing reaches `pages`
        // until a commit frame arrives, so an unfinished transaction at the end is dropped.
        pending[be(frame, 0, 4)] = wal.substr(at + kFrameHeader, page_size);
        if (be(frame, 4, 4) != 0) { // a commit frame
            for (const auto& [n, page] : pending)
                pages[n] = page;
            pending.clear();
        }
    }
}

// Pages on the free list, read from page 1 while it is intact.
std::set<std::uint32_t> free_pages(const Pages& pages, std::size_t usable) {
    std::set<std::uint32_t> found;
    const auto first = pages.find(1);
    if (first == pages.end() || first->second.size() < kFileHeader ||
        first->second.substr(0, kMagic.size()) != kMagic)
        return found;
    std::uint32_t trunk = be(first->second, 32, 4);
    // A trunk page holds the next trunk's number, a leaf count, then the leaf numbers. The count()
    // test ends a list that loops back on itself.
    while (trunk != 0 && !found.count(trunk) && found.size() <= pages.size()) {
        found.insert(trunk);
        const auto it = pages.find(trunk);
        if (it == pages.end() || it->second.size() < 8) break;
        const std::string_view page = it->second;
        const std::size_t leaves = be(page, 4, 4);
        // The leaf count comes from the file, so the page end bounds it too: with 4096 usable
        // bytes at most 1022 entries are read.
        for (std::size_t i = 0; i < leaves && 8 + 4 * i + 4 <= std::min(page.size(), usable); ++i)
            found.insert(be(page, 8 + 4 * i, 4));
        trunk = be(page, 0, 4);
    }
    return found;
}

// `usable` is the page size less the reserved bytes at each page's end; cell and overflow sizes
// are computed from it, page positions from page_size.
struct Layout {
    std::size_t page_size;
    std::size_t usable;
};

// The payload of one cell, following its overflow chain; nullopt when any of it is missing. An
// overflow page belongs to one cell only: `claimed` keeps a damaged file whose cells all point
// into one long chain from costing the chain's length for every cell.
std::optional<std::string> payload_of(Reader& r, unsigned char type, const Pages& pages,
                                      const Layout& layout, std::set<std::uint32_t>& claimed) {
    const auto size = r.varint();
    if (!size) return std::nullopt;
    if (type == TableLeaf && !r.varint()) // the rowid
        return std::nullopt;
    const std::size_t u = layout.usable;
    // The split between page and overflow must match the writer's exactly, or the overflow pointer
    // is read from the wrong place. For a table leaf with u = 4096, most is 4061 and least is 489.
    // A payload of 5000 gives k = 489 + 4511 % 4092 = 908, leaving 4092 bytes, exactly one
    // overflow page. A payload of 4062 gives k = 4062, above most, so 489 bytes stay local.
    const std::size_t most = type == TableLeaf ? u - 35 : (u - 12) * 64 / 255 - 23;
    const std::size_t least = (u - 12) * 32 / 255 - 23;
    std::size_t local = static_cast<std::size_t>(*size);
    if (*size > most) {
        const std::size_t k = least + static_cast<std::size_t>((*size - least) % (u - 4));
        local = k <= most ? k : least;
    }
    const auto here = r.take(local);
    if (!here) return std::nullopt;
    std::string payload(*here);
    if (payload.size() == *size) return payload;
    const auto next = r.take(4);
    if (!next) return std::nullopt;
    std::uint32_t overflow = be(*next, 0, 4);
    while (payload.size() < *size) {
        const auto it = pages.find(overflow);
        // Pages claimed by a chain that later fails stay claimed. Since a repeat is refused, a
        // chain that loops ends here too, and an absurd size runs out of pages.
        if (overflow == 0 || it == pages.end() || it->second.size() < u ||
            !claimed.insert(overflow).second)
            return std::nullopt;
        const std::size_t want = std::min<std::size_t>(u - 4, *size - payload.size());
        payload.append(it->second.substr(4, want));
        overflow = be(it->second, 0, 4);
    }
    return payload;
}

void scan_page(std::uint32_t number, std::string_view page, const Pages& pages,
               const Layout& layout, std::size_t columns, std::set<std::uint32_t>& claimed,
               std::vector<Record>& out) {
    // Only the b-tree header shifts on page 1; cell offsets still count from the start of the
    // page, which is why the reader below gets the whole page.
    const std::size_t head = number == 1 ? kFileHeader : 0;
    if (page.size() < head + 8) return;
    const auto type = static_cast<unsigned char>(page[head]);
    if (type != IndexInterior && type != IndexLeaf && type != TableLeaf)
        return; // table interior cells hold only child pointers and rowids
    // An interior page header has 4 more bytes, for the right-most child, before the cell offsets.
    const std::size_t header = type == IndexInterior ? 12 : 8;
    const std::size_t cells = be(page, head + 3, 2);
    for (std::size_t i = 0; i < cells; ++i) {
        const std::size_t slot = head + header + 2 * i;
        if (slot + 2 > page.size()) return;
        Reader r{page.substr(0, std::min(page.size(), layout.usable)), be(page, slot, 2)};
        // A bad offset costs one cell, not the page, and this keeps the reader's cursor within its
        // data.
        if (r.at >= r.data.size()) continue;
        if (type == IndexInterior && !r.take(4)) // the left child
            continue;
        if (const auto payload = payload_of(r, type, pages, layout, claimed))
            if (auto record = decode_record(*payload, columns)) out.push_back(std::move(*record));
    }
}

std::vector<Record> scan_with(std::string_view main, std::string_view wal, const Layout& layout,
                              bool trust_free_list, std::size_t columns) {
    Pages pages = main_pages(main, layout.page_size);
    lay_wal_over(pages, wal, layout.page_size);
    // Read after the -wal is laid over, so the free list matches the same commit as the pages.
    const auto skip =
        trust_free_list ? free_pages(pages, layout.usable) : std::set<std::uint32_t>{};
    std::vector<Record> out;
    std::set<std::uint32_t> claimed;
    for (const auto& [number, page] : pages)
        if (!skip.count(number)) scan_page(number, page, pages, layout, columns, claimed, out);
    return out;
}

} // namespace

std::vector<Record> scan_pages(const std::string& main, const std::string& wal,
                               std::size_t columns) {
    // The header's page size when it is intact; otherwise (or when another size reads more)
    // the size that finds the most records.
    std::optional<Layout> stated;
    if (main.size() >= kFileHeader && std::string_view(main).substr(0, kMagic.size()) == kMagic) {
        std::size_t size = be(main, 16, 2);
        if (size == 1) size = 65536;
        const std::size_t reserved = static_cast<unsigned char>(main[20]);
        // The limit on reserved leaves at least 257 usable bytes, so the subtractions in
        // payload_of cannot go below zero.
        if (valid_page_size(size) && reserved < size / 2) stated = Layout{size, size - reserved};
    } else if (wal.size() >= kWalHeader && valid_page_size(be(wal, 8, 4))) {
        stated = Layout{be(wal, 8, 4), be(wal, 8, 4)};
    }
    std::vector<Record> best;
    if (stated) best = scan_with(main, wal, *stated, true, columns);
    // The other sizes are tried even when the stated one found records. They ignore the free list,
    // and the strict comparison below lets the stated size, or the earlier one here, win a tie.
    for (const std::size_t size : {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512}) {
        if (stated && stated->page_size == size) continue;
        auto found = scan_with(main, wal, Layout{size, size}, false, columns);
        if (found.size() > best.size()) best = std::move(found);
    }
    return best;
}

std::vector<Record> scan_pages(const fs::path& file, std::size_t columns) {
    // A missing -wal reads as an empty string, which lay_wal_over leaves out.
    return scan_pages(read_file(file), read_file(file.string() + "-wal"), columns);
}

} // namespace engine::prefs_store

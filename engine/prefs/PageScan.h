#pragma once
// Reads records straight off the pages of a SQLite file, for when SQLite itself gives up on it
// (a scribbled first page, a truncated file, a broken interior page). Every b-tree page that
// still parses yields its records; the pages are read as the last commit left them, with the
// committed frames of a -wal beside the file laid over the main file's pages. Pages the file's
// free list names hold deleted rows and are skipped while the header still says where it is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::prefs_store {

struct Cell {
    enum class Type { Null, Integer, Real, Text, Blob } type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes; // text or blob
};

using Record = std::vector<Cell>;

// Every record with `columns` columns on the file's b-tree pages (table and index, leaf and
// interior), in page order. Unreadable pages and cells are skipped; a file that cannot be read
// yields nothing.
std::vector<Record> scan_pages(const std::filesystem::path& file, std::size_t columns);

// The same over bytes already in memory (the main file, then the -wal, which may be empty).
std::vector<Record> scan_pages(const std::string& main, const std::string& wal,
                               std::size_t columns);

} // namespace engine::prefs_store

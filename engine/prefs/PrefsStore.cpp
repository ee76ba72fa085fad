#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/PageScan.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine::prefs_store {

namespace fs = std::filesystem;

void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

// The lock file is never deleted: removing it would let a second copy lock a fresh file while the
// first still holds the old one.
FileLock FileLock::acquire(const fs::path& lock_file, const std::string& store_name) {
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        throw PrefsError("cannot create lock file " + lock_file.string() + ": " +
                         std::strerror(err));
    }
    FileLock lock(fd);
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK)
            throw PrefsLocked("preferences file " + store_name +
                              " is in use by another running copy of the game");
        throw PrefsError("cannot lock " + lock_file.string() + ": " + std::strerror(err));
    }
    return lock;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor drops the flock
}

namespace {

constexpr const char* kStoreName = "prefs.sqlite3";
constexpr const char* kLockName = "prefs.lock";
// A copy of the store as it was at a calm moment, restored when the store is found damaged.
constexpr const char* kLastGoodSuffix = ".last-good";
// SQLite's companion files belong to the main file and must move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// The value column has no declared type, so SQLite keeps exactly what was bound: an integral
// float stays a REAL. The checks keep each row's kind and value type in step. `sum` is the
// row's checksum (row_sum()), so a value read off a damaged file can be shown intact.
constexpr const char* kCreateSchema = R"sql(
BEGIN;
CREATE TABLE prefs (
    key TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('int', 'float')),
    value NOT NULL CHECK ((kind = 'int' AND typeof(value) = 'integer') OR
                          (kind = 'float' AND typeof(value) = 'real')),
    sum INTEGER
) WITHOUT ROWID;
PRAGMA user_version = 2;
COMMIT;
)sql";

// A file written before rows had checksums gains the column when first opened; its rows get
// their sums in the same transaction.
constexpr const char* kAddSums = "ALTER TABLE prefs ADD COLUMN sum INTEGER";

constexpr const char* kSelectRows = "SELECT key, kind, value FROM prefs";
constexpr const char* kSelectRowsWithSums = "SELECT key, kind, value, sum FROM prefs";

fs::path last_good_path(const fs::path& store) {
    return store.string() + kLastGoodSuffix;
}

// The file opens but its contents cannot be trusted; open() keeps it aside and salvages it.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

[[noreturn]] void fail(int rc, const std::string& why, const std::string& file,
                       std::string_view doing) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw Damaged(why);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw PrefsLocked("preferences file " + file + " is in use by another program (" + why +
                          ")");
    default:
        throw PrefsError("cannot " + std::string(doing) + " preferences file " + file + ": " + why);
    }
}

[[noreturn]] void fail(sqlite3* db, int rc, const std::string& file, std::string_view doing) {
    fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), file, doing);
}

std::string column_string(sqlite3_stmt* row, int column) {
    const auto* text = sqlite3_column_text(row, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

Cell column_cell(sqlite3_stmt* row, int column) {
    Cell cell;
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        cell.type = Cell::Type::Integer;
        cell.integer = sqlite3_column_int64(row, column);
        break;
    case SQLITE_FLOAT:
        cell.type = Cell::Type::Real;
        cell.real = sqlite3_column_double(row, column);
        break;
    case SQLITE_TEXT:
        cell.type = Cell::Type::Text;
        cell.bytes = column_string(row, column);
        break;
    case SQLITE_BLOB:
        cell.type = Cell::Type::Blob;
        break;
    default:
        break;
    }
    return cell;
}

// The whole text as one number, or nothing: "12" for an int, "2.5" for a float.
template <class N> std::optional<N> exact_number(const std::string& text) {
    N value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// A number cell (or a text reading exactly as a number) as int64 or double.
std::optional<std::int64_t> integer_of(const Cell& value) {
    if (value.type == Cell::Type::Integer) return value.integer;
    if (value.type == Cell::Type::Text) return exact_number<std::int64_t>(value.bytes);
    return std::nullopt;
}
std::optional<double> real_of(const Cell& value) {
    if (value.type == Cell::Type::Real) return value.real;
    if (value.type == Cell::Type::Text) return exact_number<double>(value.bytes);
    return std::nullopt;
}

// An int, or a float with no fraction that fits (3.0 read as 3).
std::optional<int> int_value(const Cell& value) {
    std::optional<std::int64_t> v = integer_of(value);
    if (!v) {
        const std::optional<double> r = real_of(value);
        if (!r || !std::isfinite(*r) || std::trunc(*r) != *r || *r < INT_MIN || *r > INT_MAX)
            return std::nullopt;
        v = static_cast<std::int64_t>(*r);
    }
    if (*v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

// A float, or an int the float holds exactly (7 read as 7.0).
std::optional<float> float_value(const Cell& value) {
    std::optional<double> v = real_of(value);
    if (!v) {
        const std::optional<std::int64_t> i = integer_of(value);
        if (!i || *i > (std::int64_t{1} << 53) || *i < -(std::int64_t{1} << 53))
            return std::nullopt;
        const auto f = static_cast<float>(*i);
        if (static_cast<std::int64_t>(f) != *i) return std::nullopt;
        v = f;
    }
    if (std::isnan(*v) || (std::isfinite(*v) && std::fabs(*v) > FLT_MAX)) return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace

// FNV-1a over the key, the kind and the value's bits: a scribbled byte anywhere in the row
// changes it.
std::int64_t row_sum(std::string_view key, const PrefValue& v) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (const char c : key)
        mix(static_cast<unsigned char>(c));
    mix(0);
    mix(v.kind == PrefValue::Kind::Int ? 'i' : 'f');
    const std::uint32_t bits = v.kind == PrefValue::Kind::Int ? static_cast<std::uint32_t>(v.i)
                                                              : std::bit_cast<std::uint32_t>(v.f);
    for (int shift = 0; shift < 32; shift += 8)
        mix(static_cast<unsigned char>(bits >> shift));
    return std::bit_cast<std::int64_t>(h);
}

std::optional<Row> to_row(const Cell& key, const Cell& kind, const Cell& value, const Cell* sum) {
    if (key.type != Cell::Type::Text) return std::nullopt;
    Row row{Row::Proof::Broken, key.bytes, std::nullopt};
    if (kind.type == Cell::Type::Text) {
        if (kind.bytes == "int")
            if (const auto v = int_value(value)) row.value = PrefValue{PrefValue::Kind::Int, *v, 0};
        if (kind.bytes == "float")
            if (const auto v = float_value(value))
                row.value = PrefValue{PrefValue::Kind::Float, 0, *v};
    }
    if (!row.value) return row;
    if (!sum || sum->type == Cell::Type::Null)
        row.proof = Row::Proof::Unproven;
    else if (sum->type == Cell::Type::Integer && sum->integer == row_sum(row.key, *row.value))
        row.proof = Row::Proof::Intact;
    return row;
}

namespace {

std::optional<Row> to_row(const Record& r) {
    return to_row(r[0], r[1], r[2], r.size() > 3 ? &r[3] : nullptr);
}

std::optional<Row> row_of(sqlite3_stmt* stmt, bool with_sums) {
    const Cell sum = with_sums ? column_cell(stmt, 3) : Cell{};
    return to_row(column_cell(stmt, 0), column_cell(stmt, 1), column_cell(stmt, 2),
                  with_sums ? &sum : nullptr);
}

// The rows found for one key, best first: an intact one, then one written before checksums.
using Found = std::map<std::string, Row, std::less<>>;

int rank(Row::Proof proof) {
    return static_cast<int>(proof);
}

void keep(Found& found, Row row) {
    const auto [it, inserted] = found.try_emplace(row.key, row);
    if (!inserted && rank(row.proof) < rank(it->second.proof)) it->second = std::move(row);
}

// A statement that fails to prepare for a plain SQL error means the table is not ours.
Stmt prepare(sqlite3* db, const std::string& file, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Stmt stmt(raw);
    if (rc == SQLITE_ERROR)
        throw Damaged(std::string("the prefs table is missing or has the wrong layout: ") +
                      sqlite3_errmsg(db));
    if (rc != SQLITE_OK) fail(db, rc, file, "read");
    return stmt;
}

// Runs a statement yielding one value (a pragma, a count) and returns it as text.
std::string query_text(sqlite3* db, const std::string& file, const char* sql) {
    const Stmt stmt = prepare(db, file, sql);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) fail(db, rc, file, "read");
    return column_string(stmt.get(), 0);
}

void exec(sqlite3* db, const std::string& file, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    const std::string why = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    fail(rc, why, file, "write");
}

Db open_db(const std::string& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) fail(db.get(), rc, file, "open");
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        throw PrefsError("cannot write preferences file " + file + ": it is read-only");
    // Only another program can hold a write lock (the flock keeps our own copies out); fail at
    // once rather than stall a frame waiting for it.
    sqlite3_busy_timeout(db.get(), 0);
    return db;
}

void check_integrity(sqlite3* db, const std::string& file) {
    const std::string verdict = query_text(db, file, "PRAGMA integrity_check(1)");
    if (verdict != "ok") throw Damaged("integrity check failed: " + verdict);
}

bool has_tables(sqlite3* db, const std::string& file) {
    return query_text(db, file, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'") != "0";
}

bool has_sum_column(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT sum FROM prefs LIMIT 0", -1, &raw, nullptr);
    const Stmt stmt(raw);
    return rc == SQLITE_OK;
}

struct Loaded {
    Values values;
    Keys unproven; // rows written before rows had checksums
};

// Every row exactly as the table's checks require it, each matching its checksum if it has one.
Loaded load(sqlite3* db, const std::string& file, bool with_sums) {
    const Stmt stmt = prepare(db, file, with_sums ? kSelectRowsWithSums : kSelectRows);
    Loaded loaded;
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE) return loaded;
        if (rc != SQLITE_ROW) fail(db, rc, file, "read");
        const Cell stored = column_cell(stmt.get(), 2);
        const auto row = row_of(stmt.get(), with_sums);
        const bool as_kind =
            row && row->value && stored.type != Cell::Type::Text &&
            (row->value->kind == PrefValue::Kind::Int) == (stored.type == Cell::Type::Integer);
        if (!as_kind) throw Damaged("a row has a bad kind or value");
        if (row->proof == Row::Proof::Broken)
            throw Damaged("the value of \"" + row->key + "\" does not match its checksum");
        if (row->proof == Row::Proof::Unproven) loaded.unproven.insert(row->key);
        loaded.values.emplace(row->key, *row->value);
    }
}

std::uint32_t be(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | p[i];
    return v;
}

// SQLite trusts the page count in the header and reads a file cut short by a few bytes as if the
// lost bytes were zeros, so the size is compared with it here. A -wal with frames in it says
// itself how long the file is (and a checkpoint cut short may have left it longer).
void check_size(const fs::path& path) {
    std::error_code ec;
    const fs::path wal = path.string() + "-wal";
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0) return;
    const auto size = fs::file_size(path, ec);
    if (ec) return; // SQLite says why it cannot read it
    unsigned char header[100];
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const ssize_t got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header, "SQLite format 3", 16) != 0)
        return; // not SQLite's: its own reading says so
    const std::uint32_t page = be(header + 16, 2) == 1 ? 65536 : be(header + 16, 2);
    const std::uint32_t pages = be(header + 28, 4);
    // The count is valid only when written by the same change as the counter beside it.
    if (pages == 0 || be(header + 24, 4) != be(header + 92, 4)) return;
    const std::uintmax_t expected = std::uintmax_t{pages} * page;
    if (size != expected)
        throw Damaged("the file is " + std::to_string(size) + " bytes where its header says " +
                      std::to_string(pages) + " pages of " + std::to_string(page) + " (" +
                      std::to_string(expected) + " bytes)");
}

// WAL: a commit appends to the -wal file instead of rewriting pages in place, so a killed process
// never leaves a half-written main file. synchronous=NORMAL: in WAL mode a commit survives the
// process dying at any moment; only a power cut can undo the last commits, and never corrupts the
// file. FULL would add an fsync to every frame that changed a value, which can cost milliseconds
// on slow storage; preferences do not justify that.
void use_wal(sqlite3* db, const std::string& file) {
    exec(db, file, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Statements prepare_statements(sqlite3* db, const std::string& file, bool with_sums) {
    return Statements{
        prepare(db, file, "BEGIN IMMEDIATE"),
        prepare(db, file, "COMMIT"),
        prepare(db, file, "ROLLBACK"),
        prepare(db, file,
                with_sums ? "INSERT INTO prefs (key, kind, value, sum) VALUES (?1, ?2, ?3, ?4) ON "
                            "CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = "
                            "excluded.value, sum = excluded.sum"
                          : "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                            "(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
        prepare(db, file, "DELETE FROM prefs WHERE key = ?1"),
        prepare(db, file, "DELETE FROM prefs"),
        with_sums,
    };
}

void upsert(sqlite3* db, const Statements& s, std::string_view key, const PrefValue& v);

// Gives every row written before rows had checksums its sum, adding the column first if the
// file lacks it, in one transaction. A file that cannot be written now (a full disk) keeps
// working as it is and gains the sums at a later start.
Statements add_sums(sqlite3* db, const std::string& file, bool has_column, const Loaded& loaded) {
    try {
        exec(db, file, "BEGIN IMMEDIATE");
        if (!has_column) exec(db, file, kAddSums);
        Statements stmts = prepare_statements(db, file, true);
        for (const std::string& key : loaded.unproven)
            upsert(db, stmts, key, loaded.values.find(key)->second);
        exec(db, file, "PRAGMA user_version = 2");
        exec(db, file, "COMMIT");
        return stmts;
    } catch (const std::runtime_error&) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return prepare_statements(db, file, has_column);
    }
}

// Opens the store at file, creating the table if the file is new or empty. Throws Damaged
// without having written to the file; values receives the rows.
Connection open_connection(const std::string& file, Values& values) {
    Db db = open_db(file);
    try {
        // Everything before use_wal() only reads, so a damaged file is kept exactly as found.
        check_size(file);
        check_integrity(db.get(), file);
        const bool fresh = !has_tables(db.get(), file);
        if (fresh) {
            use_wal(db.get(), file);
            exec(db.get(), file, kCreateSchema);
            Statements stmts = prepare_statements(db.get(), file, true);
            return Connection{std::move(db), std::move(stmts)};
        }
        const bool has_column = has_sum_column(db.get());
        const Loaded loaded = load(db.get(), file, has_column);
        values = loaded.values;
        // Prepared once before anything is written: a table without a unique key is not ours.
        Statements stmts = prepare_statements(db.get(), file, has_column);
        use_wal(db.get(), file);
        if (!has_column || !loaded.unproven.empty())
            stmts = add_sums(db.get(), file, has_column, loaded);
        return Connection{std::move(db), std::move(stmts)};
    } catch (const Damaged&) {
        // Closing the last connection would checkpoint the -wal into the damaged file.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw;
    }
}

bool path_taken(const std::string& name) {
    std::error_code ec;
    const auto status = fs::symlink_status(name, ec);
    return fs::exists(status) || (ec && ec != std::errc::no_such_file_or_directory);
}

bool name_taken(const std::string& name) {
    if (path_taken(name)) return true;
    for (const char* suffix : kCompanions)
        if (path_taken(name + suffix)) return true;
    return false;
}

// FILE.damaged-YYYYMMDD-HHMMSS, with -2, -3... if taken. Checking then renaming is safe here:
// the flock keeps every other copy of the game away from this folder.
fs::path aside_path(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; name_taken(name); ++n) {
        if (n > 1000)
            throw PrefsError("cannot find a free name to keep " + file.string() + " aside");
        name = base + "-" + std::to_string(n);
    }
    return name;
}

void move_file(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw PrefsError("cannot move damaged preferences file " + from.string() + " to " +
                         to.string() + ": " + ec.message());
}

using Companions = std::vector<std::string>;

Companions companions_present(const fs::path& file) {
    Companions present;
    for (const char* suffix : kCompanions)
        if (path_taken(file.string() + suffix)) present.emplace_back(suffix);
    return present;
}

// Renames the file and its companions aside under matching names, so SQLite still reads them
// together. A companion left behind would be replayed into the fresh store, so failing to move
// one is an error. Only the empty -wal and the -shm index that our own look at the file created
// are removed instead: they hold nothing of the old file.
fs::path keep_aside(const fs::path& file, const Companions& found_before) {
    const fs::path aside = aside_path(file);
    move_file(file, aside);
    for (const std::string& suffix : companions_present(file)) {
        const fs::path from = file.string() + suffix;
        std::error_code ec;
        const bool ours =
            std::find(found_before.begin(), found_before.end(), suffix) == found_before.end() &&
            (suffix == "-shm" || fs::file_size(from, ec) == 0);
        if (ours && fs::remove(from, ec)) continue;
        move_file(from, aside.string() + suffix);
    }
    return aside;
}

std::string file_uri(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    std::string uri = "file:";
    for (const char c : (ec ? path : full).string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || (c != '\0' && std::strchr("/-._~", c));
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}

enum class ScanEnd { Complete, Stopped, NotPrepared };

// Steps rows one by one, keeping every readable one until the first error.
ScanEnd scan(sqlite3* db, const std::string& sql, bool with_sums, Found& found) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    const Stmt stmt(raw);
    if (prepared != SQLITE_OK) return ScanEnd::NotPrepared;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        if (auto row = row_of(stmt.get(), with_sums)) keep(found, std::move(*row));
    return rc == SQLITE_DONE ? ScanEnd::Complete : ScanEnd::Stopped;
}

// Every row SQLite can still step through in a file opened read-only. A scan stops at the first
// unreadable page, so when the forward scan fails a second one from the far end picks up the
// rows beyond the damage.
void scan_with_sqlite(const fs::path& file, Found& found) {
    // With no -wal to read, "immutable" keeps SQLite from creating companions beside the file.
    std::error_code ec;
    const bool has_wal = fs::exists(file.string() + "-wal", ec);
    const std::string name = has_wal ? file.string() : file_uri(file) + "?immutable=1";
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Db db(raw);
    if (rc != SQLITE_OK) return;
    sqlite3_busy_timeout(db.get(), 0);
    bool with_sums = true;
    ScanEnd end = scan(db.get(), kSelectRowsWithSums, true, found);
    if (end == ScanEnd::NotPrepared) {
        with_sums = false; // a file from before rows had checksums
        end = scan(db.get(), kSelectRows, false, found);
    }
    if (end != ScanEnd::Stopped) return;
    // Our table has no rowid, so the first backward scan only prepares for a foreign table with
    // the same columns, where it walks the table itself rather than an index.
    const std::string backward =
        std::string(with_sums ? kSelectRowsWithSums : kSelectRows) + " ORDER BY ";
    if (scan(db.get(), backward + "rowid DESC", with_sums, found) == ScanEnd::NotPrepared)
        scan(db.get(), backward + "key DESC", with_sums, found);
}

// What SQLite reads first, then whatever the pages themselves still hold: SQLite cannot get
// past a broken first or interior page, or a cut-off file. Rows with a checksum have four
// columns, rows written before there were any three.
Found salvage(const fs::path& file) {
    Found found;
    scan_with_sqlite(file, found);
    for (const std::size_t columns : {4u, 3u})
        for (const Record& record : scan_pages(file, columns))
            if (auto row = to_row(record)) keep(found, std::move(*row));
    return found;
}

// Reading the kept-aside file with its -wal made SQLite build a -shm index next to it, and an
// empty -wal holds nothing: neither is worth keeping.
void tidy_companions(const fs::path& aside) {
    std::error_code ec;
    fs::remove(aside.string() + "-shm", ec);
    const fs::path wal = aside.string() + "-wal";
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) == 0 && !ec) fs::remove(wal, ec);
}

// SQLite's integrity report spans lines; a warning is one.
std::string one_line(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (!space)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// Where each value of the recovered store came from.
struct Merged {
    Values values;
    std::size_t from_copy = 0, recovered = 0, lost = 0;
};

// A value the damaged file shows intact wins; else the last good copy's; else one the damaged
// file holds from before rows had checksums. A row seen but unusable (a scribbled value, a
// checksum that does not match, a value not of its kind) with nothing to stand in is lost.
Merged merge(const Found& damaged, const Found& copy) {
    Merged m;
    Keys keys;
    for (const Found* f : {&damaged, &copy})
        for (const auto& [key, row] : *f)
            keys.insert(key);
    for (const std::string& key : keys) {
        const auto d = damaged.find(key);
        const auto c = copy.find(key);
        const Row* from_file = d != damaged.end() && d->second.value ? &d->second : nullptr;
        const Row* from_copy =
            c != copy.end() && c->second.value && c->second.proof != Row::Proof::Broken ? &c->second
                                                                                        : nullptr;
        if (from_file && from_file->proof == Row::Proof::Intact) {
            m.values.emplace(key, *from_file->value);
            ++m.recovered;
        } else if (from_copy) {
            m.values.emplace(key, *from_copy->value);
            ++m.from_copy;
        } else if (from_file && from_file->proof == Row::Proof::Unproven) {
            m.values.emplace(key, *from_file->value);
            ++m.recovered;
        } else {
            ++m.lost;
        }
    }
    return m;
}

std::string count_of(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " value" : " values");
}

std::unique_ptr<Store> recover(const fs::path& path, const Companions& found_before,
                               const std::string& why, FileLock lock, Store::Opened& opened) {
    const std::string file = path.string();
    const fs::path aside = keep_aside(path, found_before);
    const Found rows = salvage(aside);
    tidy_companions(aside);
    std::error_code ec;
    const fs::path copy = last_good_path(path);
    Merged merged = merge(rows, fs::is_regular_file(copy, ec) ? salvage(copy) : Found{});

    Connection connection;
    try {
        Values none;
        connection = open_connection(file, none);
    } catch (const Damaged& damage) {
        throw PrefsError("cannot create preferences file " + file + ": " + damage.what());
    }
    auto store = std::make_unique<Store>(file, std::move(lock), std::move(connection));
    Keys keys;
    for (const auto& [key, value] : merged.values)
        keys.insert(key);
    try {
        store->write(merged.values, keys, false);
    } catch (const std::runtime_error& error) {
        throw PrefsError("cannot write preferences file " + file + ": " + error.what());
    }
    PrefsRecovery& r = opened.recovery.emplace();
    r.file = file;
    r.kept_as = aside.string();
    r.values = merged.values.size();
    r.from_copy = merged.from_copy;
    r.recovered = merged.recovered;
    r.lost = merged.lost;
    r.from_last_good = merged.from_copy > 0;
    opened.recovery_note =
        "preferences file " + file + " was damaged (" + one_line(why) + "); kept as " +
        aside.string() + "; " +
        (r.from_last_good ? "restored " + count_of(r.from_copy) + " from its last good copy, "
                          : std::string()) +
        "recovered " + count_of(r.recovered) + " from the damaged file, lost " + count_of(r.lost);
    opened.values = std::move(merged.values);
    return store;
}

void remove_part(const std::string& part) {
    std::error_code ec;
    fs::remove(part, ec);
    fs::remove(part + "-journal", ec);
}

struct PartFile {
    std::string path;
    bool done = false;
    ~PartFile() {
        if (!done) remove_part(path);
    }
};

void check_bind(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

void bind_text(sqlite3* db, sqlite3_stmt* stmt, int index, std::string_view text) {
    if (text.size() > INT_MAX) throw std::runtime_error("key too long");
    check_bind(db, sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_STATIC));
}

void run(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    const std::string why = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error(why);
}

void upsert(sqlite3* db, const Statements& s, std::string_view key, const PrefValue& v) {
    sqlite3_stmt* stmt = s.upsert.get();
    bind_text(db, stmt, 1, key);
    if (v.kind == PrefValue::Kind::Int) {
        bind_text(db, stmt, 2, "int");
        check_bind(db, sqlite3_bind_int(stmt, 3, v.i));
    } else {
        bind_text(db, stmt, 2, "float");
        check_bind(db, sqlite3_bind_double(stmt, 3, static_cast<double>(v.f)));
    }
    if (s.with_sums) check_bind(db, sqlite3_bind_int64(stmt, 4, row_sum(key, v)));
    run(db, stmt);
}

} // namespace

Store::Store(std::string file_name, FileLock lock, Connection connection)
    : file_name_(std::move(file_name)), lock_(std::move(lock)), connection_(std::move(connection)) {
}

Store::Opened Store::open(const fs::path& data_dir) {
    std::error_code ec;
    fs::create_directories(data_dir, ec);
    if (ec)
        throw PrefsError("cannot create data folder " + data_dir.string() + ": " + ec.message());
    // SQLite keeps its journal beside the file: a folder that cannot take new files fails every
    // later write, whatever the file's own permissions say.
    if (::access(data_dir.c_str(), W_OK | X_OK) != 0) {
        const int err = errno;
        throw PrefsError("cannot write in data folder " + data_dir.string() + ": " +
                         std::strerror(err));
    }
    const fs::path path = data_dir / kStoreName;
    const std::string file = path.string();
    FileLock lock = FileLock::acquire(data_dir / kLockName, file);
    const Companions found_before = companions_present(path);
    Opened opened;
    try {
        // SQLite reads an empty file as a new store; with a good copy to go back to, it is
        // progress lost, not a first launch.
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec &&
            fs::is_regular_file(last_good_path(path), ec))
            throw Damaged("the file is empty");
        Connection connection = open_connection(file, opened.values);
        opened.store = std::make_unique<Store>(file, std::move(lock), std::move(connection));
    } catch (const Damaged& damage) {
        opened.values.clear();
        opened.store = recover(path, found_before, damage.what(), std::move(lock), opened);
    }
    return opened;
}

// Written beside the copy and renamed over it, so a copy cut short never replaces a good one.
void Store::keep_last_good() {
    const std::string copy = last_good_path(file_name_).string();
    const std::string part = copy + ".part";
    std::error_code ec;
    remove_part(part);
    // Something else in the copy's place (a folder) is never replaced, and no half copy is left.
    if (path_taken(copy) && !fs::is_regular_file(fs::symlink_status(copy, ec)))
        throw std::runtime_error(copy + " is not a plain file");
    PartFile guard{part, false}; // whatever fails below, the part written so far goes
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(part.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const Db dest(raw);
        if (rc != SQLITE_OK)
            throw std::runtime_error(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        sqlite3_backup* backup =
            sqlite3_backup_init(dest.get(), "main", connection_.db.get(), "main");
        if (!backup) throw std::runtime_error(sqlite3_errmsg(dest.get()));
        const int step = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(step));
        // A plain file, readable on its own: no -wal beside it to lose.
        if (sqlite3_exec(dest.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(dest.get()));
    }
    fs::rename(part, copy, ec);
    if (ec) throw std::runtime_error("cannot rename " + part + ": " + ec.message());
    guard.done = true;
}

void Store::write(const Values& values, const Keys& keys, bool clear_all) {
    sqlite3* db = connection_.db.get();
    const Statements& s = connection_.stmts;
    run(db, s.begin.get());
    try {
        if (clear_all) run(db, s.remove_all.get());
        for (const std::string& key : keys) {
            const auto it = values.find(key);
            if (it == values.end()) {
                bind_text(db, s.remove.get(), 1, key);
                run(db, s.remove.get());
                continue;
            }
            upsert(db, s, key, it->second);
        }
        run(db, s.commit.get());
    } catch (...) {
        if (!sqlite3_get_autocommit(db)) {
            sqlite3_step(s.rollback.get());
            sqlite3_reset(s.rollback.get());
        }
        throw;
    }
}

} // namespace engine::prefs_store

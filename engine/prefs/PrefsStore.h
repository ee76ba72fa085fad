#pragma once
// The file side of Prefs: the single-instance lock, opening and checking the SQLite file, keeping
// a damaged file aside with whatever could still be read from it, and writing a batch of changes.
#include "engine/prefs/PageScan.h"
#include "engine/prefs/Prefs.h"

#include <cstdint>
#include <string_view>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_store {

using Values = std::map<std::string, PrefValue, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// What a row read from a file comes to.
struct Row {
    enum class Proof {
        Intact,   // its checksum matches
        Unproven, // written before rows had checksums
        Broken,   // a checksum that does not match, or a value not of its kind
    } proof = Proof::Broken;
    std::string key;
    std::optional<PrefValue> value; // unset when the value is not of its kind
};

// The checksum kept beside each row: a scribbled byte anywhere in it changes the sum.
std::int64_t row_sum(std::string_view key, const PrefValue& v);

// A row the table's checks would accept, or a value that reads exactly as the row's kind (a
// float with no fraction for an int, an int a float holds exactly, a text that is exactly a
// number: another tool may have stored one); anything else (hand edits, damage) has no value.
// `sum` is the row's checksum cell, or nullptr for a row from before there were any. nullopt
// when there is not even a key.
std::optional<Row> to_row(const Cell& key, const Cell& kind, const Cell& value, const Cell* sum);

// An flock on a file next to the store, held while this object lives. The kernel drops it when
// the process dies, so a crashed copy never leaves the store locked.
class FileLock {
public:
    // Throws PrefsLocked naming store_name when another process holds it.
    static FileLock acquire(const std::filesystem::path& lock_file, const std::string& store_name);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

struct Statements {
    Stmt begin, commit, rollback, upsert, remove, remove_all;
    bool with_sums = true; // the table has the checksum column
};
// Members are destroyed in reverse order, so the statements are finalized before the db closes.
struct Connection {
    Db db;
    Statements stmts;
};

class Store {
public:
    struct Opened;
    // Throws PrefsLocked or PrefsError.
    static Opened open(const std::filesystem::path& data_dir);

    // One transaction: optionally delete every row, then write each key of keys from values, or
    // delete it when values lacks it. Throws std::runtime_error (and writes nothing) on failure.
    void write(const Values& values, const Keys& keys, bool clear_all);
    // Replaces FILE.last-good with a copy of the store (SQLite's online backup). Throws
    // std::runtime_error, leaving any earlier copy as it was.
    void keep_last_good();
    const std::string& file_name() const { return file_name_; }

    Store(std::string file_name, FileLock lock, Connection connection);

private:
    std::string file_name_;
    FileLock lock_; // declared before connection_: released only after the db is closed
    Connection connection_;
};

struct Store::Opened {
    std::unique_ptr<Store> store;
    Values values;
    std::optional<std::string> recovery_note;
    std::optional<PrefsRecovery> recovery;
};

} // namespace engine::prefs_store

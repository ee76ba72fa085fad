#pragma once
// Key-value preferences (progress, settings, records) kept in memory and saved to a SQLite file.
// Reads never touch the disk; writes are batched and saved by commit(), which the engine calls
// at the end of every frame that changed something, at scene change, on focus loss and at exit.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Another running copy holds the store.
struct PrefsLocked : std::runtime_error {
    using runtime_error::runtime_error;
};
// The store cannot be opened, created or written at all (e.g. the data folder is not writable).
struct PrefsError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct PrefValue {
    enum class Kind { Int, Float } kind;
    int i = 0;
    float f = 0;
};

// What opening found and did when the store was damaged.
struct PrefsRecovery {
    std::string file;            // the store's path
    std::string kept_as;         // where the damaged file was kept aside
    std::size_t values = 0;      // values the store holds now
    bool from_last_good = false; // some of them came from the last good copy
    std::size_t from_copy = 0;   // values taken from the last good copy
    std::size_t recovered = 0;   // values taken from the damaged file
    std::size_t lost = 0;        // rows found unusable with nothing to stand in for them
};

// One commit as it reached the store: every key written, with its value (nullopt: deleted),
// after deleting every row first when `cleared`.
struct PrefsCommit {
    bool cleared = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> changes;
};

namespace prefs_store {
class Store;
}

class Prefs {
public:
    using Warn = std::function<void(const std::string&)>; // one line for stderr and the debug log

    // Opens or creates DATA_DIR/prefs.sqlite3, creating DATA_DIR with its parents. A damaged file
    // is kept aside, what can be read from it is recovered, and the note goes to warn.
    // Throws PrefsLocked or PrefsError. An empty warn writes to stderr.
    static std::unique_ptr<Prefs> open(const std::filesystem::path& data_dir, Warn warn);
    // No file, for tests; commit() only marks the store clean.
    static std::unique_ptr<Prefs> in_memory(Warn warn = {});

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    ~Prefs(); // commits what is pending, releases the lock

    int get_int(std::string_view key) const;     // missing key, or key stored as a float, reads 0
    float get_float(std::string_view key) const; // missing key, or key stored as an int, reads 0
    bool has_key(std::string_view key) const;    // either kind

    // Both replace a value of either kind under that key. Writing the value already held changes
    // nothing. A NaN cannot be stored: it is refused with a warning and the old value stays.
    void set_int(std::string_view key, int v);
    void set_float(std::string_view key, float v);
    void delete_key(std::string_view key);
    void delete_all();

    bool dirty() const; // something changed since the last successful commit
    // True the first time it is asked while saving fails, so the player is told once.
    bool take_unsaved_notice();
    // Writes every pending change in one transaction; no-op when clean. If the write fails the
    // changes stay pending (and dirty() true) for the next commit, and warn hears about it once
    // until a commit succeeds again.
    void commit();

    std::vector<std::pair<std::string, PrefValue>> entries() const; // sorted by key (byte order)
    // From now on every successful commit is kept, in order, for tests that check what was
    // saved together.
    void record_commits() { recording_ = true; }
    const std::vector<PrefsCommit>& commits() const { return commits_; }
    // Set when a damaged file was kept aside at open (the message already sent to warn).
    std::optional<std::string> recovery_note() const { return recovery_note_; }
    std::optional<PrefsRecovery> recovery() const { return recovery_; }
    // The recovery, the first time it is asked for, so the player is told once.
    std::optional<PrefsRecovery> take_recovery_notice();

    // Keeps a copy of the saved store beside it (DATA_DIR/prefs.sqlite3.last-good), restored if
    // the store is later found damaged. Meant for calm moments (a scene load): does nothing with
    // changes unsaved, or within a minute of the last copy. A failure is warned about once.
    void keep_last_good_copy();

private:
    Prefs(std::unique_ptr<prefs_store::Store> store, Warn warn);
    void set(std::string_view key, PrefValue value);

    std::unique_ptr<prefs_store::Store> store_; // null for in_memory()
    Warn warn_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> pending_; // keys to write, or to delete if not in values_
    bool clear_all_ = false;                     // delete every row before writing pending_
    bool commit_failing_ = false;
    bool unsaved_told_ = false;
    bool recording_ = false;
    std::vector<PrefsCommit> commits_;
    std::optional<std::string> recovery_note_;
    std::optional<PrefsRecovery> recovery_;
    bool recovery_told_ = false;
    std::optional<std::chrono::steady_clock::time_point> last_copy_;
    bool copy_failing_ = false;
};

} // namespace engine

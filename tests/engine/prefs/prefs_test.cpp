/*
 * Checks the preference store from the outside: values go in through Prefs, and results are read
 * back through a second Prefs, as raw file bytes or through plain SQLite. Tests that need files
 * share the PrefsFile fixture, which gives each of them a temporary folder and gathers the lines
 * Prefs reports. The damage tests follow one path: put a broken file where the store belongs, open
 * it, then compare the entries, the recovery record, the warnings and the file kept aside. A block
 * around a Prefs is a step of the test, since its end closes the store and saves what is pending.
 * OtherCopy forks a second process for what one process cannot show: the lock between copies, and
 * a death without a clean close.
 */
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefValue;
using Kind = PrefValue::Kind;

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// the same here; tests that care ask fs::exists as well.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next open() looks at it. Whatever the file held before is replaced, not extended.
void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// "key=5 other=2.5f", to compare a whole store in one readable line.
std::string describe(const std::vector<std::pair<std::string, PrefValue>>& entries) {
    std::ostringstream out;
    for (const auto& [key, value] : entries) {
        // The separator depends on whether anything has been written yet: at position 0 nothing is
        // put before the key, later a space is. An int 1 under "a" and a float 3.5 under "c" give
        // "a=1 c=3.5f". Floats print with the stream's default six significant digits, so this
        // text cannot prove an exact round trip.
        out << (out.tellp() > 0 ? " " : "") << key << '=';
        if (value.kind == Kind::Int)
            out << value.i;
        else
            out << value.f << 'f';
    }
    return out.str();
}

// Builds a fixture file with plain SQLite (rollback journal, so nothing is left beside it).
void make_db(const fs::path& path, const char* sql) {
    // An existing database at the path is opened, not replaced, so the same helper can also alter
    // a store that Prefs wrote. The ASSERT leaves this helper only; the calling test carries on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The result is checked with EXPECT, not ASSERT, so that the connection is closed even when
    // the SQL fails.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Deterministic junk.
std::string junk(std::size_t size, std::uint32_t seed) {
    // A linear congruential generator: the unsigned arithmetic wraps at 32 bits by definition, so
    // one seed gives the same bytes on every machine. The top byte is taken because the low bits
    // of such a generator repeat after short cycles.
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// The callback given to Prefs captures this, so a Prefs must not outlive the fixture; the tests
// keep theirs in local variables. One test may open the store several times, and warnings_ then
// holds the lines of all those opens unless the test clears it.
class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = root_ / "data"; // open() must create it
    }
    void TearDown() override { fs::remove_all(root_); }

    // Must be the file name Prefs uses inside dir_, because the tests damage, copy and inspect
    // that file behind its back.
    fs::path store() const { return dir_ / "prefs.sqlite3"; }
    std::unique_ptr<Prefs> open() {
        return Prefs::open(dir_, [this](const std::string& line) { warnings_.push_back(line); });
    }
    // Lists the damaged main files that recovery has moved aside, sorted because a directory is
    // read in no particular order. dir_ must exist, or the iterator throws.
    std::vector<fs::path> kept_aside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // The -wal and -shm companions are skipped so that the count is one per damaged store.
            // A -journal left behind would still be counted.
            if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path root_;
    // Lies inside root_, so a test can remove the whole data folder between cases and leave it to
    // open() to make it again.
    fs::path dir_;
    std::vector<std::string> warnings_;
};

// A forked second copy of the game holding the store: it runs work, tells the parent it is
// ready, then waits until released (and exits cleanly) or killed.
class OtherCopy {
public:
    // Two pipes join the processes: the child sends a byte through ready once work is done, and
    // waits on go until the parent closes its end. If a pipe cannot be made, pid_ stays -1 and
    // ready() stays false.
    OtherCopy(const fs::path& dir, const std::function<void(Prefs&)>& work) {
        int ready[2];
        int go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        // Create this object while the parent has no store open, as a SQLite connection must not
        // be carried across a fork. A failed fork leaves pid_ at -1, and the read below then finds
        // the end of the pipe and reports not ready.
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // Without this the child would hold a write end of its own pipe, and its read from go
            // would never see the end of the stream.
            close(go[1]);
            // Exit codes of the child: 0 for a clean run, 1 when opening, working or closing
            // threw, 2 when the ready byte could not be sent.
            int code = 0;
            try {
                // Lives inside the try block so that it is destroyed, and its pending changes
                // saved, before _exit, which runs no destructors for local variables.
                auto prefs = Prefs::open(dir, [](const std::string&) {});
                work(*prefs);
                const char byte = 'r';
                if (write(ready[1], &byte, 1) != 1) code = 2;
                char ignored;
                (void)!read(go[0], &ignored, 1); // returns at EOF once the parent lets go
            } catch (...) {
                code = 1;
            }
            // Ends the child here, so it never returns into the test body, and skips the exit
            // handlers and the flush of stdio buffers inherited from the parent, which would print
            // test output twice.
            _exit(code);
        }
        // The parent must drop its copy of the write end, or the read below would block forever if
        // the child died before it sent its byte.
        close(ready[1]);
        close(go[0]);
        go_ = go[1];
        char byte = 0;
        // Blocks until the child has finished work or has died. True therefore means that
        // everything work did, commits included, has already happened.
        ready_ = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    // Cleans up when an assertion left the test early. After release() or kill_hard() pid_ is -1,
    // so no second signal is sent; the check matters because kill() with -1 addresses every
    // process the user may signal.
    ~OtherCopy() {
        if (pid_ > 0) kill_hard();
        if (go_ >= 0) close(go_);
    }
    bool ready() const { return ready_; }
    // Closing the pipe ends the child's read, so the child closes its store normally, saving what
    // is pending. Gives -1 when the child was ended by a signal. Needs a started child, so tests
    // assert ready() first.
    int release() { // exit code
        close(go_);
        go_ = -1;
        const int status = reap();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL cannot be caught, so no destructor runs in the child and nothing pending is saved.
    // True only if this signal ended the child; had it exited by itself, the status would say so
    // and the result would be false.
    bool kill_hard() {
        kill(pid_, SIGKILL);
        const int status = reap();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    int reap() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once the child has been waited for, its number may be given to another process, so it is
        // forgotten here.
        pid_ = -1;
        return status;
    }
    pid_t pid_ = -1;
    int go_ = -1;
    bool ready_ = false;
};

using Step = std::function<void(Prefs&)>;
// Steps to run on an empty store and what key "a" must read afterwards. as_int is 0 for a stored
// float and as_float is 0 for a stored int, because the getters do not convert between kinds.
struct KindCase {
    const char* name;
    std::vector<Step> steps;
    int as_int;
    float as_float;
    bool present;
};

// One table serves both the memory and the file tests, so the two must behave alike. The steps
// capture their value by copy and can be run any number of times after this function has returned.
const std::vector<KindCase>& kind_cases() {
    auto set_int = [](int v) { return [v](Prefs& p) { p.set_int("a", v); }; };
    auto set_float = [](float v) { return [v](Prefs& p) { p.set_float("a", v); }; };
    auto remove = [](Prefs& p) { p.delete_key("a"); };
    auto remove_all = [](Prefs& p) { p.delete_all(); };
    static const std::vector<KindCase> cases = {
        {"missing", {}, 0, 0, false},
        {"int", {set_int(5)}, 5, 0, true},
        {"float", {set_float(2.5f)}, 0, 2.5f, true},
        {"zero is a value", {set_int(0)}, 0, 0, true},
        {"float replaces int", {set_int(5), set_float(2.5f)}, 0, 2.5f, true},
        {"int replaces float", {set_float(2.5f), set_int(7)}, 7, 0, true},
        {"deleted", {set_int(5), remove}, 0, 0, false},
        {"set again after delete", {set_int(5), remove, set_float(1.5f)}, 0, 1.5f, true},
        {"set again after delete_all", {set_int(5), remove_all, set_int(6)}, 6, 0, true},
        {"near keys are other keys",
         {[](Prefs& p) {
             // A longer key, another case and a trailing space: a lookup that matched prefixes,
             // ignored case or trimmed spaces would find "a" here.
             p.set_int("ab", 1);
             p.set_int("A", 2);
             p.set_int("a ", 3);
         }},
         0,
         0,
         false},
    };
    return cases;
}

// Both getters are asked in each case, which shows that the one of the wrong kind gives its
// default and not a converted or stale value.
void expect_reads(const Prefs& prefs, const KindCase& c) {
    EXPECT_EQ(prefs.get_int("a"), c.as_int);
    EXPECT_EQ(prefs.get_float("a"), c.as_float);
    EXPECT_EQ(prefs.has_key("a"), c.present);
}

// No step commits, so the reads must already show changes that are still pending.
TEST(Prefs, KindsAndMissingKeysInMemory) {
    for (const KindCase& c : kind_cases()) {
        SCOPED_TRACE(c.name);
        auto prefs = Prefs::in_memory();
        for (const Step& step : c.steps)
            step(*prefs);
        expect_reads(*prefs, c);
    }
}

// Committing after every step makes the table itself replace kinds and delete rows.
TEST_F(PrefsFile, KindsAndMissingKeysAfterReopen) {
    for (const bool commit_each_step : {false, true}) {
        for (const KindCase& c : kind_cases()) {
            SCOPED_TRACE(std::string(c.name) + (commit_each_step ? ", commit each step" : ""));
            // Each case starts without a folder; otherwise the rows of the previous case would
            // still be there.
            fs::remove_all(dir_);
            {
                // Closed before the reads below, so those must come from the file and not from
                // this object's memory.
                auto prefs = open();
                for (const Step& step : c.steps) {
                    step(*prefs);
                    if (commit_each_step) prefs->commit();
                }
                prefs->commit();
            }
            expect_reads(*open(), c);
        }
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsFile, ValuesAndKeysRoundTripExactly) {
    // Keys that would break SQL built by pasting text, that look like placeholders, or that are
    // empty, and values at the edges of each kind. The length 8 keeps the NUL inside the key: 3
    // letters, the NUL, 4 letters. The UTF-8 literal is split because the "a" after \xB1 is a hex
    // digit and would be read as part of the escape.
    const std::vector<std::pair<std::string, PrefValue>> written = {
        {"mision_17", {Kind::Int, 1}},
        {"Best_ditancia", {Kind::Float, 0, 1234.5678f}},
        {"a'); DROP TABLE prefs;--", {Kind::Int, 42}},
        {"semi;colon \"double\" 'single' %s ?1", {Kind::Float, 0, 0.1f}},
        {"\xC3\xB1"
         "and\xC3\xBA",
         {Kind::Float, 0, -0.0f}}, // UTF-8, sorts after "z"
        {"z", {Kind::Int, INT_MIN}},
        {"zz", {Kind::Int, INT_MAX}},
        {std::string("nul\0byte", 8), {Kind::Float, 0, std::numeric_limits<float>::denorm_min()}},
        {"", {Kind::Int, -1}},
        {"max", {Kind::Float, 0, FLT_MAX}},
        {"inf", {Kind::Float, 0, INFINITY}},
        {"-inf", {Kind::Float, 0, -INFINITY}},
        {"integral float", {Kind::Float, 0, 3.0f}},
        {"2^24", {Kind::Float, 0, 16777216.0f}},
    };
    {
        auto prefs = open();
        for (const auto& [key, value] : written) {
            if (value.kind == Kind::Int)
                prefs->set_int(key, value.i);
            else
                prefs->set_float(key, value.f);
        }
        prefs->commit();
    }
    auto prefs = open();
    EXPECT_FALSE(prefs->recovery_note());
    const auto read = prefs->entries();
    ASSERT_EQ(read.size(), written.size());
    // Entries must come in the order of their bytes taken as unsigned. Where char is signed, 0xC3
    // would count as -61 and sort before "z" (122); as unsigned it is 195 and sorts after it.
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    }));
    for (const auto& item : written) {
        SCOPED_TRACE(item.first);
        const auto it = std::find_if(read.begin(), read.end(),
                                     [&](const auto& entry) { return entry.first == item.first; });
        ASSERT_NE(it, read.end());
        const PrefValue& value = item.second;
        EXPECT_EQ(it->second.kind, value.kind);
        // The field of the other kind is compared as well: a float entry must come back with i at
        // 0.
        EXPECT_EQ(it->second.i, value.i);
        // Compared by bits because == holds 0.0f and -0.0f to be equal, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(it->second.f),
                  std::bit_cast<std::uint32_t>(value.f));
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsFile, DeleteAndDeleteAllPersist) {
    {
        auto prefs = open();
        prefs->set_int("a", 1);
        prefs->set_int("b", 2);
        prefs->set_float("c", 3.5f);
        prefs->commit();
        prefs->delete_key("b");
        // no commit: closing saves what is pending
    }
    {
        auto prefs = open();
        EXPECT_EQ(describe(prefs->entries()), "a=1 c=3.5f");
        prefs->delete_all();
        // Set after delete_all in the same unsaved batch: the deletion has to reach the file
        // without taking this newer value with it.
        prefs->set_int("d", 4);
    }
    {
        auto prefs = open();
        EXPECT_EQ(describe(prefs->entries()), "d=4");
        // The deletion is all that is pending here, so closing must save it even with no value to
        // write.
        prefs->delete_all();
    }
    EXPECT_EQ(describe(open()->entries()), "");
}

// The engine commits only frames that changed something, so rewriting a value must not count.
TEST(Prefs, DirtyOnlyForRealChanges) {
    auto prefs = Prefs::in_memory();
    EXPECT_FALSE(prefs->dirty());
    prefs->set_int("a", 1);
    EXPECT_TRUE(prefs->dirty());
    prefs->commit();
    EXPECT_FALSE(prefs->dirty());

    // These steps rely on "a" being the committed int 1 from above, so that setting 1 again
    // changes nothing.
    const std::vector<std::pair<const char*, Step>> no_change = {
        {"same int", [](Prefs& p) { p.set_int("a", 1); }},
        {"delete a missing key", [](Prefs& p) { p.delete_key("nope"); }},
    };
    for (const auto& [name, step] : no_change) {
        step(*prefs);
        EXPECT_FALSE(prefs->dirty()) << name;
    }
    // The order matters, as each step starts from the store the previous one left: "a" becomes a
    // float first and is deleted later, and delete_all comes last to leave the store empty for the
    // final check.
    const std::vector<std::pair<const char*, Step>> change = {
        {"int 1 to float 1", [](Prefs& p) { p.set_float("a", 1.0f); }},
        {"0 to -0",
         [](Prefs& p) {
             // The inner commit clears the change made by storing 0, so what is left to detect is
             // the sign alone. Comparing values with == would miss it.
             p.set_float("z", 0.0f);
             p.commit();
             p.set_float("z", -0.0f);
         }},
        {"delete", [](Prefs& p) { p.delete_key("a"); }},
        {"delete_all",
         [](Prefs& p) {
             // Committed first, so that the dirty state seen afterwards comes from delete_all and
             // not from this set.
             p.set_int("b", 1);
             p.commit();
             p.delete_all();
         }},
    };
    for (const auto& [name, step] : change) {
        step(*prefs);
        EXPECT_TRUE(prefs->dirty()) << name;
        prefs->commit();
    }
    prefs->delete_all(); // already empty
    EXPECT_FALSE(prefs->dirty());
}

TEST(Prefs, NanIsRefusedAndTheOldValueKept) {
    std::vector<std::string> warnings;
    auto prefs = Prefs::in_memory([&](const std::string& line) { warnings.push_back(line); });
    prefs->set_float("speed", 1.5f);
    // Committed so that dirty() is false before the NaN arrives and can show that the refused
    // value left nothing to save.
    prefs->commit();
    prefs->set_float("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs->get_float("speed"), 1.5f);
    EXPECT_FALSE(prefs->dirty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("speed"), std::string::npos) << warnings[0];
}

TEST_F(PrefsFile, KillNineLosesOnlyWhatWasNotCommitted) {
    {
        // "y" is still pending when the child reports ready, and the kill leaves it no chance to
        // save, so "x" alone may be found afterwards.
        OtherCopy child(dir_, [](Prefs& prefs) {
            prefs.set_int("x", 1);
            prefs.commit();
            prefs.set_int("y", 2);
        });
        ASSERT_TRUE(child.ready());
        ASSERT_TRUE(child.kill_hard());
    }
    auto prefs = open(); // also shows the kill released the lock
    EXPECT_EQ(describe(prefs->entries()), "x=1");
    EXPECT_FALSE(prefs->recovery_note());
    EXPECT_TRUE(warnings_.empty());
    // The store must be fully usable after the kill, not just readable: a new value is saved and
    // found again.
    prefs->set_int("y", 3);
    prefs->commit();
    prefs.reset();
    EXPECT_EQ(describe(open()->entries()), "x=1 y=3");
}

TEST_F(PrefsFile, AnotherRunningCopyLocksTheStore) {
    {
        // Set without a commit, so the value reaches the file only when the child closes its store
        // on release().
        OtherCopy child(dir_, [](Prefs& prefs) { prefs.set_int("from_child", 1); });
        ASSERT_TRUE(child.ready());
        // Caught by hand instead of with EXPECT_THROW, because the message has to name the file
        // and say why it cannot be opened.
        try {
            open();
            ADD_FAILURE() << "opened a store held by another process";
        } catch (const engine::PrefsLocked& locked) {
            const std::string message = locked.what();
            EXPECT_NE(message.find(store().string()), std::string::npos) << message;
            EXPECT_NE(message.find("in use by another running copy"), std::string::npos) << message;
        }
        // Exit code 0 shows that the refused open in this process did not disturb the child's own
        // save.
        EXPECT_EQ(child.release(), 0);
    }
    EXPECT_EQ(open()->get_int("from_child"), 1);
}

TEST_F(PrefsFile, FailedCommitKeepsChangesForTheNextOne) {
    auto prefs = open();
    prefs->set_int("a", 1);
    {
        // Another program holding the write lock makes our commits fail.
        sqlite3* other = nullptr;
        // A plain SQLite connection gets in while prefs is open, so the lock that keeps out a
        // second copy of the game does not stop other programs. BEGIN IMMEDIATE takes the write
        // lock at once, without waiting for a first write.
        ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        prefs->commit();
        // Fails like the first one, but must stay silent; the count of 1 below depends on it.
        prefs->commit();
        EXPECT_TRUE(prefs->dirty());
        ASSERT_EQ(warnings_.size(), 1u); // said once, not every frame
        EXPECT_NE(warnings_[0].find("cannot save preferences"), std::string::npos) << warnings_[0];
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    // The lock is free again, so the change kept from the failed commits is written now, without
    // being set a second time.
    prefs->commit();
    EXPECT_FALSE(prefs->dirty());
    EXPECT_EQ(warnings_.size(), 2u); // and once that it works again
    prefs.reset();
    EXPECT_EQ(open()->get_int("a"), 1);
}

TEST_F(PrefsFile, UnusablePlacesThrowPrefsError) {
    fs::create_directories(root_);
    write_bytes(root_ / "a_file", "x");
    // The parent of the wanted folder is a regular file, so the folder cannot be made. The empty
    // callback also shows that a caller need not supply one to get the exception.
    EXPECT_THROW(Prefs::open(root_ / "a_file" / "data", {}), engine::PrefsError);

    fs::create_directories(store()); // a folder where the file should be
    EXPECT_THROW(open(), engine::PrefsError);
    EXPECT_TRUE(kept_aside().empty()); // not mistaken for a damaged file
}

// With no last good copy beside it, an empty file is taken for a new store, as SQLite itself does.
// The same empty file next to a copy counts as damage, as the "zero length" case further down
// shows.
TEST_F(PrefsFile, ZeroLengthFileIsAnEmptyStore) {
    fs::create_directories(dir_);
    write_bytes(store(), "");
    {
        auto prefs = open();
        EXPECT_FALSE(prefs->recovery_note());
        EXPECT_TRUE(prefs->entries().empty());
        prefs->set_int("a", 1);
    }
    EXPECT_EQ(open()->get_int("a"), 1);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(kept_aside().empty());
}

// One way to spoil the file at the given path. recovered and lost are read by
// DamagedFileIsKeptAsideAndSalvaged; the test with a last good copy fills recovered with "" and
// works out its expectations itself.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* recovered; // describe() of what must come back
    std::size_t lost = 0;  // rows seen but unusable
};

TEST_F(PrefsFile, DamagedFileIsKeptAsideAndSalvaged) {
    const std::vector<DamageCase> cases = {
        {"random bytes", [](const fs::path& p) { write_bytes(p, junk(5000, 1)); }, ""},
        {"text", [](const fs::path& p) { write_bytes(p, "volume=7\nmusic=on\n"); }, ""},
        {"header then junk",
         [](const fs::path& p) {
             // The explicit length keeps the NUL that ends SQLite's 16-byte header string; built
             // from the literal alone, the string would stop after 15 bytes. The file then starts
             // like a database and fails further in.
             write_bytes(p, std::string("SQLite format 3\0", 16) + junk(8000, 2));
         },
         ""},
        {"some other database",
         [](const fs::path& p) {
             // A valid database that is not a preference store is treated as damage too: moved
             // aside whole, with nothing taken from it.
             make_db(p, "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES "
                        "('a', 1);");
         },
         ""},
        {"prefs table with other columns",
         [](const fs::path& p) {
             // Here the table name fits but the columns do not, so finding a table called prefs is
             // not enough to read rows from it.
             make_db(p, "CREATE TABLE prefs (name TEXT, points INT); INSERT INTO prefs VALUES "
                        "('a', 1);");
         },
         ""},
        {"prefs table without a unique key",
         [](const fs::path& p) {
             // The table differs from a real store, yet its three columns can be read, so both
             // rows are salvaged.
             make_db(p, "CREATE TABLE prefs (key TEXT, kind TEXT, value); INSERT INTO prefs "
                        "VALUES ('a', 'int', 1), ('b', 'float', 2.5);");
         },
         "a=1 b=2.5f"},
        {"rows with bad kinds or values",
         [](const fs::path& p) {
             // Of 11 rows 5 come back: a, c, h (3.0 is exactly 3), i (7 as a float) and k (text
             // that is wholly a number). Six are lost: b has an unknown kind, d exceeds an int, e
             // is not whole, f is NULL, g exceeds a float, and j has letters after the digits.
             // value is declared without a type, so SQLite stores each one as it is written.
             make_db(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO "
                        "prefs VALUES ('a', 'int', 1), ('b', 'colour', 'red'), ('c', 'float', "
                        "0.5), ('d', 'int', 99999999999), ('e', 'int', 1.5), ('f', 'float', "
                        "NULL), ('g', 'float', 1e300), ('h', 'int', 3.0), ('i', 'float', 7), "
                        "('j', 'int', '12abc'), ('k', 'float', '2.5');");
         },
         "a=1 c=0.5f h=3 i=7f k=2.5f", 6},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        warnings_.clear();
        c.make(store());
        // Read before open(), which moves the file away; the copy kept aside must match it byte
        // for byte.
        const std::string original = read_bytes(store());
        {
            auto prefs = open();
            ASSERT_TRUE(prefs->recovery_note());
            const std::string note = *prefs->recovery_note();
            // The warning callback and recovery_note() must carry the same text, and it must be
            // reported once.
            EXPECT_EQ(warnings_, std::vector<std::string>{note});
            const auto aside = kept_aside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(read_bytes(aside[0]), original);
            EXPECT_NE(note.find(store().string() + " was damaged"), std::string::npos) << note;
            EXPECT_NE(note.find("kept as " + aside[0].string()), std::string::npos) << note;
            const std::string recovered = describe(prefs->entries());
            EXPECT_EQ(recovered, c.recovered);
            const auto count = prefs->entries().size();
            // The search text ends in "value" without an s, so it matches both "1 value" and "2
            // values".
            EXPECT_NE(note.find("recovered " + std::to_string(count) + " value"), std::string::npos)
                << note;
            EXPECT_EQ(note.find("last good copy"), std::string::npos) << "there is none";
            EXPECT_EQ(prefs->recovery()->lost, c.lost) << note;
            prefs->set_int("after", 1);
        }
        // The second open must find a sound store: no new note, the value saved after the
        // recovery, and no further file moved aside.
        auto prefs = open();
        EXPECT_FALSE(prefs->recovery_note());
        EXPECT_EQ(prefs->get_int("after"), 1);
        EXPECT_EQ(kept_aside().size(), 1u);
    }
}

TEST_F(PrefsFile, DamagedTwiceKeepsBothFiles) {
    fs::create_directories(dir_);
    const std::string first = junk(3000, 3);
    const std::string second = junk(3000, 4);
    write_bytes(store(), first);
    // Opened and closed at once: the recovery itself is all that is wanted. The two recoveries
    // follow each other closely, and the names of the kept files must differ even so.
    open().reset();
    write_bytes(store(), second);
    write_bytes(store().string() + "-wal", "leftover wal");
    open().reset();

    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 2u);
    // Contents are compared as sorted lists, since the order of the file names need not be the
    // order in which the damage was done.
    std::vector<std::string> kept = {read_bytes(aside[0]), read_bytes(aside[1])};
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> made = {first, second};
    std::sort(made.begin(), made.end());
    EXPECT_EQ(kept, made);
    // The stale -wal went with its file instead of being replayed into the new store.
    const fs::path second_aside = read_bytes(aside[0]) == second ? aside[0] : aside[1];
    EXPECT_EQ(read_bytes(second_aside.string() + "-wal"), "leftover wal");
    EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(PrefsFile, DamagedPageLosesOnlyTheRowsOnIt) {
    constexpr int kRows = 3000;
    // Padded to five digits so that the order of the keys is the order of the numbers: key(7) is
    // "key_00007" and sorts before "key_00010". The checks on the first and last entry rely on
    // this.
    auto key = [](int i) {
        std::string digits = std::to_string(i);
        return "key_" + std::string(5 - digits.size(), '0') + digits;
    };
    {
        auto prefs = open();
        for (int i = 0; i < kRows; ++i)
            prefs->set_int(key(i), i);
    }
    ASSERT_FALSE(fs::exists(store().string() + "-wal")); // all of it is in the main file
    std::string bytes = read_bytes(store());
    // SQLite stores the page size big-endian in bytes 16 and 17 of the file: 0x10 0x00 gives 4096.
    // The casts stop bytes of 0x80 and above from being sign-extended where char is signed.
    const std::size_t page_size =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const std::size_t pages = bytes.size() / page_size;
    ASSERT_GE(pages, 10u);
    // The whole middle page is overwritten. pages / 2 is rounded down before the multiplication,
    // which keeps the start on a page boundary: 21 pages of 4096 bytes give 10 * 4096 = 40960.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages / 2 * page_size), page_size,
                '\xA5');
    write_bytes(store(), bytes);

    auto prefs = open();
    ASSERT_TRUE(prefs->recovery_note());
    const fs::path aside = kept_aside().at(0);
    // Salvaging may only read the damaged file; it must stay exactly as it was found.
    EXPECT_EQ(read_bytes(aside), bytes);
    // The -wal and -shm our own look at the file created are not left beside it.
    for (const char* suffix : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(aside.string() + suffix)) << suffix;
    const auto entries = prefs->entries();
    // This test keeps no last good copy, so the rows of the overwritten page have nowhere to come
    // back from.
    EXPECT_LT(entries.size(), static_cast<std::size_t>(kRows));
    // One leaf page holds well under a tenth of the rows; both sides of it must come back.
    EXPECT_GE(entries.size(), static_cast<std::size_t>(kRows * 9 / 10));
    EXPECT_EQ(entries.front().first, key(0));
    EXPECT_EQ(entries.back().first, key(kRows - 1));
    for (const auto& [k, value] : entries) {
        // The number in each key equals its value, so a salvaged row that paired a key with
        // another row's value would show up here.
        ASSERT_EQ(value.kind, Kind::Int);
        ASSERT_EQ(k, key(value.i));
    }
    // The salvaged rows must have been written to the new store, not just held in memory by the
    // Prefs that recovered them.
    prefs.reset();
    EXPECT_EQ(open()->entries().size(), entries.size());
}

} // namespace

namespace {

// Four digits, as in "value_0007", so i must lie between 0 and 9999: with five digits the unsigned
// 4 - size() wraps and the string constructor throws.
std::string numbered(int i) {
    std::string digits = std::to_string(i);
    return "value_" + std::string(4 - digits.size(), '0') + digits;
}

// Needs at least the first 18 bytes of a database whose header is intact, so it is called before
// the damage is done.
std::size_t page_size_of(const std::string& bytes) {
    return (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
}

// Overwrites bytes in place and leaves the file size alone, so at + count must not go past the end
// of the file. The same seed always does the same damage.
void scribble(const fs::path& p, std::size_t at, std::size_t count, std::uint32_t seed) {
    std::string bytes = read_bytes(p);
    const std::string noise = junk(count, seed);
    std::copy(noise.begin(), noise.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    write_bytes(p, bytes);
}

} // namespace

// A store with a last good copy, then changes made after the copy; each way of damaging the file
// must give back at least every value of the copy, the damaged file kept aside alone.
TEST_F(PrefsFile, DamagedStoreComesBackFromItsLastGoodCopyAndWhatItStillHolds) {
    constexpr int kValues = 602;
    const std::vector<DamageCase> cases = {
        {"zero length", [](const fs::path& p) { write_bytes(p, ""); }, ""},
        {"garbage", [](const fs::path& p) { write_bytes(p, junk(20000, 9)); }, ""},
        {"page 1 scribbled", [](const fs::path& p) { scribble(p, 0, 300, 5); }, ""},
        {"truncated to half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); },
         ""},
        {"a middle page scribbled",
         [](const fs::path& p) {
             // The noise starts 40 bytes into the middle page, so the first bytes of that page
             // stay as they were. With 20 pages of 4096 bytes that is 10 * 4096 + 40 = 41000.
             const std::string bytes = read_bytes(p);
             const std::size_t page = page_size_of(bytes);
             scribble(p, (bytes.size() / page / 2) * page + 40, 300, 6);
         },
         ""},
        {"values stored as text",
         [](const fs::path& p) {
             make_db(p, "PRAGMA ignore_check_constraints = 1; "
                        "UPDATE prefs SET value = CAST(value AS TEXT);");
         },
         ""},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        warnings_.clear();
        {
            auto prefs = open();
            for (int i = 0; i < kValues; ++i) {
                // Every third value, starting with 0, is a float and the others are ints, so both
                // kinds are spread over all the pages.
                if (i % 3)
                    prefs->set_int(numbered(i), i);
                else
                    prefs->set_float(numbered(i), static_cast<float>(i) + 0.1f);
            }
            // The commit must come before the copy, because keep_last_good_copy() makes none while
            // changes are pending.
            prefs->commit();
            prefs->keep_last_good_copy();
            prefs->set_int(numbered(0), -1); // newer than the copy
            prefs->set_int("after_the_copy", 7);
            prefs->keep_last_good_copy(); // within the minute: no new copy
        }
        ASSERT_TRUE(fs::exists(store().string() + ".last-good"));
        c.make(store());
        // Taken after the damage and before open(), to compare with the file that recovery keeps.
        const std::string damaged = read_bytes(store());

        auto prefs = open();
        ASSERT_TRUE(prefs->recovery());
        const engine::PrefsRecovery r = *prefs->recovery();
        EXPECT_EQ(r.values, prefs->entries().size());
        // Each value is counted under one source, the copy or the damaged file, so the two counts
        // add up to the whole store.
        EXPECT_EQ(r.from_copy + r.recovered, r.values);
        EXPECT_EQ(r.from_last_good, r.from_copy > 0);
        ASSERT_EQ(kept_aside().size(), 1u);
        EXPECT_EQ(r.kept_as, kept_aside()[0].string());
        EXPECT_EQ(read_bytes(r.kept_as), damaged);
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(fs::exists(r.kept_as + suffix)) << suffix;
        EXPECT_EQ(warnings_.size(), 1u);
        const std::string restored =
            "restored " + std::to_string(r.from_copy) + " values from its last good copy";
        // Compares two truths: the notice speaks of a restore exactly when at least one value came
        // from the copy.
        EXPECT_EQ(warnings_.at(0).find(restored) != std::string::npos, r.from_copy > 0)
            << warnings_.at(0);
        EXPECT_NE(warnings_.at(0).find("recovered " + std::to_string(r.recovered) +
                                       " values from the damaged file"),
                  std::string::npos)
            << warnings_.at(0);

        // Every value of the copy, or the newer one the damaged file still held.
        const int first = prefs->get_int(numbered(0));
        // Value 0 was the float 0.1 in the copy and became the int -1 later, and either is
        // acceptable. If the copy's float came back, get_int gives 0 and the second half of the
        // condition decides.
        EXPECT_TRUE(first == -1 || prefs->get_float(numbered(0)) == 0.1f) << first;
        for (int i = 1; i < kValues; ++i) {
            if (i % 3)
                ASSERT_EQ(prefs->get_int(numbered(i)), i) << numbered(i);
            else
                ASSERT_EQ(prefs->get_float(numbered(i)), static_cast<float>(i) + 0.1f)
                    << numbered(i);
        }
        // Told once.
        EXPECT_TRUE(prefs->take_recovery_notice());
        // The first call used the notice up. recovery() is separate and was read above without
        // affecting it.
        EXPECT_FALSE(prefs->take_recovery_notice());
    }
}

TEST_F(PrefsFile, RowsOnlyTheDamagedFileHeldComeBackOverTheCopy) {
    // "page 1 scribbled" and "a middle page": the rows newer than the copy are read off the
    // pages SQLite can no longer reach.
    for (const bool first_page : {true, false}) {
        SCOPED_TRACE(first_page ? "page 1" : "middle page");
        fs::remove_all(dir_);
        {
            auto prefs = open();
            for (int i = 0; i < 2000; ++i)
                prefs->set_int(numbered(i), i);
            prefs->commit();
            prefs->keep_last_good_copy();
            // Every value is changed after the copy was made. The old range 0 to 1999 and the new
            // one 10000 to 11999 do not overlap, so each value read later tells which file it came
            // from.
            for (int i = 0; i < 2000; ++i)
                prefs->set_int(numbered(i), i + 10000);
        }
        const std::string bytes = read_bytes(store());
        const std::size_t page = page_size_of(bytes);
        // At offset 0 the 300 bytes cover SQLite's 100-byte file header, page size included, so
        // the rows must be found without it. Otherwise the noise starts at the middle page.
        scribble(store(), first_page ? 0 : (bytes.size() / page / 2) * page, 300, 8);
        auto prefs = open();
        int newer = 0;
        for (int i = 0; i < 2000; ++i) {
            const int v = prefs->get_int(numbered(i));
            // A value that is neither the old nor the new one would mean that damaged bytes had
            // been accepted as data.
            ASSERT_TRUE(v == i || v == i + 10000) << numbered(i) << " " << v;
            newer += v == i + 10000;
        }
        EXPECT_GE(newer, 1750) << "one page holds under a tenth of the rows";
    }
}

// Killed with a -wal and -shm beside the file, then a page of the file damaged: the -wal goes
// aside with it (its commit is read back), and no -shm is left next to either.
TEST_F(PrefsFile, DamagedFileKeepsItsWalAndDropsItsIndex) {
    {
        auto prefs = open();
        for (int i = 0; i < 2000; ++i)
            prefs->set_int(numbered(i), i);
    }
    {
        // The parent closed its store first, so its 2000 rows are in the main file. The child's
        // commit goes to the -wal, and the kill keeps it from being moved into the main file.
        OtherCopy child(dir_, [](Prefs& prefs) {
            prefs.set_int(numbered(0), -5);
            prefs.commit();
        });
        ASSERT_TRUE(child.ready());
        ASSERT_TRUE(child.kill_hard());
    }
    // Checks that the kill left the files this test is about; without them the later checks would
    // prove nothing.
    ASSERT_GT(fs::file_size(store().string() + "-wal"), 0u);
    ASSERT_TRUE(fs::exists(store().string() + "-shm"));
    const std::string bytes = read_bytes(store());
    const std::size_t page = page_size_of(bytes);
    scribble(store(), (bytes.size() / page / 2) * page, 300, 3);

    auto prefs = open();
    ASSERT_TRUE(prefs->recovery());
    const std::string aside = prefs->recovery()->kept_as;
    EXPECT_GT(fs::file_size(aside + "-wal"), 0u);
    // Nothing is lost with the -shm: it is an index that SQLite can rebuild from the -wal.
    EXPECT_FALSE(fs::exists(aside + "-shm"));
    // No copy was ever kept in this test, so all the values come from the damaged file and its
    // -wal.
    EXPECT_FALSE(prefs->recovery()->from_last_good);
    EXPECT_EQ(prefs->get_int(numbered(0)), -5);
    EXPECT_GE(prefs->entries().size(), 1750u);
}

TEST_F(PrefsFile, LastGoodCopyIsAPlainFileOfTheSavedStore) {
    auto prefs = open();
    prefs->set_int("a", 1);
    prefs->keep_last_good_copy(); // unsaved changes: no copy of a half state
    EXPECT_FALSE(fs::exists(store().string() + ".last-good"));
    prefs->commit();
    prefs->keep_last_good_copy();
    const fs::path copy = store().string() + ".last-good";
    ASSERT_TRUE(fs::exists(copy));
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(copy.string() + suffix)) << suffix;
    // A leftover .part file would mean that the copy was not finished and put in its place.
    EXPECT_FALSE(fs::exists(copy.string() + ".part"));
    // Readable on its own, as SQLite's own file, without the store.
    sqlite3* db = nullptr;
    // Opened read-only so that SQLite cannot create a missing file, which the plain sqlite3_open
    // would do.
    ASSERT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'a'", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PrefsFile, ReadOnlyDataFolderIsAWriteError) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    open().reset(); // the file and its lock exist, both writable
    // Takes away the right to create files in the folder while the existing ones stay writable, so
    // the error has to come from the folder and not from the store file.
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const engine::PrefsError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write in data folder"), std::string::npos)
            << e.what();
    }
    // Given back so that TearDown can delete the files in the folder.
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
}

namespace {

using engine::prefs_store::Cell;
using engine::prefs_store::Row;

// The three helpers set the type and the one field that belongs to it; the other fields keep their
// defaults.
Cell text(std::string s) {
    Cell c;
    c.type = Cell::Type::Text;
    c.bytes = std::move(s);
    return c;
}
Cell integer(std::int64_t v) {
    Cell c;
    c.type = Cell::Type::Integer;
    c.integer = v;
    return c;
}
Cell real(double v) {
    Cell c;
    c.type = Cell::Type::Real;
    c.real = v;
    return c;
}

// Fills a store with 600 values (every third a float), commits it and keeps its last good copy.
void fill_with_copy(Prefs& prefs) {
    // No stored value is 0: the smallest int is 398 and the smallest float 141.25, so a lost row,
    // which reads as 0, cannot pass for a good one. The .25 is exact in binary, so the floats can
    // be compared with ==.
    for (int i = 0; i < 600; ++i) {
        if (i % 3)
            prefs.set_int(numbered(i), i * 7 + 391);
        else
            prefs.set_float(numbered(i), static_cast<float>(i) + 141.25f);
    }
    prefs.commit();
    prefs.keep_last_good_copy();
}

// Repeats the formulas of fill_with_copy, so the two must be changed together. A failed ASSERT
// ends this helper, not the test that called it.
void expect_filled(const Prefs& prefs) {
    for (int i = 0; i < 600; ++i) {
        if (i % 3)
            ASSERT_EQ(prefs.get_int(numbered(i)), i * 7 + 391) << numbered(i);
        else
            ASSERT_EQ(prefs.get_float(numbered(i)), static_cast<float>(i) + 141.25f) << numbered(i);
    }
}

} // namespace

// What a row read off a damaged file comes to: a value of another kind is kept only when it
// converts exactly, a text only when the whole of it is the number.
TEST(PrefsRows, ValuesOfTheWrongKindAreKeptOnlyWhenTheyConvertExactly) {
    // An empty want means that the row is recognised but its value cannot be used.
    struct Case {
        const char* kind;
        Cell value;
        std::optional<PrefValue> want;
    };
    // The limits follow from the types: 1e10 and 2^40 exceed an int, and 16777217 is 2^24 + 1,
    // which a float's 24-bit significand rounds to 16777216. Spaces around a number count against
    // it just as letters do.
    const std::vector<Case> cases = {
        {"int", integer(5), PrefValue{Kind::Int, 5, 0}},
        {"int", real(3.0), PrefValue{Kind::Int, 3, 0}},
        {"int", real(-2.0), PrefValue{Kind::Int, -2, 0}},
        {"int", real(3.5), std::nullopt},
        {"int", real(1e10), std::nullopt},
        {"int", integer(std::int64_t{1} << 40), std::nullopt},
        {"int", text("12"), PrefValue{Kind::Int, 12, 0}},
        {"int", text("3.0"), PrefValue{Kind::Int, 3, 0}},
        {"int", text("12abc"), std::nullopt},
        {"int", text(" 12"), std::nullopt},
        {"int", text("12 "), std::nullopt},
        {"int", text(""), std::nullopt},
        {"float", real(2.5), PrefValue{Kind::Float, 0, 2.5f}},
        {"float", integer(7), PrefValue{Kind::Float, 0, 7.0f}},
        {"float", integer(16777217), std::nullopt}, // no float holds it
        {"float", text("2.5"), PrefValue{Kind::Float, 0, 2.5f}},
        {"float", text("2.5x"), std::nullopt},
        {"float", real(1e300), std::nullopt},
        {"float", Cell{}, std::nullopt},
        {"colour", integer(1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value.bytes + " " +
                     std::to_string(c.value.integer) + " " + std::to_string(c.value.real));
        // The null last argument stands for a row that has no checksum.
        const auto row = engine::prefs_store::to_row(text("k"), text(c.kind), c.value, nullptr);
        // A row comes back even when its value is unusable, marked Broken.
        ASSERT_TRUE(row);
        ASSERT_EQ(row->value.has_value(), c.want.has_value());
        if (!c.want) {
            EXPECT_EQ(row->proof, Row::Proof::Broken);
            continue;
        }
        EXPECT_EQ(row->value->kind, c.want->kind);
        EXPECT_EQ(row->value->i, c.want->i);
        EXPECT_EQ(row->value->f, c.want->f);
        EXPECT_EQ(row->proof, Row::Proof::Unproven); // no checksum to show it intact
        const Cell good = integer(engine::prefs_store::row_sum("k", *row->value));
        // Flipping one bit is enough to make the sum certainly wrong.
        const Cell bad = integer(engine::prefs_store::row_sum("k", *row->value) ^ 1);
        EXPECT_EQ(engine::prefs_store::to_row(text("k"), text(c.kind), c.value, &good)->proof,
                  Row::Proof::Intact);
        // The value itself converts as before; the checksum that does not match is what makes the
        // row Broken.
        EXPECT_EQ(engine::prefs_store::to_row(text("k"), text(c.kind), c.value, &bad)->proof,
                  Row::Proof::Broken);
    }
}

// A file cut short by a byte or two still passes SQLite's own check and reads zeros for what is
// gone; its size against the header's page count shows the damage.
TEST_F(PrefsFile, FileCutShortByABitIsDamage) {
    // None of these cuts is a whole page, so the file no longer ends on a page boundary.
    for (const std::uintmax_t cut : {1u, 2u, 100u}) {
        SCOPED_TRACE(cut);
        fs::remove_all(dir_);
        warnings_.clear();
        {
            auto prefs = open();
            fill_with_copy(*prefs);
        }
        // Everything is in the main file, so the cut below takes away real data and no -wal can
        // make up for it.
        ASSERT_FALSE(fs::exists(store().string() + "-wal"));
        fs::resize_file(store(), fs::file_size(store()) - cut);
        auto prefs = open();
        ASSERT_TRUE(prefs->recovery());
        EXPECT_NE(warnings_.at(0).find("where its header says"), std::string::npos)
            << warnings_.at(0);
        // All 600 values must be right, including any that the cut reached, since the copy was
        // made from the same values.
        expect_filled(*prefs);
    }
}

// Scribbles inside the rows pass SQLite's check; each value's checksum shows which ones the
// damage reached, and those come from the last good copy instead.
TEST_F(PrefsFile, ScribbledValuesGiveWayToTheLastGoodCopy) {
    for (const int scribbles : {5, 40}) {
        SCOPED_TRACE(scribbles);
        fs::remove_all(dir_);
        warnings_.clear();
        {
            auto prefs = open();
            fill_with_copy(*prefs);
        }
        const std::string bytes = read_bytes(store());
        const std::size_t page = page_size_of(bytes);
        // The step n * 7919 spreads the noise over the file, and the remainder keeps all 16 bytes
        // inside it: the highest offset is size - 17. With 4096-byte pages n = 0 hits 4096 and n =
        // 1 hits 12015, if the file is long enough.
        for (int n = 0; n < scribbles; ++n) // past page 1, anywhere in the rows
            scribble(store(),
                     page + (static_cast<std::size_t>(n) * 7919 % (bytes.size() - page - 16)), 16,
                     static_cast<std::uint32_t>(n + 1));
        auto prefs = open();
        ASSERT_TRUE(prefs->recovery());
        const engine::PrefsRecovery r = *prefs->recovery();
        expect_filled(*prefs);
        // Shows that the noise did reach stored rows; otherwise the test would pass without the
        // copy being needed.
        EXPECT_GT(r.from_copy, 0u);
        EXPECT_EQ(r.from_copy + r.recovered, r.values);
        EXPECT_NE(warnings_.at(0).find("restored " + std::to_string(r.from_copy) +
                                       " values from its last good copy"),
                  std::string::npos)
            << warnings_.at(0);
    }
}

// A damaged file and no usable copy: the notice does not claim a restore, and counts the rows it
// saw but could not use as lost.
TEST_F(PrefsFile, NoticeCountsWhatCameFromWhere) {
    fs::create_directories(dir_);
    // "a" is usable. "b" is an int row holding 2.5 and "c" a float row holding text that is no
    // number, so one value is recovered and two are lost.
    make_db(store(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO "
                     "prefs VALUES ('a', 'int', 1), ('b', 'int', 2.5), ('c', 'float', 'x');");
    // A folder under the copy's name: recovery has to go on without a copy instead of failing.
    fs::create_directories(store().string() + ".last-good"); // not a copy at all
    auto prefs = open();
    ASSERT_TRUE(prefs->recovery());
    const engine::PrefsRecovery r = *prefs->recovery();
    EXPECT_FALSE(r.from_last_good);
    EXPECT_EQ(r.from_copy, 0u);
    EXPECT_EQ(r.recovered, 1u);
    EXPECT_EQ(r.lost, 2u);
    EXPECT_EQ(warnings_.at(0).find("last good copy"), std::string::npos) << warnings_.at(0);
    EXPECT_NE(warnings_.at(0).find("recovered 1 value from the damaged file, lost 2 values"),
              std::string::npos)
        << warnings_.at(0);
}

// A file written before rows had checksums opens with every value, gains a checksum on every
// row, and opens cleanly afterwards.
TEST_F(PrefsFile, FileWithoutChecksumsGainsThemWithNothingLost) {
    fs::create_directories(dir_);
    // The table has no sum column, yet it is otherwise a sound store and must not be treated as
    // damaged.
    make_db(store(), R"sql(
        CREATE TABLE prefs (
            key TEXT PRIMARY KEY NOT NULL,
            kind TEXT NOT NULL CHECK (kind IN ('int', 'float')),
            value NOT NULL CHECK ((kind = 'int' AND typeof(value) = 'integer') OR
                                  (kind = 'float' AND typeof(value) = 'real'))
        ) WITHOUT ROWID;
        PRAGMA user_version = 1;
        INSERT INTO prefs VALUES ('Monedas_totales', 'float', 1234.5), ('nivel', 'int', 12);)sql");
    {
        auto prefs = open();
        EXPECT_FALSE(prefs->recovery());
        EXPECT_EQ(describe(prefs->entries()), "Monedas_totales=1234.5f nivel=12");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Counts the rows whose sum is an integer; 2 means that both rows have one. The store was
    // closed above, so this reads what is in the file.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE typeof(sum) = 'integer'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // This time the rows carry checksums, so a sum that did not fit its row would be reported as
    // damage.
    auto prefs = open();
    EXPECT_FALSE(prefs->recovery());
    EXPECT_EQ(describe(prefs->entries()), "Monedas_totales=1234.5f nivel=12");
    // warnings_.at(0) is evaluated only when the check fails, so it does not throw on the empty
    // list.
    EXPECT_TRUE(warnings_.empty()) << warnings_.at(0);
}

// Something that is not a file where the copy goes is reported, and no half copy is left.
TEST_F(PrefsFile, FolderWhereTheCopyGoesLeavesNoPartFile) {
    // Makes the data folder as well, since it is the parent of this one.
    fs::create_directories(store().string() + ".last-good");
    auto prefs = open();
    prefs->set_int("a", 1);
    prefs->commit();
    prefs->keep_last_good_copy();
    EXPECT_TRUE(fs::is_directory(store().string() + ".last-good"));
    // Neither the unfinished copy nor SQLite's journal for it may stay behind after the failure.
    EXPECT_FALSE(fs::exists(store().string() + ".last-good.part"));
    EXPECT_FALSE(fs::exists(store().string() + ".last-good.part-journal"));
    // The failed copy is reported once, and the commit before it adds no warning of its own.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("cannot keep a copy"), std::string::npos) << warnings_[0];
}

/*
 * Serves reads from an in-memory map and passes changed keys to the store in batches. Setters and
 * deletions update values_ at once and note the key in pending_; commit() hands both to the store,
 * which upserts a pending key found in the map and deletes one that is not. A full wipe travels as
 * clear_all_, which the store applies before the pending keys. This change state is dropped only
 * after the write returns, so a failed write is repeated whole by a later commit.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

void warn_to_stderr(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Bitwise for floats, so that writing -0 over 0 is a change and nothing ever equals "almost".
bool same(const PrefValue& a, const PrefValue& b) {
    // An int 1 and a float 1.0 differ here, so set() replaces one with the other and the stored
    // kind changes too.
    if (a.kind != b.kind) return false;
    if (a.kind == PrefValue::Kind::Int) return a.i == b.i;
    return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
}

// Keys are arbitrary bytes; a warning must stay one printable line.
std::string printable(std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through, which keeps UTF-8 keys readable. A newline (0x0a)
        // becomes \x0a: high half 0, low half 10, the digit a.
        if (byte < 0x20 || byte == 0x7f) {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

// warn_ is never left empty, so the other methods call it without a check.
Prefs::Prefs(std::unique_ptr<prefs_store::Store> store, Warn warn)
    : store_(std::move(store)), warn_(warn ? std::move(warn) : Warn(warn_to_stderr)) {}

std::unique_ptr<Prefs> Prefs::open(const std::filesystem::path& data_dir, Warn warn) {
    auto opened = prefs_store::Store::open(data_dir);
    std::unique_ptr<Prefs> prefs(new Prefs(std::move(opened.store), std::move(warn)));
    prefs->values_ = std::move(opened.values);
    prefs->recovery_note_ = std::move(opened.recovery_note);
    prefs->recovery_ = std::move(opened.recovery);
    if (prefs->recovery_note_) prefs->warn_(*prefs->recovery_note_);
    return prefs;
}

std::unique_ptr<Prefs> Prefs::in_memory(Warn warn) {
    return std::unique_ptr<Prefs>(new Prefs(nullptr, std::move(warn)));
}

Prefs::~Prefs() {
    try {
        commit();
        // commit() swallows a failed write, so dirty() is what reveals it here. This warning comes
        // even if the failure was already reported, because no retry follows.
        if (store_ && dirty())
            warn_("preferences changed since the last save could not be written to " +
                  store_->file_name() + " and are lost");
    } catch (...) {
        // A throwing warn must not escape a destructor.
    }
}

int Prefs::get_int(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.kind == PrefValue::Kind::Int ? it->second.i : 0;
}

float Prefs::get_float(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.kind == PrefValue::Kind::Float ? it->second.f : 0.0f;
}

bool Prefs::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), value).first;
    } else {
        if (same(it->second, value)) return; // games rewrite unchanged values every frame
        it->second = value;
    }
    // A key set to 1, 2 and 3 between commits is held once and saved once, as 3.
    pending_.insert(it->first);
}

void Prefs::set_int(std::string_view key, int v) {
    set(key, PrefValue{PrefValue::Kind::Int, v, 0});
}

// SQLite turns a NaN into NULL, so it could never be read back.
void Prefs::set_float(std::string_view key, float v) {
    if (std::isnan(v)) {
        warn_("preference \"" + printable(key) + "\" not changed: NaN cannot be stored");
        return;
    }
    set(key, PrefValue{PrefValue::Kind::Float, 0, v});
}

void Prefs::delete_key(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    // Must come before the erase, which destroys the string that it->first refers to.
    pending_.insert(it->first);
    values_.erase(it);
}

// Deletions of keys already gone stay pending when there is nothing left to clear.
void Prefs::delete_all() {
    if (values_.empty()) return;
    values_.clear();
    // The wipe covers these keys. Setting b afterwards leaves pending_ as {b}, so the store
    // deletes every row and then inserts b.
    pending_.clear();
    clear_all_ = true;
}

bool Prefs::dirty() const {
    return clear_all_ || !pending_.empty();
}

void Prefs::commit() {
    if (!dirty()) return;
    if (store_) {
        try {
            store_->write(values_, pending_, clear_all_);
        } catch (const std::exception& error) {
            // Called every frame: say it once, keep everything pending and retry next time.
            if (!commit_failing_)
                warn_("cannot save preferences to " + store_->file_name() +
                      " (changes kept, will retry): " + error.what());
            commit_failing_ = true;
            return;
        }
        if (commit_failing_) warn_("preferences saved to " + store_->file_name() + " again");
        commit_failing_ = false;
    }
    // Reached only after a successful write, or with no store, and before pending_ is emptied,
    // since the record is built from it.
    if (recording_) {
        PrefsCommit& c = commits_.emplace_back();
        c.cleared = clear_all_;
        for (const std::string& key : pending_) {
            const auto it = values_.find(key);
            c.changes.emplace(key, it == values_.end() ? std::nullopt
                                                       : std::optional<PrefValue>(it->second));
        }
    }
    pending_.clear();
    clear_all_ = false;
}

bool Prefs::take_unsaved_notice() {
    // unsaved_told_ is never reset, so a second run of failures after a recovery gives no new
    // notice.
    if (!commit_failing_ || unsaved_told_) return false;
    unsaved_told_ = true;
    return true;
}

std::optional<PrefsRecovery> Prefs::take_recovery_notice() {
    if (recovery_told_) return std::nullopt;
    recovery_told_ = true;
    return recovery_;
}

void Prefs::keep_last_good_copy() {
    constexpr auto kEvery = std::chrono::minutes(1);
    const auto now = std::chrono::steady_clock::now();
    // Skipped calls leave last_copy_ alone: after a copy at 0 s, a call at 59 s does nothing and
    // one at 60 s copies.
    if (!store_ || dirty() || (last_copy_ && now - *last_copy_ < kEvery)) return;
    last_copy_ = now; // a failing copy is not retried at every scene either
    try {
        store_->keep_last_good();
    } catch (const std::exception& error) {
        if (!copy_failing_)
            warn_("cannot keep a copy of the preferences beside " + store_->file_name() + ": " +
                  error.what());
        copy_failing_ = true;
        return;
    }
    // A success rearms the warning for the next failure.
    copy_failing_ = false;
}

std::vector<std::pair<std::string, PrefValue>> Prefs::entries() const {
    // Includes changes not yet committed.
    return {values_.begin(), values_.end()};
}

} // namespace engine

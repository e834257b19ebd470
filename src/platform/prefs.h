#pragma once
// The preference store: integers and strings by key. Writes are visible at once
// and reach the backend together, once per frame, so a frame's writes land whole or not at all.
// A frame never waits on the backend: a busy or failing store keeps the writes in memory and is
// tried again on later frames, less and less often.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace spdlog {
class logger;
}

namespace tarvenia {

// Integers are 32-bit; a 64-bit value is kept only where it does not fit 32 bits, so a value
// that fits is stored and read exactly as a 32-bit one.
using PrefValue = std::variant<std::int32_t, std::string, std::int64_t>;

struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;  // empty: the key is deleted
};

// How long a commit may wait for another process's lock: never during play, briefly at quit.
enum class CommitWait { Never, Briefly };

struct CommitOutcome {
    // False when nothing was written: the store is locked, full or failing; try again later.
    bool written = false;
    std::string why;
    // Keys whose value the store refused; every other change of the batch was written.
    std::vector<std::string> refused;
    explicit operator bool() const { return written && refused.empty(); }
};

// Where the values live between runs.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::map<std::string, PrefValue> loadAll() = 0;
    // Applies every change in one transaction.
    virtual CommitOutcome commit(const std::vector<PrefChange>& changes, CommitWait wait) = 0;
};

class Prefs {
public:
    // `log`, when given, hears about a store that cannot save and about values of the wrong type.
    explicit Prefs(std::unique_ptr<PrefsBackend> backend, spdlog::logger* log = nullptr);
    // A store with no backend keeps values for this process only.
    Prefs();

    // A string (or a number beyond 32 bits) found where an integer is expected gives the
    // fallback, with one warning per key.
    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
    // Any stored integer, 32-bit or not.
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;
    void setInt(const std::string& key, std::int32_t value);
    void setInt64(const std::string& key, std::int64_t value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Once a frame: sends the pending writes in one transaction, unless a failing store is resting.
    void commit();
    // At quit: one last try, waiting briefly for a lock. False when anything stays unsaved.
    bool flush();
    bool hasPending() const { return !pending_.empty(); }
    // Pending keys and keys the store refused: what is lost if the program ends now.
    std::set<std::string> unsavedKeys() const;
    const std::map<std::string, PrefValue>& values() const { return values_; }

private:
    void record(const std::string& key, const PrefValue& stored);
    // Once per key: the stored value is not an integer of the asked-for width.
    void warnMistyped(const std::string& key, const PrefValue& found, std::int64_t fallback) const;
    void send(CommitWait wait);
    void keepForRetry(const std::string& why);
    void noteRefused(const std::vector<std::string>& keys, const std::string& why);

    std::unique_ptr<PrefsBackend> backend_;
    spdlog::logger* log_ = nullptr;
    std::map<std::string, PrefValue> values_;
    std::vector<PrefChange> pending_;
    std::set<std::string> refused_;
    mutable std::set<std::string> mistypedWarned_;
    int framesToRest_ = 0;  // frames left before the next try
    int restLength_ = 0;    // grows after each failed try
    bool unavailable_ = false;
};

}  // namespace tarvenia

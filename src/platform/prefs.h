#pragma once
// The preference store: 32-bit integers and strings by key. Writes are visible at once
// and reach the backend together, once per frame, so a frame's writes land whole or not at all.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvenia {

using PrefValue = std::variant<std::int32_t, std::string>;

struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;  // empty: the key is deleted
};

// Where the values live between runs.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::map<std::string, PrefValue> loadAll() = 0;
    // Applies every change in one transaction; returns false (and logs) when it failed.
    virtual bool commit(const std::vector<PrefChange>& changes) = 0;
};

class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsBackend> backend);
    // A store with no backend keeps values for this process only.
    Prefs();

    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;
    void setInt(const std::string& key, std::int32_t value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Sends the pending writes to the backend in one transaction.
    void commit();
    bool hasPending() const { return !pending_.empty(); }
    const std::map<std::string, PrefValue>& values() const { return values_; }

private:
    void record(const std::string& key, const PrefValue& stored);

    std::unique_ptr<PrefsBackend> backend_;
    std::map<std::string, PrefValue> values_;
    std::vector<PrefChange> pending_;
};

}  // namespace tarvenia

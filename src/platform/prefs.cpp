#include "platform/prefs.h"

namespace tarvenia {

Prefs::Prefs() = default;

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
    if (backend_) values_ = backend_->loadAll();
}

std::int32_t Prefs::getInt(const std::string& key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool Prefs::has(const std::string& key) const { return values_.count(key) != 0; }

// The value goes straight into the map and the change keeps a copy: building a fresh variant and
// moving it into an optional makes g++ 12 see a string read before it is set.
void Prefs::setInt(const std::string& key, std::int32_t value) { record(key, values_[key] = value); }

void Prefs::setString(const std::string& key, const std::string& value) { record(key, values_[key] = value); }

void Prefs::remove(const std::string& key) {
    values_.erase(key);
    pending_.push_back({key, std::nullopt});
}

void Prefs::record(const std::string& key, const PrefValue& stored) { pending_.push_back({key, stored}); }

void Prefs::commit() {
    if (pending_.empty()) return;
    // A failed commit keeps its changes so that the next frame tries them again.
    if (backend_ && !backend_->commit(pending_)) return;
    pending_.clear();
}

}  // namespace tarvenia

#include "platform/prefs.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace tarvenia {

namespace {
// Frames between tries of a failing store: doubling from one up to about a second.
constexpr int kFirstRestFrames = 1;
constexpr int kLongestRestFrames = 64;
// How much of a mistyped value a warning quotes.
constexpr std::size_t kQuotedValueLength = 40;

std::string excerpt(const std::string& text) {
    if (text.size() <= kQuotedValueLength) return text;
    return text.substr(0, kQuotedValueLength) + "...";
}

// The last change of each key, in the order of those last changes: the same end state in fewer rows.
std::vector<PrefChange> lastChangePerKey(std::vector<PrefChange> changes) {
    std::vector<PrefChange> kept;
    std::set<std::string> seen;
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (seen.insert(it->key).second) kept.push_back(std::move(*it));
    std::reverse(kept.begin(), kept.end());
    return kept;
}

bool fits32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

Prefs::Prefs() = default;

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend, spdlog::logger* log) : backend_(std::move(backend)), log_(log) {
    if (backend_) values_ = backend_->loadAll();
}

std::int32_t Prefs::getInt(const std::string& key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    warnMistyped(key, it->second, fallback);
    return fallback;
}

std::int64_t Prefs::getInt64(const std::string& key, std::int64_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    warnMistyped(key, it->second, fallback);
    return fallback;
}

void Prefs::warnMistyped(const std::string& key, const PrefValue& found, std::int64_t fallback) const {
    if (!log_ || !mistypedWarned_.insert(key).second) return;
    if (auto* text = std::get_if<std::string>(&found))
        log_->warn("preference \"{}\" holds the string \"{}\" where a whole number is expected; using {}", key,
                   excerpt(*text), fallback);
    else
        log_->warn("preference \"{}\" holds {}, which does not fit 32 bits; using {}", key,
                   std::get<std::int64_t>(found), fallback);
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

void Prefs::setInt64(const std::string& key, std::int64_t value) {
    if (fits32Bits(value))
        setInt(key, static_cast<std::int32_t>(value));
    else
        record(key, values_[key] = value);
}

void Prefs::setString(const std::string& key, const std::string& value) { record(key, values_[key] = value); }

void Prefs::remove(const std::string& key) {
    values_.erase(key);
    pending_.push_back({key, std::nullopt});
}

void Prefs::record(const std::string& key, const PrefValue& stored) { pending_.push_back({key, stored}); }

void Prefs::commit() {
    if (pending_.empty()) return;
    if (framesToRest_ > 0) {
        --framesToRest_;
        return;
    }
    send(CommitWait::Never);
}

bool Prefs::flush() {
    if (!pending_.empty()) send(CommitWait::Briefly);
    return pending_.empty() && refused_.empty();
}

std::set<std::string> Prefs::unsavedKeys() const {
    std::set<std::string> keys = refused_;
    for (const PrefChange& change : pending_) keys.insert(change.key);
    return keys;
}

void Prefs::send(CommitWait wait) {
    if (!backend_) {
        pending_.clear();
        return;
    }
    CommitOutcome outcome = backend_->commit(pending_, wait);
    if (!outcome.written) {
        keepForRetry(outcome.why);
        return;
    }
    if (unavailable_ && log_) log_->info("the preference store saves again ({} changes kept meanwhile)", pending_.size());
    unavailable_ = false;
    framesToRest_ = restLength_ = 0;
    noteRefused(outcome.refused, outcome.why);
    pending_.clear();
}

// The changes stay, merged per key, and the store rests a little longer after each failure.
void Prefs::keepForRetry(const std::string& why) {
    pending_ = lastChangePerKey(std::move(pending_));
    restLength_ = std::clamp(restLength_ * 2, kFirstRestFrames, kLongestRestFrames);
    framesToRest_ = restLength_;
    if (!unavailable_ && log_)
        log_->warn("the preference store cannot save now ({}); keeping {} changes in memory and trying again", why,
                   pending_.size());
    unavailable_ = true;
}

// A key written since its refusal is saved now, unless it was refused again (warned about only once).
void Prefs::noteRefused(const std::vector<std::string>& keys, const std::string& why) {
    for (const PrefChange& change : pending_)
        if (std::find(keys.begin(), keys.end(), change.key) == keys.end()) refused_.erase(change.key);
    for (const std::string& key : keys)
        if (refused_.insert(key).second && log_)
            log_->warn("the preference store refused the value of \"{}\" ({}); it is kept for this run only", key,
                       why);
}

}  // namespace tarvenia

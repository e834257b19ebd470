/*
 * Stands in for the ad, consent and push services by writing each request to the log and invoking
 * callbacks before the call returns. The consent path reports a successful update but neither
 * requires nor offers a form, so loading or showing one yields an error text. Push keeps one piece
 * of state, the granted flag, which is separate from whether initialize accepted the identifier.
 */
#include "platform/headless/logging_services.h"
#include "platform/log_text.h"

#include <cctype>

namespace tarvenia {

void LoggingAds::initialize() { log_.info("Ads: initialise"); }
void LoggingAds::showBanner(BannerPosition position) {
    log_.info("Ads: show banner at the {}", position == BannerPosition::Top ? "top" : "bottom");
}
void LoggingAds::hideBanner() { log_.info("Ads: hide banner"); }
void LoggingAds::showInterstitial() { log_.info("Ads: show interstitial"); }
void LoggingAds::showRewardedVideo(std::function<void(bool)> done) {
    log_.info("Ads: show rewarded video");
    if (done) done(true);
}
void LoggingAds::setConsent(bool personalised) {
    log_.info("Ads: consent {}", personalised ? "personalised" : "non-personalised");
}

void LoggingConsent::requestInfoUpdate(bool underAge, std::function<void(ConsentError)> done) {
    log_.info("Consent: information update (under age of consent: {})", underAge);
    // An empty error means success.
    if (done) done(std::nullopt);
}
bool LoggingConsent::isFormAvailable() const { return false; }
void LoggingConsent::loadForm(std::function<void(ConsentError)> done) {
    log_.info("Consent: load form");
    if (done) done(std::string("no consent form on this platform"));
}
bool LoggingConsent::isConsentRequired() const { return false; }
void LoggingConsent::showForm(std::function<void(ConsentError)> dismissed) {
    log_.info("Consent: show form");
    if (dismissed) dismissed(std::string("no consent form on this platform"));
}

// Walks the groups with one running position: 32 digits and 4 hyphens bring it to 36. The bounds
// tests come before each read, so short or empty text fails.
bool isPushIdentifier(const std::string& text) {
    static constexpr int kGroups[] = {8, 4, 4, 4, 12};
    std::size_t pos = 0;
    for (int g = 0; g < 5; ++g) {
        if (g > 0) {
            if (pos >= text.size() || text[pos] != '-') return false;
            ++pos;
        }
        // The cast matters because isxdigit is undefined for negative char values.
        for (int i = 0; i < kGroups[g]; ++i, ++pos)
            if (pos >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[pos]))) return false;
    }
    // Rejects text that continues after the last group.
    return pos == text.size();
}

bool LoggingPush::initialize(const std::string& appIdentifier) {
    if (!isPushIdentifier(appIdentifier)) {
        log_.warn("Push: {} is not an 8-4-4-4-12 hexadecimal identifier; notifications stay off",
                  quotedForLog(appIdentifier));
        return false;
    }
    log_.info("Push: initialise");
    return true;
}
bool LoggingPush::hasPermission(const std::string&) const { return granted_; }
void LoggingPush::requestPermission(const std::string& permission) {
    log_.info("Push: request permission {}", permission);
    // One flag serves all names: after a request for any permission, hasPermission answers true
    // for every other one too.
    granted_ = true;
}

}  // namespace tarvenia

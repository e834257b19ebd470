#pragma once
// Ad, consent and push layers for runs without a window: every call is logged and
// answered at once (a rewarded video counts as watched to the end).
#include <spdlog/logger.h>

#include "platform/services.h"

namespace tarvenia {

class LoggingAds : public Ads {
public:
    explicit LoggingAds(spdlog::logger& log) : log_(log) {}
    void initialize() override;
    void showBanner(BannerPosition position) override;
    void hideBanner() override;
    void showInterstitial() override;
    void showRewardedVideo(std::function<void(bool)> done) override;
    void setConsent(bool personalised) override;

private:
    spdlog::logger& log_;
};

class LoggingConsent : public Consent {
public:
    explicit LoggingConsent(spdlog::logger& log) : log_(log) {}
    void requestInfoUpdate(bool underAgeOfConsent, std::function<void(ConsentError)> done) override;
    bool isFormAvailable() const override;
    void loadForm(std::function<void(ConsentError)> done) override;
    bool isConsentRequired() const override;
    void showForm(std::function<void(ConsentError)> dismissed) override;

private:
    spdlog::logger& log_;
};

class LoggingPush : public Push {
public:
    explicit LoggingPush(spdlog::logger& log) : log_(log) {}
    bool initialize(const std::string& appIdentifier) override;
    bool hasPermission(const std::string& permission) const override;
    void requestPermission(const std::string& permission) override;

private:
    spdlog::logger& log_;
    bool granted_ = false;
};

// True for a 36-character identifier of the 8-4-4-4-12 hexadecimal form.
bool isPushIdentifier(const std::string& text);

}  // namespace tarvenia

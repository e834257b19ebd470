#pragma once
// Stand-ins for the outside layers that remember every call, for tests to assert on.
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/services.h"
#include "support/screen_record.h"

namespace tarvenia {

class RecordingAds : public Ads {
public:
    std::vector<std::string> calls;
    bool rewardedVideoCompletes = true;
    ScreenRecord* record = nullptr;  // hears of every interstitial, when set

    void initialize() override { calls.push_back("initialize"); }
    void showBanner(BannerPosition p) override {
        calls.push_back(p == BannerPosition::Top ? "showBanner top" : "showBanner bottom");
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void showInterstitial() override {
        calls.push_back("showInterstitial");
        if (record) record->interstitial();
    }
    // As a network does, a video watched to the end raises the reward event after its callback.
    void showRewardedVideo(std::function<void(bool)> done) override {
        calls.push_back("showRewardedVideo");
        if (done) done(rewardedVideoCompletes);
        if (rewardedVideoCompletes) rewardEarned();
    }
    void setConsent(bool personalised) override {
        calls.push_back(personalised ? "setConsent true" : "setConsent false");
    }
    // Raises the reward event, as a network does when the player has earned a reward.
    void earnReward() const { rewardEarned(); }
};

class RecordingConsent : public Consent {
public:
    std::vector<std::string> calls;
    ConsentError updateResult;
    bool formAvailable = false;
    bool consentRequired = false;

    void requestInfoUpdate(bool underAge, std::function<void(ConsentError)> done) override {
        calls.push_back(underAge ? "requestInfoUpdate underAge" : "requestInfoUpdate");
        if (done) done(updateResult);
    }
    bool isFormAvailable() const override { return formAvailable; }
    void loadForm(std::function<void(ConsentError)> done) override {
        calls.push_back("loadForm");
        if (done) done(std::nullopt);
    }
    bool isConsentRequired() const override { return consentRequired; }
    void showForm(std::function<void(ConsentError)> dismissed) override {
        calls.push_back("showForm");
        if (dismissed) dismissed(std::nullopt);
    }
};

class RecordingPush : public Push {
public:
    std::vector<std::string> calls;
    bool granted = false;

    bool initialize(const std::string& id) override {
        calls.push_back("initialize " + id);
        return true;
    }
    bool hasPermission(const std::string&) const override { return granted; }
    void requestPermission(const std::string& permission) override { calls.push_back("requestPermission " + permission); }
};

// A window that only remembers what it was asked: frames drawn, the pace, full screen.
class RecordingDisplay : public Display {
public:
    int draws = 0;
    std::vector<int> frameRates;
    bool shownFullScreen = false;
    void draw(const Scene&, const PictureLibrary&) override { ++draws; }
    bool saveScreenshot(const std::string&) override { return true; }
    void setTargetFrameRate(int framesPerSecond) override { frameRates.push_back(framesPerSecond); }
    void setFullScreen(bool fullScreen) override { shownFullScreen = fullScreen; }
    bool fullScreen() const override { return shownFullScreen; }
};

class RecordingShell : public Shell {
public:
    std::vector<std::string> opened;
    bool refuses = false;  // as a desktop with no browser to hand the address to
    ScreenRecord* record = nullptr;  // hears of every address handed over, when set
    bool openUrl(const std::string& url) override {
        if (record) record->pageOpened(url, !refuses);
        if (refuses) return false;
        opened.push_back(url);
        return true;
    }
};

}  // namespace tarvenia

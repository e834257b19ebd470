#pragma once
// The advertising layer on the desktop: no ad network, but what a player would see of one,
// drawn in front of whichever scene is on show: a banner strip at the top or the bottom, an
// interstitial house ad whose close button appears after a short delay, and a rewarded video
// shown as a countdown with a skip button. The delays run on real time, so they go on while
// the game is paused. Every call is logged.
//
// With ads turned off (`visible` false) nothing is drawn: an interstitial is over at once and
// a rewarded video counts as watched to the end, so no reward is out of the player's reach.
// A video watched to the end also raises the reward event, after its own callback.
// Only one full-screen ad is on show at a time; a rewarded video asked for meanwhile is
// answered "not completed" at once.
#include <functional>
#include <optional>
#include <string>

#include <spdlog/logger.h>

#include "platform/desktop/screen_overlay.h"
#include "platform/services.h"

namespace tarvenia {

class Game;

class DesktopAds : public Ads {
public:
    DesktopAds(spdlog::logger& log, bool visible);
    // Drawing needs the game; calls made before it is attached are logged and answered as
    // with ads turned off.
    void attach(Game& game);

    void initialize() override;
    void showBanner(BannerPosition position) override;
    void hideBanner() override;
    void showInterstitial() override;
    void showRewardedVideo(std::function<void(bool completed)> done) override;
    void setConsent(bool personalised) override;
    // Counts the full-screen ad's time and brings what is on show into a newly loaded scene.
    void advance(double seconds) override;

private:
    enum class FullScreen { None, Interstitial, RewardedVideo };
    struct Views {
        GameObject* banner = nullptr;
        GameObject* fullScreen = nullptr;
        GameObject* closeButton = nullptr;
        GameObject* countdown = nullptr;
    };

    bool drawing() const { return visible_ && game_; }
    bool somethingOnShow() const { return banner_ || fullScreen_ != FullScreen::None; }
    bool ensureLayer();
    void rebuild();
    void removeView(GameObject*& view);
    void addBannerView();
    void addInterstitialView();
    void addRewardedVideoView();
    void addCloseButton();
    void updateCountdown();
    void advanceFullScreen();
    void closeInterstitial();
    void finishRewardedVideo(bool completed);
    void answerVideo(const std::function<void(bool)>& done, bool completed) const;
    void endFullScreen();
    std::string unitNote(const char* what, const char* settingName) const;

    spdlog::logger& log_;
    bool visible_;
    Game* game_ = nullptr;
    ScreenOverlay overlay_;
    Views views_;
    std::optional<BannerPosition> banner_;
    FullScreen fullScreen_ = FullScreen::None;
    double fullScreenSeconds_ = 0;
    std::function<void(bool)> videoDone_;
};

}  // namespace tarvenia

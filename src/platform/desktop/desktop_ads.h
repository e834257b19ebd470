#pragma once
// The advertising layer on the desktop. No ad network stands behind it, so by default it
// answers as a network with nothing to show: no banner and no interstitial, each request
// logged at debug level. A rewarded video is a short card with a countdown that the player
// watches to its end or closes, so that what the game gates on a video stays in reach. With
// the setting "ads.stand-ins" at "on" it also draws what a player would see of a network: a
// banner strip at the top or the bottom and an interstitial house ad whose close mark appears
// after a short delay. Everything is drawn in front of whichever scene is on show; the delays
// run on real time, so they go on while the game is paused. Every call is logged.
//
// A full-screen ad on show takes its own clicks and the back key (Escape): the back key closes
// an interstitial once its close mark shows, and closes a rewarded video unwatched.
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
    void takeInput(InputState& input) override;

private:
    enum class FullScreen { None, Interstitial, RewardedVideo };
    struct Views {
        GameObject* banner = nullptr;
        GameObject* fullScreen = nullptr;
        GameObject* closeButton = nullptr;
        GameObject* countdown = nullptr;
    };

    bool drawing() const { return visible_ && game_; }
    // True when banners and interstitials are answered as a network with nothing to show.
    bool nothingToShow() const;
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
    mutable std::string reportedStandIns_;  // the unknown value already warned about
};

}  // namespace tarvenia

/*
 * Keeps what is on show (banner_, fullScreen_ and its elapsed seconds) apart from the objects that
 * draw it (views_), so the drawing can be made again from that state at any time. The show calls
 * set the state first, then add their view to a standing layer or have the whole layer built.
 * After that advance() counts the time, rebuilds a layer that is gone and moves the ad on to its
 * close button or its end. Both kinds of full-screen ad end in endFullScreen(), which makes room
 * for the next one.
 */
#include "platform/desktop/desktop_ads.h"

#include <cmath>

#include "platform/desktop/settings_defaults.h"
#include "platform/behaviour.h"
#include "platform/game.h"
#include "platform/log_text.h"
#include "platform/scene.h"
#include "platform/ui/screen_controller.h"

namespace tarvenia {

namespace {
constexpr double kCloseButtonDelaySeconds = 1.5;
// FullScreenAdLayer finds the button by this name, so addCloseButton() has to use the same one.
constexpr const char* kCloseButtonName = "AdCloseButton";
constexpr const char* kStandInsOn = "on";
constexpr const char* kStandInsOff = "off";
constexpr double kRewardedVideoSeconds = 5.0;
// Behind the consent form's layer, in front of everything in the scene.
constexpr float kLayerDepthFactor = 2.0f;

// Logical pixels from the screen centre, y up; the screen is 1280 × 720.
constexpr float kHalfScreenWidth = 640;
constexpr float kHalfScreenHeight = 360;
constexpr Vec2 kScreenSize{2 * kHalfScreenWidth, 2 * kHalfScreenHeight};
constexpr Vec2 kBannerSize{728, 90};  // the standard leaderboard banner
constexpr Vec2 kHouseCardSize{820, 440};
constexpr Vec2 kCloseButtonSize{64, 64};
constexpr Vec2 kSkipButtonSize{200, 70};
// This gives (-540, 330), near the top left corner.
constexpr Vec2 kAdTagCentre{-kHalfScreenWidth + 100, kHalfScreenHeight - 30};

// Nearer parts have larger lifts: the full-screen ads cover the banner.
constexpr float kBannerLift = 0;
// The full-screen lifts start well above the banner's 0 and its labels' 1, so no banner part comes
// through.
constexpr float kBackdropLift = 10;
constexpr float kCardLift = 11;
constexpr float kContentLift = 12;
constexpr float kButtonLift = 13;

const Color kBannerColour = Color::rgb(245, 245, 240);
const Color kBannerText = Color::rgb(30, 40, 35);
const Color kTagText = Color::rgb(130, 135, 130);
const Color kInterstitialBackdrop = Color::rgb(14, 38, 26);
const Color kHouseCard = Color::rgb(34, 120, 60);
const Color kRewardedBackdrop = Color::rgb(12, 16, 28);
const Color kLightText = Color::rgb(240, 245, 240);
const Color kButtonColour = Color::rgb(240, 240, 236);
const Color kButtonText = Color::rgb(25, 30, 28);

// Rounded up, so the count starts at 5 and still reads 1 after 4.2 seconds, when 0.8 are left.
int secondsLeft(double elapsed) { return int(std::ceil(kRewardedVideoSeconds - elapsed)); }
// What a full-screen ad tells the built-in player: it covers the screen, and its close mark,
// once it shows, is the way on; a rewarded video is watched to its end.
class FullScreenAdLayer : public Behaviour, public ScreenController {
public:
    std::vector<std::string> tapButtonNames() const override { return {kCloseButtonName}; }
    // There is no way on until the close button exists and is active. A rewarded video never gets
    // that button, so it offers none for its whole length.
    std::optional<std::string> mainPath() const override {
        const GameObject* close = scene().find(kCloseButtonName);
        if (close && close->activeInHierarchy()) return std::string(kCloseButtonName);
        return std::nullopt;
    }
    bool coversScreen() const override { return true; }
};
}  // namespace

DesktopAds::DesktopAds(spdlog::logger& log, bool visible)
    : log_(log), visible_(visible), overlay_("AdLayer", kLayerDepthFactor) {}

void DesktopAds::attach(Game& game) { game_ = &game; }

// The note brings its own leading space, as in " (unit abc)", so a log line without a note ends
// cleanly. Without a game there are no settings to read and the note is empty.
std::string DesktopAds::unitNote(const char* what, const char* settingName) const {
    std::string value = game_ ? game_->settings().get(settingName) : std::string();
    return value.empty() ? std::string() : " (" + std::string(what) + " " + value + ")";
}

void DesktopAds::initialize() { log_.info("Ads: initialise{}", unitNote("application", setting::kAdsAppId)); }

void DesktopAds::setConsent(bool personalised) {
    log_.info("Ads: consent {}", personalised ? "personalised" : "non-personalised");
}

// A layer that draws nothing answers alike whatever the setting says.
bool DesktopAds::nothingToShow() const {
    // This also guards the next line, since drawing() is false while game_ is null. The callers
    // then go on to their own handling of ads that are not drawn.
    if (!drawing()) return false;
    const std::string standIns = game_->settings().get(setting::kAdStandIns);
    if (standIns == kStandInsOn) return false;
    // Remembering the value keeps the warning to one for a run of requests; a different unknown
    // value is reported again.
    if (standIns != kStandInsOff && standIns != reportedStandIns_) {
        log_.warn("Ads: unknown {} {} (on or off); answering as \"off\"", setting::kAdStandIns, quotedForLog(standIns));
        reportedStandIns_ = standIns;
    }
    return true;
}

void DesktopAds::showBanner(BannerPosition position) {
    const char* edge = position == BannerPosition::Top ? "top" : "bottom";
    if (nothingToShow()) {
        log_.debug("Ads: no banner to show at the {}: no ad network on the desktop", edge);
        return;
    }
    log_.info("Ads: show banner at the {}{}", edge, unitNote("unit", setting::kBannerUnit));
    // Set before the layer is touched, because rebuild() draws the banner from this field.
    banner_ = position;
    // A newly built layer already contains the banner, so adding it here as well would draw it
    // twice.
    if (!overlay_.isBuilt()) {
        ensureLayer();
        return;
    }
    // A banner already up is replaced, so a second call with the other edge moves it.
    removeView(views_.banner);
    addBannerView();
}

void DesktopAds::hideBanner() {
    log_.log(banner_ ? spdlog::level::info : spdlog::level::debug, "Ads: hide banner");
    banner_.reset();
    removeView(views_.banner);
    // The layer is shared, so it stays while a full-screen ad still needs it.
    if (!somethingOnShow()) overlay_.clear();
}

void DesktopAds::showInterstitial() {
    if (nothingToShow()) {
        log_.debug("Ads: no interstitial to show: no ad network on the desktop");
        return;
    }
    log_.info("Ads: show interstitial{}", unitNote("unit", setting::kInterstitialUnit));
    // Checked before the state is set, so a refused request leaves the running ad's clock alone.
    if (fullScreen_ != FullScreen::None) {
        log_.info("Ads: interstitial not shown: a full-screen ad is already on show");
        return;
    }
    if (!drawing()) {
        log_.info("Ads: interstitial closed at once: ads are not drawn");
        return;
    }
    fullScreen_ = FullScreen::Interstitial;
    fullScreenSeconds_ = 0;
    // The layer may already stand because of a banner; then just this view is added. Otherwise
    // rebuild() adds it from fullScreen_.
    if (overlay_.isBuilt())
        addInterstitialView();
    else
        ensureLayer();
}

void DesktopAds::showRewardedVideo(std::function<void(bool)> done) {
    log_.info("Ads: show rewarded video{}", unitNote("unit", setting::kRewardedUnit));
    if (fullScreen_ != FullScreen::None) {
        log_.info("Ads: rewarded video not shown: a full-screen ad is already on show");
        // The refused caller gets its answer now; videoDone_ still belongs to the video on show,
        // if there is one.
        if (done) done(false);
        return;
    }
    if (!drawing()) {
        log_.info("Ads: rewarded video counted as watched: ads are not drawn");
        // The callback runs before this method returns, so the caller must be ready for it by
        // then.
        answerVideo(done, true);
        return;
    }
    fullScreen_ = FullScreen::RewardedVideo;
    fullScreenSeconds_ = 0;
    videoDone_ = std::move(done);
    if (overlay_.isBuilt())
        addRewardedVideoView();
    else
        ensureLayer();
}

void DesktopAds::advance(double seconds) {
    // Time counts even while there is no scene to draw in: after 3 such seconds a video comes up
    // with 2 left. Its end waits for a scene too, because the next line returns first.
    if (fullScreen_ != FullScreen::None) fullScreenSeconds_ += seconds;
    if (!somethingOnShow() || !ensureLayer()) return;
    overlay_.follow();
    advanceFullScreen();
}

void DesktopAds::advanceFullScreen() {
    // The null check adds the button once, not again at each call after the delay.
    if (fullScreen_ == FullScreen::Interstitial && !views_.closeButton &&
        fullScreenSeconds_ >= kCloseButtonDelaySeconds)
        addCloseButton();
    if (fullScreen_ != FullScreen::RewardedVideo) return;
    // The end is tested before the countdown is written, so the text is not set to 0 here.
    if (fullScreenSeconds_ >= kRewardedVideoSeconds)
        finishRewardedVideo(true);
    else
        updateCountdown();
}

// The back key is the full-screen ad's while it is on show, also before its close mark shows.
void DesktopAds::takeInput(InputState& input) {
    const KeyCode back{Key::Escape, 0};
    if (fullScreen_ == FullScreen::None || !input.keyDown(back)) return;
    // Taken before it is decided what the key does, so in an interstitial's first 1.5 seconds it
    // is used up without effect and does not reach the screen behind.
    input.takeKey(back);
    if (fullScreen_ == FullScreen::RewardedVideo)
        finishRewardedVideo(false);
    else if (views_.closeButton)
        closeInterstitial();
}

// The layer lives in the active scene; after a scene change it is built again from what is on show.
bool DesktopAds::ensureLayer() {
    if (!drawing() || !game_->scene()) return false;
    if (!overlay_.isBuilt()) rebuild();
    return true;
}

void DesktopAds::rebuild() {
    // These pointers belong to the previous layer, whose objects may have gone with their scene.
    // They are dropped without being followed.
    views_ = {};
    overlay_.build(*game_->scene());
    if (banner_) addBannerView();
    if (fullScreen_ == FullScreen::Interstitial) addInterstitialView();
    if (fullScreen_ == FullScreen::RewardedVideo) addRewardedVideoView();
}

// The pointer is taken by reference so that it ends up null in views_ in either case. The object
// itself is touched only while the layer stands.
void DesktopAds::removeView(GameObject*& view) {
    if (view && overlay_.isBuilt()) ScreenOverlay::remove(*view);
    view = nullptr;
}

void DesktopAds::addBannerView() {
    // 360 - 45 puts the centre at 315, so the strip touches the top edge; at the bottom it is
    // -315.
    float y = kHalfScreenHeight - kBannerSize.y / 2;
    if (banner_ == BannerPosition::Bottom) y = -y;
    GameObject& group = overlay_.addGroup("AdBanner");
    overlay_.addPanel(group, "AdBannerStrip", {{0, y}, kBannerSize, kBannerLift}, kBannerColour);
    overlay_.addLabel(group, "AdBannerTag", {-kBannerSize.x / 2 + 70, y + 30}, kBannerLift + 1,
                      {"Advertisement", 16, kTagText});
    overlay_.addLabel(group, "AdBannerText", {0, y - 6}, kBannerLift + 1,
                      {"Tarvenia Soccer: flick, score, win the cup!", 28, kBannerText});
    views_.banner = &group;
}

void DesktopAds::addInterstitialView() {
    GameObject& group = overlay_.addGroup("AdInterstitial");
    group.addBehaviour<FullScreenAdLayer>();
    // Must be set before addCloseButton(), which puts its button into this group.
    views_.fullScreen = &group;
    overlay_.addBlocker(group, "AdBackdrop", {{0, 0}, kScreenSize, kBackdropLift}, kInterstitialBackdrop);
    overlay_.addLabel(group, "AdTag", kAdTagCentre, kContentLift, {"Advertisement", 20, kTagText});
    overlay_.addPanel(group, "AdHouseCard", {{0, -10}, kHouseCardSize, kCardLift}, kHouseCard);
    overlay_.addLabel(group, "AdHouseTitle", {0, 80}, kContentLift, {"Tarvenia Soccer", 84, kLightText});
    overlay_.addLabel(group, "AdHouseTagline", {0, -20}, kContentLift,
                      {"Flick your team to the cup", 38, kLightText});
    overlay_.addLabel(group, "AdHouseDetail", {0, -100}, kContentLift,
                      {"Four leagues, tournaments and penalty shoot-outs", 26, kLightText});
    // Applies when the ad is rebuilt after its delay has passed, so the player need not wait
    // again. A new ad starts at 0 seconds and gets the button from advanceFullScreen().
    if (fullScreenSeconds_ >= kCloseButtonDelaySeconds) addCloseButton();
}

void DesktopAds::addCloseButton() {
    // The centre (588, 308) leaves a margin of 20 pixels to the right and top edges around the
    // 64-pixel button.
    Vec2 centre{kHalfScreenWidth - 52, kHalfScreenHeight - 52};
    views_.closeButton = &overlay_.addButton(*views_.fullScreen, kCloseButtonName,
                                             {centre, kCloseButtonSize, kButtonLift}, kButtonColour,
                                             {"\u00d7", 52, kButtonText}, [this] { closeInterstitial(); });
}

void DesktopAds::addRewardedVideoView() {
    GameObject& group = overlay_.addGroup("AdRewardedVideo");
    group.addBehaviour<FullScreenAdLayer>();
    views_.fullScreen = &group;
    overlay_.addBlocker(group, "AdBackdrop", {{0, 0}, kScreenSize, kBackdropLift}, kRewardedBackdrop);
    overlay_.addLabel(group, "AdTag", kAdTagCentre, kContentLift, {"Advertisement", 20, kTagText});
    overlay_.addLabel(group, "AdVideoTitle", {0, 220}, kContentLift, {"Rewarded video", 44, kLightText});
    // The number comes from the elapsed time, so a video rebuilt in a new scene goes on where it
    // was.
    views_.countdown = &overlay_.addLabel(group, "AdCountdown", {0, 30}, kContentLift,
                                          {std::to_string(secondsLeft(fullScreenSeconds_)), 200, kLightText});
    overlay_.addLabel(group, "AdVideoHint", {0, -150}, kContentLift,
                      {"Watch to the end to earn your reward", 30, kLightText});
    Vec2 skipCentre{kHalfScreenWidth - 140, -kHalfScreenHeight + 70};
    // Skipping is possible from the start. FullScreenAdLayer does not name this button, so the
    // built-in player is not pointed to it.
    overlay_.addButton(group, "AdSkipButton", {skipCentre, kSkipButtonSize, kButtonLift}, kButtonColour,
                       {"Skip", 34, kButtonText}, [this] { finishRewardedVideo(false); });
}

void DesktopAds::updateCountdown() {
    if (views_.countdown) views_.countdown->text()->text = std::to_string(secondsLeft(fullScreenSeconds_));
}

void DesktopAds::closeInterstitial() {
    log_.info("Ads: interstitial closed");
    endFullScreen();
}

void DesktopAds::finishRewardedVideo(bool completed) {
    log_.info("Ads: rewarded video {}", completed ? "watched to the end" : "skipped");
    // The callback is moved out and the ad ended before the answer is given. The callback may then
    // ask for another ad: fullScreen_ is None again, and a new callback in videoDone_ is not
    // overwritten afterwards.
    auto done = std::move(videoDone_);
    videoDone_ = nullptr;
    endFullScreen();
    answerVideo(done, completed);
}

void DesktopAds::answerVideo(const std::function<void(bool)>& done, bool completed) const {
    if (done) done(completed);
    // A skipped video raises no reward event.
    if (completed) rewardEarned();
}

void DesktopAds::endFullScreen() {
    fullScreen_ = FullScreen::None;
    removeView(views_.fullScreen);
    // The button and the countdown are parts of the group just removed, so their pointers must go
    // too. A closeButton left set would also keep the next interstitial from getting its own.
    views_.closeButton = nullptr;
    views_.countdown = nullptr;
    if (!somethingOnShow()) overlay_.clear();
}

}  // namespace tarvenia

#pragma once
// The outside layers the game calls: advertising, user consent, push notifications and
// the desktop shell. Desktop stand-ins live in platform/desktop, recording fakes in tests.
#include <functional>
#include <optional>
#include <string>

#include "platform/input.h"

namespace tarvenia {

enum class BannerPosition { Bottom, Top };

class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialize() = 0;
    virtual void showBanner(BannerPosition position) = 0;
    virtual void hideBanner() = 0;
    // The game goes on at once; it never waits for an interstitial to close.
    virtual void showInterstitial() = 0;
    // `done(true)` when the video was watched to the end, `done(false)` when skipped.
    virtual void showRewardedVideo(std::function<void(bool completed)> done) = 0;
    virtual void setConsent(bool personalised) = 0;
    // Called once per frame with the unscaled frame time; stand-ins that show something use it.
    virtual void advance(double seconds) { (void)seconds; }
    // Called once per frame right after the input is read, before the scene sees it: a layer
    // on show over the screen takes the keys it answers (see InputState::takeKey).
    virtual void takeInput(InputState& input) { (void)input; }

    // The reward event: the player has earned a rewarded video's reward. One listener at a
    // time; an empty function removes it. A layer with nothing to reward never calls it.
    void setRewardListener(std::function<void()> listener) { rewardListener_ = std::move(listener); }

protected:
    // A copy is called, so the listener may remove itself.
    void rewardEarned() const {
        if (auto listener = rewardListener_) listener();
    }

private:
    std::function<void()> rewardListener_;
};

// An error text, or nothing when the call went well.
using ConsentError = std::optional<std::string>;

class Consent {
public:
    virtual ~Consent() = default;
    virtual void requestInfoUpdate(bool underAgeOfConsent, std::function<void(ConsentError)> done) = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(std::function<void(ConsentError)> done) = 0;
    virtual bool isConsentRequired() const = 0;
    virtual void showForm(std::function<void(ConsentError)> dismissed) = 0;
    virtual void advance(double seconds) { (void)seconds; }
    // As Ads::takeInput; the consent layer is asked first, as its form stands in front.
    virtual void takeInput(InputState& input) { (void)input; }
};

class Push {
public:
    virtual ~Push() = default;
    // Returns false (and logs) when the identifier is not of the 8-4-4-4-12 hex form.
    virtual bool initialize(const std::string& appIdentifier) = 0;
    virtual bool hasPermission(const std::string& permission) const = 0;
    virtual void requestPermission(const std::string& permission) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens an http or https address in the user's browser; anything else is refused.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace tarvenia

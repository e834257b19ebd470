#pragma once
// What the game falls back to for a service it was not given: each one logs the first time
// an operation is asked of it and answers "nothing" (no sound, no ad watched, no file).
#include <set>
#include <string>

#include <spdlog/logger.h>

#include "platform/http.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/text_resources.h"

namespace tarvenia {

// Logs each operation of one missing service once, so a per-frame call does not flood the log.
class MissingServiceLog {
public:
    MissingServiceLog(spdlog::logger& log, std::string service) : log_(log), service_(std::move(service)) {}
    void asked(const std::string& operation);

private:
    spdlog::logger& log_;
    std::string service_;
    std::set<std::string> logged_;
};

class NullAudio : public Audio {
public:
    explicit NullAudio(spdlog::logger& log) : log_(log, "audio") {}
    ChannelId openChannel() override;
    void closeChannel(ChannelId) override {}
    void play(ChannelId, const SoundClip& clip) override { log_.asked("play " + clip.name); }
    void stop(ChannelId) override {}
    bool isPlaying(ChannelId) const override { return false; }
    void playOneShot(const SoundClip& clip, float) override { log_.asked("play " + clip.name); }
    void setGlobalVolume(float volume) override { volume_ = volume; }
    float globalVolume() const override { return volume_; }

private:
    MissingServiceLog log_;
    ChannelId next_ = 1;
    float volume_ = 1;
};

class NullInput : public InputSource {
public:
    explicit NullInput(spdlog::logger& log) : log_(log, "input") {}
    void poll(InputState&, double, const Scene&) override { log_.asked("read the player's input"); }

private:
    MissingServiceLog log_;
};

class NullAds : public Ads {
public:
    explicit NullAds(spdlog::logger& log) : log_(log, "advertising") {}
    void initialize() override { log_.asked("initialise"); }
    void showBanner(BannerPosition) override { log_.asked("show a banner"); }
    void hideBanner() override { log_.asked("hide the banner"); }
    void showInterstitial() override { log_.asked("show an interstitial"); }
    // No video is shown, so none was watched.
    void showRewardedVideo(std::function<void(bool)> done) override;
    void setConsent(bool) override { log_.asked("set consent"); }

private:
    MissingServiceLog log_;
};

class NullConsent : public Consent {
public:
    explicit NullConsent(spdlog::logger& log) : log_(log, "consent") {}
    void requestInfoUpdate(bool, std::function<void(ConsentError)> done) override;
    bool isFormAvailable() const override { return false; }
    void loadForm(std::function<void(ConsentError)> done) override;
    bool isConsentRequired() const override { return false; }
    void showForm(std::function<void(ConsentError)> dismissed) override;

private:
    MissingServiceLog log_;
};

class NullPush : public Push {
public:
    explicit NullPush(spdlog::logger& log) : log_(log, "push notification") {}
    bool initialize(const std::string&) override;
    bool hasPermission(const std::string&) const override { return false; }
    void requestPermission(const std::string& permission) override { log_.asked("request " + permission); }

private:
    MissingServiceLog log_;
};

class NullShell : public Shell {
public:
    explicit NullShell(spdlog::logger& log) : log_(log, "shell") {}
    bool openUrl(const std::string& url) override;

private:
    MissingServiceLog log_;
};

// Every request fails at once, as if there were no network.
class NullHttp : public Http {
public:
    explicit NullHttp(spdlog::logger& log) : log_(log, "HTTP") {}
    Pending<HttpResult> send(HttpRequest request) override;
    void poll(double) override {}
    std::size_t inFlight() const override { return 0; }

private:
    MissingServiceLog log_;
};

class NullTextResources : public TextResources {
public:
    explicit NullTextResources(spdlog::logger& log) : log_(log, "text resource") {}
    std::optional<std::string> load(const std::string& name) override;

private:
    MissingServiceLog log_;
};

}  // namespace tarvenia

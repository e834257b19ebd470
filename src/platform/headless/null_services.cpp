/*
 * Answers requests with a failure or an empty result, after passing a description of the operation
 * to MissingServiceLog. That text is also the key deciding whether a line is logged, so its
 * wording sets how finely repeats are merged.
 */
#include "platform/headless/null_services.h"

namespace tarvenia {

namespace {
constexpr const char* kNoService = "not available in this run";
}  // namespace

void MissingServiceLog::asked(const std::string& operation) {
    // insert reports false in second when the text was already present, so repeats end here.
    if (!logged_.insert(operation).second) return;
    log_.info("No {} service: \"{}\" does nothing", service_, operation);
}

ChannelId NullAudio::openChannel() {
    log_.asked("open a channel");
    // Channels get distinct numbers from 1 upwards, though none carries sound.
    return next_++;
}

void NullAds::showRewardedVideo(std::function<void(bool)> done) {
    log_.asked("show a rewarded video");
    if (done) done(false);
}

void NullConsent::requestInfoUpdate(bool, std::function<void(ConsentError)> done) {
    log_.asked("update consent information");
    if (done) done(std::string(kNoService));
}

void NullConsent::loadForm(std::function<void(ConsentError)> done) {
    log_.asked("load the form");
    if (done) done(std::string(kNoService));
}

void NullConsent::showForm(std::function<void(ConsentError)> dismissed) {
    log_.asked("show the form");
    if (dismissed) dismissed(std::string(kNoService));
}

bool NullPush::initialize(const std::string&) {
    log_.asked("initialise");
    return false;
}

bool NullShell::openUrl(const std::string&) {
    log_.asked("open an address");
    return false;
}

Pending<HttpResult> NullHttp::send(HttpRequest request) {
    // The address is part of the key, so each pairing of method and address is logged once.
    log_.asked(std::string(request.method == HttpMethod::Head ? "HEAD " : "GET ") + request.url);
    return httpFailure(HttpOutcome::CouldNotConnect, kNoService);
}

std::optional<std::string> NullTextResources::load(const std::string& name) {
    log_.asked("load " + name);
    return std::nullopt;
}

}  // namespace tarvenia

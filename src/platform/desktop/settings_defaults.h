#pragma once
// The names of the game's settings and their built-in values. The environment overrides a
// built-in value with TARVENIA_<NAME> (upper case, '.' and '-' as '_'), and the command line
// overrides both.
#include <string>

#include "platform/settings.h"

namespace tarvenia {

namespace setting {
// 36 characters, 8-4-4-4-12 hexadecimal.
inline constexpr const char* kPushId = "push.app-id";
inline constexpr const char* kAdsAppId = "ads.app-id";
inline constexpr const char* kBannerUnit = "ads.banner-unit";
inline constexpr const char* kInterstitialUnit = "ads.interstitial-unit";
inline constexpr const char* kRewardedUnit = "ads.rewarded-unit";
// How the desktop consent layer answers: "none", "form" or "error".
inline constexpr const char* kConsentMode = "consent.mode";
}  // namespace setting

void addDefaultSettings(Settings& settings);
// Applies every TARVENIA_<NAME> variable that is set and not empty.
void applyEnvironmentOverrides(Settings& settings);
// "remote.document-url" -> "TARVENIA_REMOTE_DOCUMENT_URL".
std::string environmentVariableFor(const std::string& settingName);

}  // namespace tarvenia

#pragma once
// The names of the game's settings and their built-in values. The environment overrides a
// built-in value with TARVENIA_<NAME> (upper case, '.' and '-' as '_'), and the command line
// overrides both.
#include <string>

#include "platform/settings.h"

namespace tarvenia {

namespace setting {
inline constexpr const char* kAdsAppId = "ads.app-id";
inline constexpr const char* kBannerUnit = "ads.banner-unit";
inline constexpr const char* kInterstitialUnit = "ads.interstitial-unit";
inline constexpr const char* kRewardedUnit = "ads.rewarded-unit";
// "on" draws a stand-in for every ad; "off" (built in) answers banners and interstitials as a
// network with nothing to show, and shows rewarded videos only.
inline constexpr const char* kAdStandIns = "ads.stand-ins";
// How the desktop consent layer answers: "none", "form" or "error".
inline constexpr const char* kConsentMode = "consent.mode";
}  // namespace setting

void addDefaultSettings(Settings& settings);
// Applies every TARVENIA_<NAME> variable that is set and not empty.
void applyEnvironmentOverrides(Settings& settings);
// "remote.document-url" -> "TARVENIA_REMOTE_DOCUMENT_URL".
std::string environmentVariableFor(const std::string& settingName);

}  // namespace tarvenia

#include "platform/desktop/settings_defaults.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace tarvenia {

namespace {
constexpr const char* kEnvironmentPrefix = "TARVENIA_";

// Every setting the game reads, with its built-in value. The identifiers are placeholders for the
// operator to set. The desktop game has no remote configuration, store or web pages of its own
// yet: their addresses stay empty until the operator sets them. With no document address the
// remote check is off; the menu says so when a page is asked for.
const std::pair<const char*, const char*> kDefaults[] = {
    {setting::kRemoteDocumentUrl, ""},
    {setting::kConnectivityCheckUrl, ""},
    {setting::kStoreAppPage, ""},
    {setting::kAppId, "com.tarvenia.soccer"},
    {setting::kDeveloperPage, ""},
    {setting::kPrivacyPage, ""},
    {setting::kPushId, "2a036289-761c-4387-82e3-4864a4126b80"},
    {setting::kAdsAppId, "tarvenia-soccer-desktop"},
    {setting::kBannerUnit, "desktop-banner"},
    {setting::kInterstitialUnit, "desktop-interstitial"},
    {setting::kRewardedUnit, "desktop-rewarded"},
    {setting::kAdStandIns, "off"},
    {setting::kConsentMode, "none"},
    {setting::kDeveloperMode, "0"},
};
}  // namespace

void addDefaultSettings(Settings& settings) {
    for (const auto& [name, value] : kDefaults) settings.setDefault(name, value);
}

std::string environmentVariableFor(const std::string& settingName) {
    std::string variable = kEnvironmentPrefix;
    for (char c : settingName)
        variable += (c == '.' || c == '-') ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return variable;
}

void applyEnvironmentOverrides(Settings& settings) {
    for (const auto& entry : kDefaults) {
        const char* fromEnvironment = std::getenv(environmentVariableFor(entry.first).c_str());
        if (fromEnvironment && *fromEnvironment) settings.set(entry.first, fromEnvironment);
    }
}

}  // namespace tarvenia

#pragma once
// Named settings (remote addresses, store pages, identifiers): built-in defaults,
// overridden from the environment and the command line. There is no configuration file.
#include <map>
#include <string>

namespace tarvenia {

namespace setting {
// "1" turns on the developer keys and shortcuts (--dev, or TARVENIA_DEV=1).
inline constexpr const char* kDeveloperMode = "dev";
// The pages the menus open in the browser. The store's page address of an application is
// followed by kAppId to make the game's own page. Empty means the game has no such page.
inline constexpr const char* kStoreAppPage = "store.app-page";
inline constexpr const char* kAppId = "app.id";
inline constexpr const char* kDeveloperPage = "store.developer-page";
inline constexpr const char* kPrivacyPage = "privacy.page";
// The remote configuration: the JSON document, and the endpoint that answers 204 when online.
// Empty by default: a copy whose operator sets no document runs without the remote check.
inline constexpr const char* kRemoteDocumentUrl = "remote.document-url";
inline constexpr const char* kConnectivityCheckUrl = "remote.connectivity-check-url";
// The application's push-notification identifier: 36 characters, 8-4-4-4-12 hexadecimal.
inline constexpr const char* kPushId = "push.app-id";
}  // namespace setting

class Settings {
public:
    void setDefault(const std::string& name, const std::string& value) { defaults_[name] = value; }
    void set(const std::string& name, const std::string& value) { overrides_[name] = value; }
    std::string get(const std::string& name) const {
        if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
        if (auto it = defaults_.find(name); it != defaults_.end()) return it->second;
        return {};
    }
    // Every value set over the built-in ones, by name.
    const std::map<std::string, std::string>& overrides() const { return overrides_; }
    bool known(const std::string& name) const { return defaults_.count(name) || overrides_.count(name); }
    bool developerMode() const { return get(setting::kDeveloperMode) == "1"; }

private:
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> overrides_;
};

}  // namespace tarvenia

#pragma once
// The remote configuration check of the main menu. When the menu loads it tests whether the
// device is online and downloads the configuration document, side by side, without holding a
// frame; the document's switches are stored, and the game may then quit (a stop switch, or a
// closing year reached), show the update panel or ask for a connection. Without the document,
// the same decisions come from what the last download stored (offline mode).
//
// With no document address set the check is off: nothing is asked, shown or stored.
#include <string>

#include "platform/behaviour.h"
#include "platform/clock.h"
#include "platform/game_object.h"

namespace tarvenia {

struct Data;

class JsonScriptCrash : public Behaviour {
public:
    // From this year in force on, the update panel shows.
    static constexpr int MaxDate = 2027;
    static constexpr double kConnectivityTimeout = 3;
    static constexpr double kDownloadTimeout = 5;

    // The panel and its parts, laid out by the scene builder.
    GameObject* ConnxionVerification = nullptr;
    GameObject* ConnexionText = nullptr;
    GameObject* UpdateText = nullptr;
    GameObject* TryAgainBtn = nullptr;
    GameObject* UpdateBtn = nullptr;
    GameObject* TournamentYearField = nullptr;  // optional
    std::string TournamentYearTextDefault = "insert default Year";
    // Both addresses are settings; empty means not set.
    std::string jsonURL;
    std::string connectivityCheckURL;
    // The game's own version, a decimal number in text.
    std::string applicationVersion;

    // The local date and time as the menu loaded, and the year the decisions go by.
    LocalTime now;
    int CourrentYearDate = 0;

    void onLoad() override;

    Task CheckInternetConnection();
    Task GetData();
    void HandleOfflineMode();
    // The update panel: the update message and its button.
    void UpdateGameUI();
    // The connection panel: the connection message and the try-again button.
    void showConnectionPanel();

private:
    void resetPanel();
    void useData(const Data& data);
    void storeSwitches(const Data& data);
    void showTournamentYear(const std::string& text);
    void stopForClosingYear(const char* warning);
    bool connectionRequired() const;
};

}  // namespace tarvenia

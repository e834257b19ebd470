#pragma once
// The cups table: the cups won in leagues 1 to 4, each league's cup shining once it has been won,
// the total (stored for the menus' counters) and the coin balance; its one button leads back to
// the menu. League 5's cups are counted by its bracket but shown nowhere.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/tap_screen.h"

namespace tarvenia {

inline constexpr int kShownCupLeagues = 4;

namespace cups_button {
inline constexpr const char* kGoBack = "GoBack";
}  // namespace cups_button

// The table's tap table.
std::vector<ButtonRow> cupsTableRows();

class CupsManager : public Behaviour {
public:
    template <class T>
    using PerLeague = std::array<T, kShownCupLeagues>;  // league k at k - 1

    // Laid out by the scene builder.
    PerLeague<GameObject*> LeagueCupText{};     // the count of each league
    PerLeague<GameObject*> LeagueCupImage{};    // the cup of each league
    PerLeague<std::string> LeagueCupSprite{};   // the picture of each league's cup once won
    PerLeague<GameObject*> BackgroundCups{};    // behind each league's cup
    std::string BackgroundTaniyia;              // the picture behind a won cup
    GameObject* TotalCapStatus = nullptr;
    GameObject* playerMoney = nullptr;

    std::int32_t nombreTotalCup = 0;

    void onLoad() override;
    void onStart() override;

private:
    void takeTapScreen();
    void showLeague(int league, std::int32_t cups);
};

}  // namespace tarvenia

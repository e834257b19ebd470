#pragma once
// The free-coin prize on the main menu's free-coin button: offered at most once per interval
// and added to the balance when the button is tapped. Time comes from the device's UTC clock
// as whole seconds from an origin 8 hours after the Unix epoch, counted in 64 bits so that the
// count goes on past January 2038.
#include <cstdint>

#include "platform/behaviour.h"

namespace tarvenia {

class FreeCoinController : public Behaviour {
public:
    // Laid out by the scene builder.
    int prizeAmount = 10;       // coins added per prize
    int prizeTimeInterval = 6;  // hours between prizes
    // The origin of the stored timestamps, in seconds after 1970-01-01 00:00:00 UTC.
    std::int64_t baseTime = 8 * 3600;

    std::int64_t timestamp = 0;  // seconds from baseTime to now, taken when the scene loads
    bool tapFlag = false;        // the prize was taken in this visit

    void onLoad() override;
    void onStart() override;
    void update() override;

    // Offers the prize when the interval has passed since the last offer, else hides the button.
    void enableFreeCoins();

private:
    void showOffer();
    Task openAfterStartUp();
    Task takePrize();
};

}  // namespace tarvenia

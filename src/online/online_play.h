#pragma once
// What the match screens need to know of a networked friendly; it lives in the game's process
// state, written by the online session and read by the pause panel and the ending panel.
#include <string>

namespace tarvenia {

struct OnlinePlay {
    bool active = false;     // this match is played with another copy over the network
    bool ownInput = false;   // this frame's input is this copy's own player's
    bool leaveAsked = false; // this copy's player chose to leave the match
    std::string endingKey;   // the text of why the match ended early, once it did
};

}  // namespace tarvenia

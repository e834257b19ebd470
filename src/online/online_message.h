#pragma once
// What two copies of the game say to each other in a networked friendly. Every message is a
// type byte and a fixed little-endian layout; the decoder checks the size, every range and
// every text, so nothing from the wire reaches the game unchecked.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/input.h"

namespace tarvenia::online {

// Texts from the peer (a version, a team name) are at most this long and printable ASCII.
inline constexpr std::size_t kLongestText = 32;
// A frame's keys: at most this many in each of pressed, released and held.
inline constexpr std::size_t kMostKeys = 8;
// The pointer stays within this many logical pixels of the 1280x720 screen.
inline constexpr float kPointerMargin = 1280;

// The ranges of a friendly's settings: team, formation, clock code, team-size code, field look.
inline constexpr std::int32_t kLastTeam = 99, kLastFormation = 31, kLastGameTime = 2, kLastPlayersCode = 9,
                              kLastField = 15;

enum class MessageType : std::uint8_t {
    Hello = 1,     // the sender's version; both copies send it first
    Refused = 2,   // the versions differ: the reason, then the connection closes
    Settings = 3,  // the host's seed and the friendly's settings
    Accept = 4,    // the guest plays those settings
    Decline = 5,   // the guest does not
    Input = 6,     // the input of one frame the sender's side plays
    TurnHash = 7,  // the sender's hash of the pieces at the start of a turn
    Ping = 8,      // still here (sent while the sender has nothing else to say)
    Quit = 9,      // the sender left the match
    Desync = 10,   // the sender's pieces differ from the hash this copy sent
};

struct Hello {
    std::string version;
    friend bool operator==(const Hello&, const Hello&) = default;
};

enum class RefusalReason : std::uint8_t { DifferentVersion = 1, Busy = 2 };
struct Refused {
    RefusalReason reason = RefusalReason::DifferentVersion;
    friend bool operator==(const Refused&, const Refused&) = default;
};

// The friendly the host chose on its configuration screen, and the seed both copies play.
struct MatchSettings {
    std::uint64_t seed = 0;
    std::int32_t league = 1;           // 1..5: the match scene and its field
    std::int32_t playerFlag = 0;       // side 1's team, 0..99
    std::int32_t player2Flag = 0;      // side 2's team
    std::int32_t playerFormation = 0;  // 0..31
    std::int32_t player2Formation = 0;
    std::int32_t gameTime = 0;         // clock code 0..2
    std::int32_t playersNumber = 0;    // team size code 0..9
    std::int32_t gameField = 0;        // field look 0..15
    std::string player1Name;
    std::string player2Name;
    friend bool operator==(const MatchSettings&, const MatchSettings&) = default;
};

struct Accept {
    friend bool operator==(const Accept&, const Accept&) = default;
};
struct Decline {
    friend bool operator==(const Decline&, const Decline&) = default;
};

// One frame of pointer and keys, as the frame loop reads it.
struct FrameInput {
    Vec2 pointer{};
    bool primaryDown = false;
    bool primaryHeld = false;
    bool primaryUp = false;
    std::vector<KeyCode> keysDown, keysUp, keysHeld;
    friend bool operator==(const FrameInput& a, const FrameInput& b) {
        return a.pointer.x == b.pointer.x && a.pointer.y == b.pointer.y && a.primaryDown == b.primaryDown &&
               a.primaryHeld == b.primaryHeld && a.primaryUp == b.primaryUp && a.keysDown == b.keysDown &&
               a.keysUp == b.keysUp && a.keysHeld == b.keysHeld;
    }
};

struct InputFrame {
    std::uint32_t frame = 0;
    FrameInput input;
    friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

struct TurnHash {
    std::int32_t round = 0;
    std::uint32_t frame = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const TurnHash&, const TurnHash&) = default;
};

struct Ping {
    friend bool operator==(const Ping&, const Ping&) = default;
};
struct Quit {
    friend bool operator==(const Quit&, const Quit&) = default;
};
struct Desync {
    friend bool operator==(const Desync&, const Desync&) = default;
};

using Message = std::variant<Hello, Refused, MatchSettings, Accept, Decline, InputFrame, TurnHash, Ping, Quit, Desync>;

std::vector<std::uint8_t> encode(const Message& message);

struct Decoded {
    std::optional<Message> message;
    std::string error;  // why the bytes are not a message, when they are not
};
Decoded decode(std::span<const std::uint8_t> bytes);

// What a frame's input state holds, and back.
FrameInput frameInputOf(const InputState& state);
void applyFrameInput(const FrameInput& input, InputState& state);

}  // namespace tarvenia::online

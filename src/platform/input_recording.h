#pragma once
// A run's input, kept so that the run can be played again frame for frame: what the game needs
// to start the same way (version, seed, first scene, settings, the stored values, the wall
// clock, the layers that answered ads and consent) and every change of the input state at the
// frame the game saw it, with each frame's time step and the scene it was in.
//
// The text is the input script's, with a header and a frame number on every event line:
//
//     recording 1
//     version "0.1.0"
//     seed 42
//     scene "MainMenu"
//     layers window ads
//     setting "dev" "1"
//     pref "GameTime" int 0
//     pref "Player1Name" text "Tarvenia \"Reds\""
//     clock 1781524800 3600
//     0.000 @1 step 0.016666666666666666
//     0.000 @1 scene "MainMenu"
//     1.250 @75 press 640 360  # on "Btn-Start"
//     1.267 @76 release 640 360
//     2.000 @120 key Escape
//     end 600
//
// The seconds of an event line are the run time, for a reader; the frame number decides (and a
// press's comment names what it landed on, for a reader too). Events:
// step SECONDS (every frame from here takes that time), clock UTC OFFSET, scene NAME (checked
// on replay), press/move/release X Y, keydown/keyup/key KEY, touch ID PHASE X Y. The limits
// and line rules of input scripts hold.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/prefs.h"

namespace tarvenia {

inline constexpr int kInputRecordingFormat = 1;

// Which ads and consent layers answered: the window's stand-ins or the headless logging ones.
enum class RecordedLayers { Window, Headless };

struct RecordingHeader {
    std::string version;
    int versionLine = 0;
    std::uint64_t seed = 0;
    std::string firstScene;
    RecordedLayers layers = RecordedLayers::Headless;
    bool adsShown = true;
    std::vector<std::pair<std::string, std::string>> settings;  // every setting given, in order
    std::map<std::string, PrefValue> prefs;                     // the store at the start
    std::int64_t clockUtc = 0;
    int clockOffset = 0;
};

struct RecordedEvent {
    enum class Kind { Step, Clock, Scene, Press, Move, Release, KeyDown, KeyUp, Key, Touch };
    std::int64_t frame = 1;
    double seconds = 0;
    Kind kind = Kind::Step;
    double step = 0;
    std::int64_t utc = 0;
    int offset = 0;
    std::string scene;
    float x = 0, y = 0;  // logical pixels
    KeyCode key{};
    int touchId = 0;
    TouchPhase phase = TouchPhase::Began;
    int line = 0;
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

struct InputRecording {
    RecordingHeader header;
    std::vector<RecordedEvent> events;  // frame by frame, in the order they were recorded
    std::optional<std::int64_t> endFrame;  // missing when the recording was cut short
};

struct InputRecordingResult {
    InputRecording recording;
    std::string error;  // "line N: ..." for the first bad line
    bool ok() const { return error.empty(); }
};

// True when the first line that is not blank or a comment is "recording ...": the text is a
// recording, not a plain input script.
bool isInputRecording(std::string_view text);
InputRecordingResult parseInputRecording(std::string_view text);

// The text of the parts, as the recorder writes them. An empty optional from the header:
// a value cannot be written in one line (the reason is in `error`).
std::optional<std::string> formatRecordingHeader(const RecordingHeader& header, std::string& error);
// `note`, when given, follows the event as a comment (what a press landed on, for a reader).
std::string formatRecordedEvent(const RecordedEvent& event, const std::string& note = "");
std::string formatRecordingEnd(std::int64_t frames);

}  // namespace tarvenia

// libFuzzer target: any bytes as an input script and as an input recording. Each parser must
// return events or one short error, never crash, and keep every event it returns well formed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input_recording.h"
#include "platform/input_script.h"

namespace {
// Longer errors mean a word was echoed whole.
constexpr std::size_t kLongestError = 200;

void check(bool condition) {
    if (!condition) std::abort();
}

void checkScript(std::string_view text) {
    const tarvenia::InputScriptResult result = tarvenia::parseInputScript(text);
    check(result.ok() || result.events.empty());
    check(result.error.size() < kLongestError);
    double previous = 0;
    for (const tarvenia::InputScriptEvent& event : result.events) {
        check(std::isfinite(event.seconds) && event.seconds >= previous);
        check(std::isfinite(event.x) && std::isfinite(event.y) && std::isfinite(event.dx) && std::isfinite(event.dy));
        check(std::isfinite(event.duration) && event.duration >= 0);
        check(event.line >= 1);
        previous = event.seconds;
    }
}

// Frames never go back, steps stay in (0, 1] s, points are finite, and the end is not before
// the last event; what is read writes out and reads back the same.
void checkRecording(std::string_view text) {
    using Kind = tarvenia::RecordedEvent::Kind;
    const tarvenia::InputRecordingResult result = tarvenia::parseInputRecording(text);
    check(result.error.size() < kLongestError);
    if (!result.ok()) return;
    std::int64_t previous = 0;
    for (const tarvenia::RecordedEvent& event : result.recording.events) {
        check(event.frame >= previous && event.line >= 1 && std::isfinite(event.seconds) && event.seconds >= 0);
        check(std::isfinite(event.x) && std::isfinite(event.y));
        check(event.kind != Kind::Step || (event.step > 0 && event.step <= 1));
        previous = event.frame;
    }
    check(!result.recording.endFrame || *result.recording.endFrame >= previous);
    std::string error;
    const auto header = tarvenia::formatRecordingHeader(result.recording.header, error);
    if (!header) return;
    std::string again = *header;
    for (const tarvenia::RecordedEvent& event : result.recording.events) again += tarvenia::formatRecordedEvent(event);
    const tarvenia::InputRecordingResult reread = tarvenia::parseInputRecording(again);
    check(reread.ok() && reread.recording.events.size() == result.recording.events.size());
    check(reread.recording.header.prefs == result.recording.header.prefs);
    check(reread.recording.header.settings == result.recording.header.settings);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkScript(text);
    checkRecording(text);
    return 0;
}

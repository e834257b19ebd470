/*
 * Wraps an input source and records what it does to the input state while the game runs on it.
 * begin() must come first, as it sets the clock and writes the header; poll() then adds each
 * frame's events, and finish() adds the end line. Events gather in pending_ and move to text_ and
 * the optional file one whole frame at a time. The game's clock is copied from the device clock
 * once per poll, so the recording can hold the values the game reads.
 */
#include "platform/input_recorder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "platform/game.h"
#include "platform/input_changes.h"
#include "platform/input_text.h"
#include "platform/log_text.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
// Room kept under the input-file limit so the end line still fits and the file stays readable.
constexpr std::size_t kRecordingRoom = 1024;
// What a press lands on, so that a reader of the recording sees which button was pressed.
std::string pressedObject(const Scene& scene, const RecordedEvent& press) {
    const std::optional<RayHit> hit = scene.raycast(scene.camera().screenPointToRay(press.x, press.y));
    return hit ? "on " + quotedForLog(hit->object->name()) : "";
}
}  // namespace

void setClockFrom(ManualClock& clock, const Clock& device) {
    const LocalTime local = device.localTime();
    clock.set(device.utcSeconds());
    clock.setUtcOffset(local.utcOffsetSeconds);
    clock.setSteady(device.steadySeconds());
}

std::unique_ptr<InputRecorder> InputRecorder::open(const std::optional<std::filesystem::path>& file,
                                                   std::unique_ptr<InputSource> inner, ManualClock& clock,
                                                   std::unique_ptr<Clock> device, std::string& error) {
    // Without a path there is no file, and the recorder still collects the recording in text_.
    FILE* out = file ? std::fopen(file->c_str(), "wb") : nullptr;
    if (file && !out) {
        error = fmt::format("cannot write the recording {}: {}", file->string(), std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<InputRecorder>(new InputRecorder(out, std::move(inner), clock, std::move(device)));
}

InputRecorder::InputRecorder(FILE* file, std::unique_ptr<InputSource> inner, ManualClock& clock,
                             std::unique_ptr<Clock> device)
    : file_(file), inner_(std::move(inner)), clock_(clock), device_(std::move(device)) {}

bool InputRecorder::begin(RecordingHeader header, std::string& error) {
    // The clock is set before the header is filled, so the header holds the very time the game
    // starts with, and sampleClock() later records only departures from it.
    setClockFrom(clock_, *device_);
    header.clockUtc = clock_.utcSeconds();
    header.clockOffset = clock_.localTime().utcOffsetSeconds;
    std::optional<std::string> text = formatRecordingHeader(header, error);
    if (!text) return false;
    pending_ = *text;
    // There is no scene yet to log through.
    writePending(nullptr);
    return true;
}

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

void InputRecorder::poll(InputState& state, double runSeconds, const Scene& scene) {
    const Game& game = scene.game();
    frame_ = game.frameCount();
    seconds_ = runSeconds;
    // A step is written only when it differs from the last one, so a hundred frames of equal
    // length add one event. RecordedInput::stepOf() relies on this by letting a step hold until
    // the next.
    if (game.unscaledDeltaTime() != lastStep_) {
        lastStep_ = game.unscaledDeltaTime();
        RecordedEvent step;
        step.step = lastStep_;
        add(step);
    }
    sampleClock();
    // The scene event goes in before the frame's input, so a replay notices a wrong scene before
    // it applies that input.
    if (scene.name() != lastScene_) {
        lastScene_ = scene.name();
        RecordedEvent entered;
        entered.kind = RecordedEvent::Kind::Scene;
        entered.scene = lastScene_;
        add(entered);
    }
    const InputState before = state;
    if (inner_) inner_->poll(state, runSeconds, scene);
    // The changes are tried out on a copy of the earlier state. If the result differs from the
    // real state, a replay would differ too, and that is reported once per recording.
    InputState replayed = before;
    for (const RecordedEvent& change : inputChanges(before, state)) {
        applyInputChange(replayed, change);
        add(change, change.kind == RecordedEvent::Kind::Press ? pressedObject(scene, change) : "");
    }
    if (!sameInput(replayed, state) && !mismatchReported_) {
        mismatchReported_ = true;
        scene.game().log().warn("Recording: the input of frame {} cannot be written exactly; a replay may differ",
                                frame_);
    }
    writePending(&scene);
}

void InputRecorder::sampleClock() {
    // The old values must be read before setClockFrom() overwrites them. If the UTC second and the
    // offset stay the same for 60 polls, those polls add no clock event.
    const std::int64_t utc = clock_.utcSeconds();
    const int offset = clock_.localTime().utcOffsetSeconds;
    setClockFrom(clock_, *device_);
    if (clock_.utcSeconds() == utc && clock_.localTime().utcOffsetSeconds == offset) return;
    RecordedEvent tick;
    tick.kind = RecordedEvent::Kind::Clock;
    tick.utc = clock_.utcSeconds();
    tick.offset = clock_.localTime().utcOffsetSeconds;
    add(tick);
}

void InputRecorder::add(RecordedEvent event, const std::string& note) {
    // Frame and time are stamped here, so callers fill in only what is particular to the event.
    event.frame = frame_;
    event.seconds = seconds_;
    pending_ += formatRecordedEvent(event, note);
}

// A frame is written whole. A recording stops growing before it passes what --input reads, and
// says so once.
void InputRecorder::writePending(const Scene* scene) {
    // With a limit of L bytes, L - 2000 written and 1000 pending, the sum with the reserve is L +
    // 24, so the recording is full. full_ is not reset here: a smaller later frame must not slip
    // in after a gap.
    if (!full_ && text_.size() + pending_.size() + kRecordingRoom > kMaxInputFileBytes) {
        full_ = true;
        if (scene)
            scene->game().log().warn("Recording: the recording is full at frame {} ({} MiB); it stops here", frame_,
                                     kMaxInputFileBytes / (1024 * 1024));
    }
    if (!full_) {
        text_ += pending_;
        writeToFile(pending_);
        lastWrittenFrame_ = frame_;
    }
    // Cleared even when full, so dropped frames do not pile up in memory.
    pending_.clear();
}

void InputRecorder::finish(std::int64_t frames) {
    // A full recording ends at the last frame written, or a replay would run on through frames
    // whose input was dropped.
    const std::string end = formatRecordingEnd(full_ ? lastWrittenFrame_ : frames);
    text_ += end;
    writeToFile(end);
}

void InputRecorder::writeToFile(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    // Flushed at every write, so the frames so far have left the program's buffer if the game dies
    // before finish().
    std::fflush(file_);
}

}  // namespace tarvenia

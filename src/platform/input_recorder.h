#pragma once
// Records a run as it is played: wraps the run's input source and writes, every frame, the
// frame's time step, the wall clock the game reads, the scene and every change the source made
// to the input state, to a file as it goes (so a crash keeps all but the current frame) and to
// memory (for a bug report). The game reads the wall clock through `clock`, which the recorder
// sets from the device's clock once a frame, so a replay can give it the very same values.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/input_recording.h"

namespace tarvenia {

class InputRecorder : public InputSource {
public:
    // Opens `file` for writing (with no file the recording is kept in memory only); null and a
    // reason in `error` when it cannot. `inner` may be null (nothing drives the input). `clock`
    // is the game's; `device` is read once a frame.
    static std::unique_ptr<InputRecorder> open(const std::optional<std::filesystem::path>& file,
                                               std::unique_ptr<InputSource> inner,
                                               ManualClock& clock, std::unique_ptr<Clock> device, std::string& error);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Sets the game's clock from the device and writes the header, once everything the header
    // holds is in place, before the first scene loads. False (and why) when it cannot be written.
    bool begin(RecordingHeader header, std::string& error);

    void poll(InputState& state, double runSeconds, const Scene& scene) override;
    // Writes the end line after the last frame played.
    void finish(std::int64_t frames);
    // Everything recorded so far, as in the file.
    const std::string& text() const { return text_; }
    // The last frame recorded whole.
    std::int64_t lastFrame() const { return lastWrittenFrame_; }
    InputSource* inner() const { return inner_.get(); }

private:
    InputRecorder(FILE* file, std::unique_ptr<InputSource> inner, ManualClock& clock, std::unique_ptr<Clock> device);
    void add(RecordedEvent event, const std::string& note = "");
    void writePending(const Scene* scene);
    void writeToFile(const std::string& text);
    void sampleClock();

    FILE* file_;
    std::unique_ptr<InputSource> inner_;
    ManualClock& clock_;
    std::unique_ptr<Clock> device_;
    std::string text_;
    std::string pending_;  // the current frame's lines
    std::string lastScene_;
    double lastStep_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t lastWrittenFrame_ = 0;
    double seconds_ = 0;
    bool full_ = false;
    bool mismatchReported_ = false;
};

// The device's clock as a recording starts it: its UTC seconds and UTC offset.
void setClockFrom(ManualClock& clock, const Clock& device);

}  // namespace tarvenia

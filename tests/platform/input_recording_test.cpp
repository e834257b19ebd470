/*
 * Checks recorded input at two stages. For the text form, small builders make a header and events,
 * the formatters write them as lines, and the parser must give the same values back; hand-written
 * texts then fix the accepted syntax and the messages for malformed lines. For the stage before
 * the text, an input state is captured at the start and end of a frame, the events between the two
 * are derived, and replaying them on the start must give the end again.
 */
#include "platform/input_recording.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input_changes.h"

namespace tarvenia {
namespace {

using Kind = RecordedEvent::Kind;

// The integer division comes first, so seconds are multiples of 0.5 that a time with three
// decimals holds exactly. Frame 40 gives 40 / 32 = 1 and so 0.5 s, and frame 76 gives 1.0 s.
RecordedEvent at(std::int64_t frame, Kind kind) {
    RecordedEvent e;
    e.frame = frame;
    e.seconds = 0.5 * double(frame / 32);
    e.kind = kind;
    return e;
}

RecordedEvent point(std::int64_t frame, Kind kind, float x, float y) {
    RecordedEvent e = at(frame, kind);
    e.x = x;
    e.y = y;
    return e;
}

std::string recordingText(const RecordingHeader& header, const std::vector<RecordedEvent>& events,
                          std::optional<std::int64_t> end) {
    std::string error;
    // value() throws when the header is refused, so callers must pass one that can be written.
    std::string text = formatRecordingHeader(header, error).value();
    for (const RecordedEvent& e : events) text += formatRecordedEvent(e);
    if (end) text += formatRecordingEnd(*end);
    return text;
}

// Values that are easy to damage in text: limits, signs, and characters with a meaning of their
// own in the format.
RecordingHeader sampleHeader() {
    RecordingHeader h;
    h.version = "0.1.0";
    // The largest unsigned 64-bit number, which a signed or floating-point read would not return
    // intact.
    h.seed = 18446744073709551615u;
    h.firstScene = "Menu";
    h.layers = RecordedLayers::Window;
    h.adsShown = false;
    // The space and the '#' would split the value or start a comment if it were written without
    // quotes.
    h.settings = {{"consent.mode", "form"}, {"remote.document-url", "https://example.org/a b#c"}};
    // The explicit integer types matter because the type is stored with the value. The text mixes
    // quotes, a line break, a backslash, a control byte and UTF-8. The space after \x01 ends that
    // escape; without it the letters c, a and f would be read as more hex digits.
    h.prefs = {{"GameTime", std::int32_t{-2}},
               {"lastPlayTime", std::int64_t{1781524800123}},
               {"Player1Name", std::string("Tarvenia \"Reds\"\n\\ #1\x01 caf\xC3\xA9")},
               {"key with spaces", std::string()}};
    h.clockUtc = 1781524800;
    h.clockOffset = -9000;
    return h;
}

// Frames never decrease along the returned list, from 1 to 41, because the parser refuses a frame
// lower than the one before it.
std::vector<RecordedEvent> sampleEvents() {
    RecordedEvent step = at(1, Kind::Step);
    step.step = 0.016736983000000001;
    RecordedEvent clock = at(1, Kind::Clock);
    clock.utc = 1781524801;
    clock.offset = 3600;
    RecordedEvent scene = at(1, Kind::Scene);
    scene.scene = "ConfigLeague_1";
    RecordedEvent keyDown = at(40, Kind::KeyDown);
    keyDown.key = {Key::Escape, 0};
    RecordedEvent keyTap = at(40, Kind::Key);
    keyTap.key = {Key::Letter, 'P'};
    RecordedEvent keyUp = at(41, Kind::KeyUp);
    keyUp.key = {Key::Digit, '4'};
    // 0.1f has no exact binary form and 719.99994f lies just below 720, so writing too few digits
    // would change them.
    RecordedEvent touch = point(41, Kind::Touch, 0.1f, 719.99994f);
    touch.touchId = 7;
    touch.phase = TouchPhase::Stationary;
    // The move pairs a tiny negative coordinate with a very large one, to cover magnitudes far
    // from ordinary screen positions.
    return {step,  clock, scene, point(2, Kind::Press, 452.32f, 453.89053f), point(2, Kind::Move, -1e-7f, 3e7f),
            point(33, Kind::Release, 640, 487), keyDown, keyTap, keyUp, touch};
}

TEST(InputRecording, WhatIsWrittenReadsBackExactly) {
    const RecordingHeader header = sampleHeader();
    const std::vector<RecordedEvent> events = sampleEvents();
    const std::string text = recordingText(header, events, 90);
    ASSERT_TRUE(isInputRecording(text));

    const InputRecordingResult result = parseInputRecording(text);
    ASSERT_TRUE(result.ok()) << result.error;
    const RecordingHeader& read = result.recording.header;
    EXPECT_EQ(read.version, header.version);
    EXPECT_EQ(read.versionLine, 3);
    EXPECT_EQ(read.seed, header.seed);
    EXPECT_EQ(read.firstScene, header.firstScene);
    EXPECT_EQ(read.layers, RecordedLayers::Window);
    EXPECT_FALSE(read.adsShown);
    EXPECT_EQ(read.settings, header.settings);
    EXPECT_EQ(read.prefs, header.prefs);
    EXPECT_EQ(read.clockUtc, header.clockUtc);
    EXPECT_EQ(read.clockOffset, header.clockOffset);
    ASSERT_EQ(result.recording.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(formatRecordedEvent(events[i]));
        RecordedEvent expected = events[i];
        // The parser fills in the line where it found the event, which a built event doesn't have.
        // Copying it lets the comparison cover the remaining fields.
        expected.line = result.recording.events[i].line;
        EXPECT_EQ(result.recording.events[i], expected);
    }
    EXPECT_EQ(result.recording.endFrame, 90);
}

TEST(InputRecording, EventLinesAreTheScriptsWithAFrameNumber) {
    EXPECT_EQ(formatRecordedEvent(point(76, Kind::Release, 640, 360)), "1.000 @76 release 640 360\n");
    // The second argument becomes a trailing comment, which the parser skips when it reads the
    // line back.
    EXPECT_EQ(formatRecordedEvent(point(75, Kind::Press, 640, 360), "on \"Play\""),
              "1.000 @75 press 640 360  # on \"Play\"\n");
    // Hand-edited text may have a Windows line ending, unquoted values and trailing comments.
    const InputRecordingResult result = parseInputRecording(
        "# a hand-written recording\r\nrecording 1\nversion 0.1.0\nseed 3\nscene Menu\n"
        "1.25 @75 press 640 360   # the play button\n1.267 @76 key Escape\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.recording.events.size(), 2u);
    EXPECT_EQ(result.recording.events[0].frame, 75);
    EXPECT_EQ(result.recording.events[0].line, 6);
    EXPECT_EQ(result.recording.events[1].key, (KeyCode{Key::Escape, 0}));
    EXPECT_FALSE(result.recording.endFrame) << "no end line: cut short";
}

TEST(InputRecording, APlainScriptIsNotARecording) {
    // The first line that is neither blank nor a comment decides, so a later "recording" line
    // changes nothing.
    EXPECT_FALSE(isInputRecording("# taps\n0.5 tap PlayButton\nrecording 1\n"));
    // A byte order mark and leading spaces are skipped. The format number isn't judged here:
    // parsing is what refuses format 2.
    EXPECT_TRUE(isInputRecording("\xEF\xBB\xBF\n# made by the game\n  recording 2\n"));
}

TEST(InputRecording, ReportsTheFirstBadLineWithItsNumber) {
    const std::string head = "recording 1\nversion \"0.1.0\"\nseed 1\nscene \"Menu\"\n";
    // An empty error means the text must parse. Several values sit just past a limit: 2147483648
    // is one more than a 32-bit int holds, 64801 is one second over the allowed offset, and 1e39
    // is finite as a double but overflows a float.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"version 1\n", "line 1: the text is not an input recording (it must start with \"recording\")"},
        {"recording 2\n", "line 1: unknown recording format '2'"},
        {"recording 1\nversion 1\nscene M\n0 @1 step 0.1\n", "line 4: the header has no \"seed\" line"},
        {"recording 1\nversion 1\nseed 1\nscene M\n", ""},
        {"recording 1\nseed -1\n", "line 2: the seed is not a whole number: '-1'"},
        {"recording 1\nseed 1\nseed 2\n", "line 3: a second \"seed\" line"},
        {head + "layers window maybe\n", "line 5: expected \"layers window|headless ads|no-ads\""},
        {head + "pref \"A\" int 2147483648\n", "line 5: not a valid int value: '2147483648'"},
        {head + "pref \"A\" text 5\n", "line 5: not a valid text value: '5'"},
        {head + "pref \"A\" float 5\n", "line 5: unknown type 'float': int, int64 or text"},
        {head + "pref \"A\" int 1\npref \"A\" int 2\n", "line 6: the stored value 'A' is given twice"},
        {head + "pref \"A\" text \"open\n", "line 5: a quoted string has no closing quote"},
        {head + "pref \"A\" text \"a\\qb\"\n", "line 5: unknown escape '\\q' in a quoted string"},
        {head + "setting \"a\"\"b\"\n", "line 5: a quoted string must be followed by a space"},
        {head + "clock 1 64801\n", "line 5: the clock needs whole UTC seconds and an offset within 64800 s"},
        {head + "wobble 1\n", "line 5: unknown header line 'wobble'"},
        {head + "0 @0 press 1 2\n", "line 5: expected a frame \"@N\" from 1, got '@0'"},
        {head + "0 75 press 1 2\n", "line 5: expected a frame \"@N\" from 1, got '75'"},
        {head + "0 @5 press 1 2\n0 @4 press 1 2\n", "line 6: frame 4 comes after frame 5: frames must not go back"},
        {head + "-1 @5 press 1 2\n", "line 5: the time must not be negative: '-1'"},
        {head + "0 @5 wiggle\n", "line 5: unknown event 'wiggle'"},
        {head + "0 @5 press 1\n", "line 5: expected \"press X Y\""},
        {head + "0 @5 move 1 inf\n", "line 5: move X Y: X and Y must be finite numbers"},
        {head + "0 @5 move 1 1e39\n", "line 5: move X Y: X and Y must be finite numbers"},
        {head + "0 @5 step 0\n", "line 5: a step must be in (0, 1] s: '0'"},
        {head + "0 @5 step 1.5\n", "line 5: a step must be in (0, 1] s: '1.5'"},
        {head + "0 @5 keydown Hyper\n", "line 5: unknown key 'Hyper'"},
        {head + "0 @5 touch 1 wobbled 3 4\n", "line 5: expected \"touch ID began|moved|stationary|ended X Y\""},
        {head + "0 @5 press 1 2\nseed 2\n", "line 6: 'seed' belongs in the header"},
        {head + "0 @5 press 1 2\nend 4\n", "line 6: end must be a frame from 5: '4'"},
        {head + "end 9\n0 @10 press 1 2\n", "line 6: nothing may follow the end line"},
        {head + std::string(4097, ' ') + "\n", "line 5: longer than 4096 bytes (4097 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        const InputRecordingResult result = parseInputRecording(c.text);
        if (c.error.empty()) {
            EXPECT_TRUE(result.ok()) << result.error;
            continue;
        }
        // Compares only as many characters as the case gives, so a message may go on with more
        // detail.
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error);
        EXPECT_TRUE(result.recording.events.empty());
    }
}

TEST(InputRecording, AValueTooLongForALineIsRefusedWhenTheHeaderIsWritten) {
    RecordingHeader header = sampleHeader();
    // The value alone uses up the 4080 bytes, so the key, the type and the quotes push the line
    // over. The writer's limit is 16 bytes below the 4096 that the parser accepts.
    header.prefs["Long"] = std::string(4080, 'x');
    std::string error;
    EXPECT_FALSE(formatRecordingHeader(header, error));
    EXPECT_NE(error.find("a header line is longer than 4080 bytes"), std::string::npos) << error;
}

// What a frame of input did, as the window's input or a script does it.
struct FrameCase {
    const char* name;
    std::function<void(InputState&)> before;  // earlier frames
    std::function<void(InputState&)> frame;
    // The order counts as well as the kinds.
    std::vector<Kind> expected;
};

TEST(InputChanges, ReplayingTheChangesGivesTheFrameExactly) {
    const Vec2 a{100, 200}, b{101.5f, 199.25f};
    const KeyCode p{Key::Letter, 'P'}, esc{Key::Escape, 0};
    auto none = [](InputState&) {};
    const FrameCase cases[] = {
        {"press", none, [&](InputState& s) { s.pressPrimary(a); }, {Kind::Press}},
        {"click within one frame", none,
         [&](InputState& s) {
             s.pressPrimary(a);
             s.releasePrimary(b);
         },
         {Kind::Press, Kind::Release}},
        {"release and press again", [&](InputState& s) { s.pressPrimary(a); },
         [&](InputState& s) {
             s.releasePrimary(a);
             s.pressPrimary(b);
         },
         {Kind::Release, Kind::Press}},
        {"drag while held", [&](InputState& s) { s.pressPrimary(a); }, [&](InputState& s) { s.movePointer(b); },
         {Kind::Move}},
        {"held still", [&](InputState& s) { s.pressPrimary(a); }, none, {}},
        {"key pressed", none, [&](InputState& s) { s.pressKey(p); }, {Kind::KeyDown}},
        {"key tapped", none,
         [&](InputState& s) {
             // A press and release of one key within a frame become a single Key event, whereas
             // the pointer click above stays two events.
             s.pressKey(p);
             s.releaseKey(p);
         },
         {Kind::Key}},
        {"key released and pressed", [&](InputState& s) { s.pressKey(esc); },
         [&](InputState& s) {
             // The key was already held, so the reverse order is not a tap and must stay two
             // events; a single Key would lose that it ends up held.
             s.releaseKey(esc);
             s.pressKey(esc);
         },
         {Kind::KeyUp, Kind::KeyDown}},
        {"finger down and up in one frame", none,
         [&](InputState& s) {
             // A lone finger also drives the primary pointer, hence the Press and Release, which
             // follow both touch events.
             s.touch(3, a, TouchPhase::Began);
             s.touch(3, b, TouchPhase::Ended);
         },
         {Kind::Touch, Kind::Touch, Kind::Press, Kind::Release}},
        {"second finger moves", [&](InputState& s) {
             // With finger 1 already down, finger 2 does not steer the pointer, so its movement
             // gives a Touch and no Move.
             s.touch(1, a, TouchPhase::Began);
             s.touch(2, a, TouchPhase::Began);
         },
         [&](InputState& s) { s.touch(2, b, TouchPhase::Moved); }, {Kind::Touch}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputState state;
        c.before(state);
        // Closes the earlier frames, so that what they did is not counted as a change of the
        // tested one. The snapshot must be taken after this call and before the frame's own input.
        state.beginFrame();
        const InputState start = state;
        c.frame(state);
        const std::vector<RecordedEvent> changes = inputChanges(start, state);
        std::vector<Kind> kinds;
        InputState replayed = start;
        for (const RecordedEvent& e : changes) {
            kinds.push_back(e.kind);
            applyInputChange(replayed, e);
        }
        EXPECT_EQ(kinds, c.expected);
        // The kinds alone would not reveal a wrong position, key or finger; comparing the states
        // does.
        EXPECT_TRUE(sameInput(replayed, state));
    }
}

}  // namespace
}  // namespace tarvenia

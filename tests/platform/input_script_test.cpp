/*
 * Feeds script text to the parser and script files to the loader, then checks either the events
 * that come out or the single error. Accepted lines are compared field by field with events made
 * by small builders. Refused scripts must give an error that begins with the number of the bad
 * line, and the table-driven cases also require that no events come back. The remaining tests fix
 * the order of events, the line ends that are understood, and the size limits on a line, a quoted
 * word and a file.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace tarvenia {
namespace {

using Kind = InputScriptEvent::Kind;

// A one-line script and the sole event it must yield.
struct GoodLine {
    const char* text;
    InputScriptEvent expected;
};

// The drag fields keep their defaults here, and the line is 1 because the scripts compared through
// this builder have their event on the first line unless checked apart.
InputScriptEvent event(double seconds, Kind kind, std::string name = "", float x = 0, float y = 0) {
    InputScriptEvent e;
    e.seconds = seconds;
    e.kind = kind;
    e.name = std::move(name);
    e.x = x;
    e.y = y;
    e.line = 1;
    return e;
}

// A drag names its object and moves it by an offset, so x and y stay 0 and the distances go into
// dx and dy.
InputScriptEvent drag(double seconds, std::string name, float dx, float dy, float duration) {
    InputScriptEvent e = event(seconds, Kind::Drag, std::move(name));
    e.dx = dx;
    e.dy = dy;
    e.duration = duration;
    return e;
}

// Exact comparison is sound because the numbers in the tables, such as 10.5, -3.5 and 0.75, have
// exact binary forms. Expectations rather than assertions let one mismatch still show the other
// fields.
void expectSameEvent(const InputScriptEvent& actual, const InputScriptEvent& expected) {
    EXPECT_EQ(actual.seconds, expected.seconds);
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.dx, expected.dx);
    EXPECT_EQ(actual.dy, expected.dy);
    EXPECT_EQ(actual.duration, expected.duration);
    EXPECT_EQ(actual.line, expected.line);
}

TEST(InputScript, ParsesEveryEventForm) {
    // The number of arguments decides what a tap means: "tap 5" has one, so 5 is an object's name,
    // while "tap 640 360" has two and is a point. Tabs, repeated spaces, a trailing comment and a
    // final carriage return must leave no trace in the name.
    const GoodLine lines[] = {
        {"1.5 tap PlayButton", event(1.5, Kind::TapObject, "PlayButton")},
        {"0 tap 640 360", event(0, Kind::TapPoint, "", 640, 360)},
        {"2 press 10.5 -20", event(2, Kind::Press, "", 10.5f, -20)},
        {"2.25 move 1e2 3", event(2.25, Kind::Move, "", 100, 3)},
        {"3 release 0 0", event(3, Kind::Release)},
        {"4 drag Player_Unit-1 -3.5 2 0.75", drag(4, "Player_Unit-1", -3.5f, 2, 0.75f)},
        {"4 drag Ball 1 1 0", drag(4, "Ball", 1, 1, 0)},
        {"5 key Escape", event(5, Kind::Key, "Escape")},
        {"5 key F11", event(5, Kind::Key, "F11")},
        {"5 key P", event(5, Kind::Key, "P")},
        {"5 key 7", event(5, Kind::Key, "7")},
        {"\t 6   tap\tMenu   # trailing comment", event(6, Kind::TapObject, "Menu")},
        {"7 tap Exit\r", event(7, Kind::TapObject, "Exit")},
        {"8 tap 5", event(8, Kind::TapObject, "5")},
    };
    for (const auto& [text, expected] : lines) {
        SCOPED_TRACE(text);
        const InputScriptResult result = parseInputScript(text);
        // Stops before the first event is read from what could be an empty list.
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_EQ(result.events.size(), 1u);
        expectSameEvent(result.events[0], expected);
    }
}

TEST(InputScript, SkipsCommentsAndBlankLinesAndSortsByTimeKeepingTies) {
    const InputScriptResult result = parseInputScript(
        "# a whole-line comment\n"
        "\n"
        "3 key R\n"
        "   \t\n"
        "1 tap A # comment\n"
        "3 key W\n"
        "1 tap B\n"
        "#1 tap Hidden");
    ASSERT_TRUE(result.ok()) << result.error;
    std::vector<std::pair<std::string, int>> order;
    for (const auto& e : result.events) order.emplace_back(e.name, e.line);
    const std::vector<std::pair<std::string, int>> expected = {{"A", 5}, {"B", 7}, {"R", 3}, {"W", 6}};
    EXPECT_EQ(order, expected);
}

TEST(InputScript, EmptyScriptHasNoEvents) {
    // A script with nothing to do is a success with no events, not an error.
    for (const char* text : {"", "\n\n", "# nothing\n"}) {
        const InputScriptResult result = parseInputScript(text);
        EXPECT_TRUE(result.ok()) << text;
        EXPECT_TRUE(result.events.empty()) << text;
    }
}

struct BadScript {
    const char* text;
    const char* errorStart;  // "line N:" and enough of the reason to show which check fired
};

TEST(InputScript, ReportsTheFirstBadLineWithItsNumber) {
    const BadScript scripts[] = {
        {"1 jump", "line 1: unknown event 'jump'"},
        {"1 Tap A", "line 1: unknown event 'Tap'"},
        {"1", "line 1: missing event"},
        {"soon tap A", "line 1: the time is not a finite number"},
        {"1,5 tap A", "line 1: the time is not a finite number"},
        {"-1 tap A", "line 1: the time must not be negative"},
        {"nan tap A", "line 1: the time is not a finite number"},
        {"inf tap A", "line 1: the time is not a finite number"},
        {"1e999 tap A", "line 1: the time is not a finite number"},
        {"0x10 tap A", "line 1: the time is not a finite number"},
        {"1 tap", "line 1: expected \"tap NAME\" or \"tap X Y\""},
        {"1 tap A B C", "line 1: expected \"tap NAME\" or \"tap X Y\""},
        {"1 tap Play Button", "line 1: X is not a finite number: 'Play'"},
        {"1 press 10", "line 1: expected \"press X Y\""},
        {"1 move 1 2 3", "line 1: expected \"move X Y\""},
        {"1 release 1 two", "line 1: Y is not a finite number: 'two'"},
        {"1 press 1e39 0", "line 1: X is not a finite number"},
        {"1 press 1 nan", "line 1: Y is not a finite number"},
        {"1 drag Unit 1 2", "line 1: expected \"drag NAME DX DY DURATION\""},
        {"1 drag Unit 1 2 -0.5", "line 1: DURATION must not be negative"},
        {"1 drag Unit x 2 1", "line 1: DX is not a finite number"},
        {"1 key", "line 1: expected \"key KEY\""},
        {"1 key escape", "line 1: unknown key 'escape'"},
        {"1 key p", "line 1: unknown key 'p'"},
        {"1 key F12", "line 1: unknown key 'F12'"},
        {"1 key Escape Enter", "line 1: expected \"key KEY\""},
        {"# header\n\n1 tap A\n2 oops\n3 also bad", "line 4: unknown event 'oops'"},
        {"1 tap A\r\n2 tap B\r\n3 key Q W\r\n", "line 3: expected \"key KEY\""},
        {"1 tap A\r2 tap B\r3 key Q W\r", "line 3: expected \"key KEY\""},
        {"1 tap A\n\n\r\n\r2 oops", "line 5: unknown event 'oops'"},
        {"1 key \x01\xff", "line 1: unknown key '\\x01\\xff'"},
    };
    for (const auto& [text, errorStart] : scripts) {
        SCOPED_TRACE(text);
        const InputScriptResult result = parseInputScript(text);
        EXPECT_FALSE(result.ok());
        // Good lines ahead of the bad one are dropped too: a script is taken whole or not at all.
        EXPECT_TRUE(result.events.empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message is free to change.
        EXPECT_EQ(result.error.rfind(errorStart, 0), 0u) << result.error;
    }
}

TEST(InputScript, LoadsAFileAndReportsAnUnreadableOne) {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/input-script-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(dir / "run.txt") << "0.5 tap Start\n1 key Escape\n";

    const InputScriptResult loaded = loadInputScript(dir / "run.txt");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    ASSERT_EQ(loaded.events.size(), 2u);
    EXPECT_EQ(loaded.events[1].name, "Escape");

    // One path does not exist; the other exists but is a directory. Both errors must name the
    // path.
    for (const auto& unreadable : {dir / "missing.txt", dir}) {
        const InputScriptResult result = loadInputScript(unreadable);
        EXPECT_FALSE(result.ok()) << unreadable;
        EXPECT_NE(result.error.find(unreadable.string()), std::string::npos) << result.error;
    }
    std::filesystem::remove_all(dir);
}

// A BOM, CR-only line ends and mixed ones read like plain LF lines, with the same line numbers.
TEST(InputScript, ReadsWhateverLineEndsAnEditorWrote) {
    // The byte order mark is a separate literal because a hex escape takes every hex digit after
    // it, and the 1 of "1 tap" would be read as part of "\xBF".
    for (const char* text : {"1 tap A\n2 key P\n", "\xEF\xBB\xBF" "1 tap A\r\n2 key P\r\n", "1 tap A\r2 key P\r",
                             "\xEF\xBB\xBF" "1 tap A\r2 key P"}) {
        SCOPED_TRACE(text);
        const InputScriptResult result = parseInputScript(text);
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_EQ(result.events.size(), 2u);
        expectSameEvent(result.events[0], event(1, Kind::TapObject, "A"));
        EXPECT_EQ(result.events[1].name, "P");
        EXPECT_EQ(result.events[1].line, 2);
    }
}

// Huge input is refused with a short message: a whole file, a line, or a word quoted in an error.
TEST(InputScript, OversizedInputIsRefusedBriefly) {
    struct Case {
        std::string text;
        const char* errorStart;
    } cases[] = {
        {"1 tap A\n" + std::string(4097, ' ') + "\n", "line 2: longer than 4096 bytes"},
        {"1 key " + std::string(4000, 'Q'), "line 1: unknown key 'QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ... (4000 bytes)'"},
        {std::string(3000, '9') + "x tap A", "line 1: the time is not a finite number: '999"},
    };
    // The first text is one byte over the line limit, and is refused although it holds only
    // spaces. The other two stay under 4096 bytes, so they reach the key and time checks, whose
    // messages must shorten the quoted word.
    for (const Case& c : cases) {
        const InputScriptResult result = parseInputScript(c.text);
        EXPECT_EQ(result.error.rfind(c.errorStart, 0), 0u) << result.error.substr(0, 200);
        EXPECT_LT(result.error.size(), 120u);
    }

    char pattern[] = "/tmp/input-script-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern, big = dir / "big.txt";
    std::ofstream(big) << "1 tap A\n";
    std::filesystem::resize_file(big, 64 * 1024 * 1024 + 1);  // a sparse file: no time spent writing it
    // The device reports no useful size and never ends, so the limit has to hold for the bytes
    // actually read, not just for the size the file system gives.
    for (const std::filesystem::path& file : {big, std::filesystem::path("/dev/zero")}) {
        const InputScriptResult result = loadInputScript(file);
        EXPECT_NE(result.error.find("larger than 64 MiB"), std::string::npos) << result.error.substr(0, 200);
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error.substr(0, 200);
    }
    // One byte less is exactly the limit. After its first line the file is one long run of zero
    // bytes, so loading may still fail for another reason; only the size message must be absent.
    std::filesystem::resize_file(big, 64 * 1024 * 1024);
    EXPECT_EQ(loadInputScript(big).error.find("larger than"), std::string::npos) << "exactly 64 MiB is allowed";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarvenia

// The command line's numbers: taken exactly as written, or refused with a message naming the option.
#include "options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tarvenia {
namespace {

// parseOptions takes its arguments as main() does, so the program name goes in front as argv[0].
// The pointers are taken after that insert, which may move the strings, and stay valid for the
// call because `args` is this function's own copy.
ParsedOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tarvenia-soccer");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return parseOptions(int(argv.size()), argv.data());
}

TEST(Options, FrameCountsAndSeedsAreWholeNumbersInRange) {
    // The largest signed and unsigned 64-bit values, 2^63 - 1 and 2^64 - 1: both must arrive
    // exactly, without passing through a narrower type or a double.
    ParsedOptions good = parse({"--frames", "9223372036854775807", "--seed", "18446744073709551615"});
    ASSERT_FALSE(good.exitCode) << good.message;
    EXPECT_EQ(good.options.frames, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(good.options.seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(parse({"--frames", "1", "--seed", "0"}).options.frames, 1);

    // Each text is one that a lenient parser would let through: "1.5" and "12x" start with a valid
    // number, -1 could wrap round to the largest seed, and 18446744073709551616 is one more than a
    // seed can hold.
    const std::vector<std::string> refused[] = {
        {"--frames", "0"},     {"--frames", "-3"},   {"--frames", "abc"},  {"--frames", "1.5"},
        {"--frames", "99999999999999999999"},        {"--seed", "-1"},     {"--seed", "12x"},
        {"--seed", "18446744073709551616"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        ParsedOptions parsed = parse(args);
        // An exit code that is set means "stop here"; an accepted command line leaves it empty. It
        // has to be asserted, since the next line dereferences it.
        ASSERT_TRUE(parsed.exitCode);
        EXPECT_NE(*parsed.exitCode, 0);
        EXPECT_NE(parsed.message.find(args[0] + ": needs a whole number from"), std::string::npos) << parsed.message;
        EXPECT_NE(parsed.message.find("\"" + args[1] + "\""), std::string::npos) << parsed.message;
    }
}

// What --pref stores is said plainly: whole 32-bit numbers are integers, anything else a string,
// with a warning naming the key when the string looks like a number the player meant.
TEST(Options, PrefValuesAreIntegersOnlyWhenPlainAndInRange) {
    // `intValue` is compared only where `isInteger` is true; the zeros in the string cases are
    // fillers.
    struct Case {
        std::string text;
        bool isInteger;
        int intValue;
        std::string warning;  // a part of it; empty: no warning
    };
    // Both ends of the 32-bit range are taken, and 2147483648, one past the top, becomes a string
    // with a warning. An empty value and a lone "-" hold no digits, so they are plain strings and
    // give no warning.
    const Case cases[] = {
        {"GameTime=1", true, 1, ""},
        {"Money=-2147483648", true, -2147483648, ""},
        {"Money=2147483647", true, 2147483647, ""},
        {"GameTime=+1", false, 0, "--pref \"GameTime\": \"+1\" is not a plain 32-bit integer"},
        {"GameTime=1.0", false, 0, "\"1.0\" is not a plain 32-bit integer"},
        {"GameTime= 1", false, 0, "\" 1\" is not a plain 32-bit integer"},
        {"GameTime=1e3", false, 0, "not a plain 32-bit integer"},
        {"Money=2147483648", false, 0, "--pref \"Money\": \"2147483648\" is outside the 32-bit integer range"},
        {"Money=-99999999999", false, 0, "outside the 32-bit integer range"},
        {"Player1Name=Ana", false, 0, ""},
        {"Player1Name=", false, 0, ""},
        {"Player1Name=-", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = parsePrefOverride(c.text);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->isInteger, c.isInteger);
        if (c.isInteger) {
            EXPECT_EQ(p->intValue, c.intValue);
        }
        // The empty case needs its own comparison: find("") succeeds in any string, so an unwanted
        // warning would go unnoticed.
        if (c.warning.empty()) {
            EXPECT_EQ(p->warning, "");
        } else {
            EXPECT_NE(p->warning.find(c.warning), std::string::npos) << p->warning;
        }
    }
}

// Every mistake on the command line ends the same documented way.
TEST(Options, UsageErrorsExitWithTwo) {
    // "--scene" stands without its value, and "=x" has a value but an empty key.
    const std::vector<std::string> mistakes[] = {
        {"--no-such-option"}, {"--log-level", "loud"}, {"--scene"}, {"--frames", "0"},
        {"--pref", "NoEquals"}, {"--set", "=x"},       {"stray-word"},
    };
    for (const auto& args : mistakes) {
        SCOPED_TRACE(args[0]);
        ParsedOptions parsed = parse(args);
        ASSERT_TRUE(parsed.exitCode);
        EXPECT_EQ(*parsed.exitCode, 2) << parsed.message;
    }
    // Help also sets the exit code, to 0, so a set code alone does not mean a mistake.
    ParsedOptions help = parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("2 a usage error"), std::string::npos) << help.message;
}

}  // namespace
}  // namespace tarvenia

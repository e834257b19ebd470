// The command line's numbers: taken exactly as written, or refused with a message naming the option.
#include "options.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tarvenia {
namespace {

ParsedOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tarvenia-soccer");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return parseOptions(int(argv.size()), argv.data());
}

TEST(Options, FrameCountsAndSeedsAreWholeNumbersInRange) {
    ParsedOptions good = parse({"--frames", "9223372036854775807", "--seed", "18446744073709551615"});
    ASSERT_FALSE(good.exitCode) << good.message;
    EXPECT_EQ(good.options.frames, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(good.options.seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(parse({"--frames", "1", "--seed", "0"}).options.frames, 1);

    const std::vector<std::string> refused[] = {
        {"--frames", "0"},     {"--frames", "-3"},   {"--frames", "abc"},  {"--frames", "1.5"},
        {"--frames", "99999999999999999999"},        {"--seed", "-1"},     {"--seed", "12x"},
        {"--seed", "18446744073709551616"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        ParsedOptions parsed = parse(args);
        ASSERT_TRUE(parsed.exitCode);
        EXPECT_NE(*parsed.exitCode, 0);
        EXPECT_NE(parsed.message.find(args[0] + ": needs a whole number from"), std::string::npos) << parsed.message;
        EXPECT_NE(parsed.message.find("\"" + args[1] + "\""), std::string::npos) << parsed.message;
    }
}

}  // namespace
}  // namespace tarvenia

/*
 * Logs through a real spdlog logger into a sink with room for two lines, so the third message must
 * push out the first.
 */
#include "recent_log_lines.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <memory>

namespace tarvenia {

TEST(RecentLogLines, KeepsTheLastLinesUpToItsCapacityOldestFirst) {
    auto lines = std::make_shared<RecentLogLines>(2);
    // Keeps only the message text, without time or level; the line end is still added.
    lines->set_pattern("%v");
    spdlog::logger log("recent", lines);
    EXPECT_TRUE(lines->lines().empty());
    log.info("one");
    EXPECT_EQ(lines->lines(), (std::vector<std::string>{"one\n"}));
    log.info("two");
    log.warn("three");
    EXPECT_EQ(lines->lines(), (std::vector<std::string>{"two\n", "three\n"}));
}

}  // namespace tarvenia

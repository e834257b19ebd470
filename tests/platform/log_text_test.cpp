// Outside values in log lines: quoted, escaped, and cut to a short length.
#include <gtest/gtest.h>

#include <string>

#include "platform/log_text.h"

namespace tarvenia {
namespace {

TEST(QuotedForLog, ShortValuesAreQuotedWithTheirControlBytesQuotesAndBackslashesEscaped) {
    struct Case {
        std::string value;
        const char* logged;
    };
    const Case cases[] = {
        {"Menu", "\"Menu\""},
        {"", "\"\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\x1b[31mred", "\"\\x1b[31mred\""},
        {"line\nnext\r\ttab\x7f", "\"line\\nnext\\r\\ttab\\x7f\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"Müller", "\"Müller\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedForLog(c.value), c.logged) << c.logged;
}

// 64 bytes of a longer value are shown, then "…" and its whole length.
TEST(QuotedForLog, ALongValueIsCutAfter64BytesWithItsLengthSaid) {
    EXPECT_EQ(quotedForLog(std::string(64, 'a')), "\"" + std::string(64, 'a') + "\"");
    EXPECT_EQ(quotedForLog(std::string(65, 'a')), "\"" + std::string(64, 'a') + "\u2026\" (65 bytes)");
    EXPECT_EQ(quotedForLog(std::string(2 << 20, 'z')), "\"" + std::string(64, 'z') + "\u2026\" (2097152 bytes)");
}

// A two-byte letter across the 64th byte is left out whole, never cut in half.
TEST(QuotedForLog, ACutFallsBetweenLetters) {
    std::string value = std::string(63, 'a') + "\u00e9" + "tail";
    EXPECT_EQ(quotedForLog(value), "\"" + std::string(63, 'a') + "\u2026\" (" + std::to_string(value.size()) + " bytes)");
}

}  // namespace
}  // namespace tarvenia

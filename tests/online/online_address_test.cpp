// The address a guest gives: a host, and a port that defaults to the game's.
#include <gtest/gtest.h>

#include "online/online_address.h"

namespace tarvenia::online {
namespace {

TEST(OnlineAddress, HostAndPortAreReadOrRefused) {
    struct Case {
        const char* text;
        std::optional<HostAndPort> expected;
    };
    // The rows sit on both sides of each limit: 65535 is read, 65536 and 0 are refused. Blanks
    // around the text are dropped, but one inside refuses it, and "::1" is refused for its extra
    // colons.
    const Case cases[] = {
        {"192.168.1.20", HostAndPort{"192.168.1.20", 4000}},
        {"192.168.1.20:27961", HostAndPort{"192.168.1.20", 27961}},
        {"  friend.example.org:1  ", HostAndPort{"friend.example.org", 1}},
        {"friend:65535", HostAndPort{"friend", 65535}},
        {"friend:65536", std::nullopt},
        {"friend:0", std::nullopt},
        {"friend:", std::nullopt},
        {"friend:12a", std::nullopt},
        {"friend:-1", std::nullopt},
        {":27960", std::nullopt},
        {"", std::nullopt},
        {"two words", std::nullopt},
        {"bell\a", std::nullopt},
        {"::1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseHostAndPort(c.text, 4000), c.expected) << c.text;
}

TEST(OnlineAddress, APortAloneIsANumberFromOneTo65535) {
    EXPECT_EQ(parsePort("27960"), 27960);
    // As with a host, surrounding blanks are dropped before the digits are read.
    EXPECT_EQ(parsePort(" 1 "), 1);
    EXPECT_EQ(parsePort("0"), std::nullopt);
    EXPECT_EQ(parsePort("65536"), std::nullopt);
    EXPECT_EQ(parsePort("80x"), std::nullopt);
}

}  // namespace
}  // namespace tarvenia::online

// The command line of a networked friendly: --host [PORT] and --join HOST[:PORT].
#include <gtest/gtest.h>

#include <vector>

#include "options.h"

namespace tarvenia {
namespace {

// Puts a program name in front, since parseOptions takes the argument list as main gets it. The
// list is taken by value, so the caller's case stays as written for its failure messages.
ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarvenia-soccer");
    return parseOptions(int(args.size()), args.data());
}

TEST(OnlineOptions, HostingAndJoiningAreRead) {
    struct Case {
        std::vector<const char*> args;
        bool hosting;
        const char* host;
        int port;
    };
    // The port after --host is optional: "4000" is taken as one, while a following option such as
    // "--autoplay" is left to be read by itself and the port stays 27960.
    const Case cases[] = {
        {{"--host"}, true, "", 27960},
        {{"--host", "4000", "--headless"}, true, "", 4000},
        {{"--host", "--autoplay"}, true, "", 27960},
        {{"--join", "192.168.0.7"}, false, "192.168.0.7", 27960},
        {{"--join", "friend.example.org:4001"}, false, "friend.example.org", 4001},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = parse(c.args);
        // An exit code means that parsing stopped, so it must be absent before the options are
        // looked at.
        ASSERT_FALSE(parsed.exitCode) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "") << ": " << parsed.message;
        ASSERT_TRUE(parsed.options.online) << c.args[0];
        EXPECT_EQ(parsed.options.online->hosting, c.hosting);
        EXPECT_EQ(parsed.options.online->host, c.host);
        EXPECT_EQ(parsed.options.online->port, c.port);
    }
    EXPECT_FALSE(parse({"--headless"}).options.online);
}

TEST(OnlineOptions, WrongValuesAreUsageErrors) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // The message quotes the value as typed: for "friend:0" the whole text is shown, though only
    // its port is wrong.
    const Case cases[] = {
        {{"--host", "0"}, "--host needs a port from 1 to 65535, got \"0\""},
        {{"--host", "70000"}, "--host needs a port from 1 to 65535, got \"70000\""},
        {{"--join", "friend:0"}, "--join needs HOST or HOST:PORT, got \"friend:0\""},
        {{"--join", ""}, "--join needs HOST or HOST:PORT, got \"\""},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = parse(c.args);
        EXPECT_EQ(parsed.exitCode, kUsageErrorExitCode) << c.message;
        EXPECT_EQ(parsed.message, c.message);
    }
    // "--join" is not swallowed as the port of "--host"; both options are seen, and the pair is
    // refused.
    EXPECT_EQ(parse({"--host", "--join", "friend"}).exitCode, kUsageErrorExitCode) << "one or the other";
}

}  // namespace
}  // namespace tarvenia

// A game given no services runs on logging null ones that answer "nothing" and say so once.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

#include "platform/game.h"

namespace tarvenia {
namespace {

// Counts matches, moving on one character after each, so that a message expected once can be told
// from one that is repeated.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(NullServicesTest, AGameWithNoServicesRunsAndEveryCallAnswersNothing) {
    // Declared before the logger and the game because the sink keeps a reference to this stream,
    // which therefore has to be destroyed last.
    std::ostringstream logText;
    auto log = std::make_shared<spdlog::logger>("null", std::make_shared<spdlog::sinks::ostream_sink_st>(logText));
    Game game(GameServices{}, log, 1);
    game.catalog().add("Empty", [](Scene&) {});
    ASSERT_TRUE(game.start("Empty"));
    // Several frames give a warning that should appear once the chance to repeat.
    for (int i = 0; i < 3; ++i) game.frame(Game::kNominalFrame);

    // Without a store, a preference still reads back within the run.
    game.prefs().setInt("Coins", 5);
    EXPECT_EQ(game.prefs().getInt("Coins"), 5);
    SoundClip whistle{"whistle", {}};
    // Played twice, on an opened channel and on channel 1, yet the log may mention it only once.
    game.audio().play(game.audio().openChannel(), whistle);
    game.audio().play(1, whistle);
    EXPECT_FALSE(game.audio().isPlaying(1));
    // Starts as true, so reading false right after the call proves that the callback ran before
    // the call returned.
    bool watched = true;
    game.ads().showRewardedVideo([&](bool completed) { watched = completed; });
    EXPECT_FALSE(watched);
    ConsentError consentError;
    game.consent().loadForm([&](ConsentError e) { consentError = e; });
    EXPECT_TRUE(consentError);
    EXPECT_FALSE(game.push().initialize("12345678-1234-1234-1234-123456789abc"));
    EXPECT_FALSE(game.shell().openUrl("https://example.org/"));
    EXPECT_EQ(game.textResources().load("Languages/en"), std::nullopt);
    auto reply = game.http().get("http://127.0.0.1:1/", 3);
    // The reply must be ready at once, with no further frame, before its value may be read.
    ASSERT_TRUE(reply.ready());
    EXPECT_EQ(reply.value().resultClass(), HttpResultClass::ConnectionError);
    EXPECT_GT(game.clock().utcSeconds(), 0);
    // Without a font, text is measured by an average advance: half a line height a letter.
    EXPECT_FLOAT_EQ(game.textMetrics().measure("Goal", 20, false).x, 40);
    // Two lines of height 20 make 40; the tags add no line.
    EXPECT_FLOAT_EQ(game.textMetrics().measure("<b>Goal</b>\nKick-off", 20, false).y, 40);

    const std::string text = logText.str();
    EXPECT_EQ(occurrences(text, "play whistle"), 1) << text;
    EXPECT_EQ(occurrences(text, "read the player's input"), 1) << text;
    EXPECT_EQ(occurrences(text, "captions are fitted to their boxes by estimate"), 1) << text;
    // Each missing service must have announced itself by now, since the log text was taken after
    // all the calls above.
    for (const char* service : {"advertising", "consent", "push notification", "shell", "text resource", "HTTP"})
        EXPECT_NE(text.find(std::string("No ") + service + " service"), std::string::npos) << service;
}

}  // namespace
}  // namespace tarvenia

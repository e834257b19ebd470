// The menu's remote check against real servers on 127.0.0.1: the document's decisions and the
// keys it stores, every way the download can fail, offline mode's year rules on a set clock,
// the connectivity check, a copy with no address, and a menu that stays usable meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/settings.h"
#include "scenes/menu_scene.h"
#include "services/json_script_crash.h"
#include "support/http_test_server.h"
#include "support/reset_test_server.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr const char* kDocumentPath = "/tarvenia-soccer.json";
constexpr const char* kCheckPath = "/generate_204";
// Expected on the label when a run leaves no "TournamentYear" key. It is also what gets stored
// under that key when the document is used but lacks the text.
constexpr const char* kDefaultYearText = "insert default Year";
// The order matters: APlainDocumentWritesItsKeysInOrder compares the order of writing with this
// list, years first and "ShowAds" last. stored() looks at these keys alone, so a key left out here
// goes unnoticed by the tests.
const std::vector<std::string> kRemoteKeys = {"DateDeFermuture", "CurrentDate",         "TournamentYear", "Crashapp",
                                              "CrashTarveniaSoccer", "ConnexionCheck", "ShowAds"};
constexpr double kStartGate = 1.05;  // the menu takes taps 1.0 s after it loads

using Members = std::map<std::string, std::optional<std::string>>;
using Stored = std::map<std::string, std::string>;

// Noon on 15 June of `year`, as seconds since 1970 (UTC, the test clock's zone).
std::int64_t midYear(int year) {
    using namespace std::chrono;
    // The middle of the year keeps the clock months from either New Year, so the seconds a test
    // runs for cannot change the year the game sees.
    const sys_seconds noon = sys_days{std::chrono::year{year} / June / 15} + hours{12};
    return noon.time_since_epoch().count();
}

// A document that lets the game run; `changes` replace members, or remove them when empty.
std::string document(const Members& changes = {}) {
    Members members{{"Crashapp", "No"},        {"CrashTarveniaSoccer", "No"},
                    {"ShowTarveniaSoccerUpdate", "No"}, {"TarveniaSoccerAppVersion", "1.2"},
                    {"ConnexionCheck", "No"},  {"DateClose", "2030"},
                    {"CourrentYear", "2026"},  {"TournamentYearTarvenia", "Season 2026"},
                    {"ShowAds", "Yes"}};
    // An absent value still takes its place in the map here, overwriting the default, and is
    // dropped by the loop below. That is how {"ShowAds", std::nullopt} yields a document without
    // that member.
    for (const auto& [name, value] : changes) members[name] = value;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, value] : members)
        if (value) json[name] = *value;
    // Both maps sort by name, so the document lists "ConnexionCheck" before "DateClose". The write
    // order checked later is therefore the game's own, not the document's.
    return json.dump();
}

// The two lists keep the stored types apart: the years go in as whole numbers, the switches and
// the label's text as strings, matching how RemoteMenu::stored() reads them back.
ScenarioOptions withStored(std::vector<std::pair<std::string, int>> ints,
                           std::vector<std::pair<std::string, std::string>> strings) {
    ScenarioOptions options;
    options.intPrefs = std::move(ints);
    options.stringPrefs = std::move(strings);
    return options;
}

// Tests fill this with designated initialisers, which C++ accepts only in declaration order, so
// moving a field can stop a test from compiling.
struct RemoteSetup {
    int year = 2026;
    std::string version = "1.2";
    std::optional<std::string> documentUrl{};  // the test server's document unless set
    std::optional<std::string> checkUrl{};     // the test server's check endpoint unless set
    bool addresses = true;                     // false: neither address is set
    ScenarioOptions options{};
};

// The menu with its check pointed at a test server, at a device year and a game version.
class RemoteMenu {
public:
    // Only keeps the setup. The server is already up at this point, so a test registers its
    // answers between construction and start(), before the menu sends its first request.
    explicit RemoteMenu(RemoteSetup setup = {}) : setup_(std::move(setup)) {}

    // The clock, addresses and menu builder must be in place before the scene starts, because the
    // check begins with the menu. Each call makes a new Scenario, while the server and its request
    // counts stay.
    void start() {
        s = std::make_unique<Scenario>(consentPopUpSeen(setup_.options));  // a returning player
        s->clock().set(midYear(setup_.year));
        if (setup_.addresses) {
            s->game().settings().set(setting::kRemoteDocumentUrl, setup_.documentUrl.value_or(server.url(kDocumentPath)));
            s->game().settings().set(setting::kConnectivityCheckUrl, setup_.checkUrl.value_or(server.url(kCheckPath)));
        }
        // The builder holds its own copy of the version, so it depends on nothing in this object.
        // It sets the version right after building the menu, before the check can compare it with
        // the document's.
        const std::string version = setup_.version;
        s->addScene("Menu", [version](Scene& scene) {
            buildMenuScene(scene);
            scene.findAny("JsonScriptCrash")->getBehaviour<JsonScriptCrash>()->applicationVersion = version;
        });
        s->start("Menu");
    }

    // Frames at a pace a local server keeps up with, until both requests have ended.
    void settle() {
        // 50 s of game time is far beyond the limits of 3 s for the check and 5 s for the
        // download, so even a request that is never answered ends inside it.
        waitFor([&] { return s->http().inFlight() == 0; }, 50);
        // A failed ASSERT leaves only this helper, not the calling test: the two frames below are
        // skipped and the test goes on to its own checks.
        ASSERT_EQ(s->http().inFlight(), 0u) << "a request is still waiting";
        s->frames(2);
    }
    // The same pace until `done` or `seconds` of game time; whether `done` came true.
    bool waitFor(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // a zero or negative `seconds` runs no frame. The call after the loop catches a condition
        // that came true in the last frame.
        for (int i = 0; i < int(seconds / Scenario::kFrame) && !done(); ++i) frameAfter(std::chrono::milliseconds(1));
        return done();
    }
    // The sleep is wall time, which the server needs to answer; the frame is game time, which the
    // time-outs count. Scenario::seconds() has no such pause here, so the tests use it to cross a
    // time-out quickly.
    void frameAfter(std::chrono::milliseconds pause) {
        std::this_thread::sleep_for(pause);
        s->frames(1);
    }

    // "none", "connection", "update", or "mixed" for any other look of the panel.
    std::string panel() const {
        if (!s->shown("ConnxionVerification")) return "none";
        // Each look needs its text and its button together. A text without its button, or both
        // pairs at once, ends as "mixed", which no test expects.
        const bool connection = s->shown("ConnexionText") && s->shown("TryAgain");
        const bool update = s->shown("UpdateText") && s->shown("Update");
        if (connection && !update) return "connection";
        if (update && !connection) return "update";
        return "mixed";
    }
    // Absent keys are left out instead of getting a default, so comparing the result with an
    // expected map also proves that nothing else from kRemoteKeys was written.
    Stored stored() const {
        Stored values;
        for (const std::string& key : kRemoteKeys) {
            if (!s->prefs().has(key)) continue;
            // The two years are stored as whole numbers and the rest as strings; each key is read
            // by the getter of its own type and turned into text for the comparison.
            const bool whole = key == "DateDeFermuture" || key == "CurrentDate";
            values[key] = whole ? std::to_string(s->prefs().getInt(key)) : s->prefs().getString(key);
        }
        return values;
    }

    // Declared before the scenario, so it is destroyed after it: requests still waiting when a
    // test ends never outlive the server they talk to.
    HttpTestServer server;
    std::unique_ptr<Scenario> s;

private:
    RemoteSetup setup_;
};

// The document is served at once and the connectivity check fails, which leaves the panel to the
// document unless "ConnexionCheck" is "Yes".
struct DocumentCase {
    const char* what;
    Members changes;
    bool quits;
    const char* panel;
    // Switches are stored in one spelling whatever the document used: "yes" and "YES" both become
    // "Yes". The texts and years keep the document's values under other names, such as "DateClose"
    // under "DateDeFermuture".
    Stored stored;
    // Part of a line is enough, which is why many rows give just "NowYear: 2026".
    const char* logLine;
    std::string version = "1.2";
};

TEST(RemoteCheck, TheDocumentDecidesAndStoresItsKeys) {
    const Stored plain{{"DateDeFermuture", "2030"}, {"CurrentDate", "2026"}, {"TournamentYear", "Season 2026"},
                       {"Crashapp", "No"},          {"CrashTarveniaSoccer", "No"}, {"ConnexionCheck", "No"},
                       {"ShowAds", "Yes"}};
    auto with = [&](Stored changes) {
        Stored values = plain;
        for (const auto& [key, value] : changes) values[key] = value;
        return values;
    };
    // The game quits once either year reaches the closing year: server 2025, device 2026 and
    // closing 2026 quits, and so does server 2030 with closing 2030. The update panel comes with a
    // server year of 2027 or later, or with "YES" and a higher version, 1.3 over 1.2. "Yes" is not
    // enough for that switch, and "1.3b" does not count as a version.
    const DocumentCase cases[] = {
        {"a plain document", {}, false, "none", plain, "[JsonScriptCrash] CurrentYear: 2026, DateClose: 2030, NowYear: 2026"},
        {"the closing year is this year", {{"DateClose", "2026"}}, true, "none", with({{"DateDeFermuture", "2026"}}),
         "[JsonScriptCrash] Shutdown triggered by valid date check."},
        {"the device's year reaches the closing year", {{"CourrentYear", "2025"}, {"DateClose", "2026"}}, true, "none",
         with({{"CurrentDate", "2025"}, {"DateDeFermuture", "2026"}}),
         "[JsonScriptCrash] CurrentYear: 2025, DateClose: 2026, NowYear: 2026"},
        {"the server's year reaches the closing year", {{"CourrentYear", "2030"}}, true, "update",
         with({{"CurrentDate", "2030"}}), "[JsonScriptCrash] Shutdown triggered by valid date check."},
        {"the server's year is 2027", {{"CourrentYear", "2027"}}, false, "update", with({{"CurrentDate", "2027"}}),
         "NowYear: 2026"},
        {"the server's year is 2026", {{"CourrentYear", "2026"}, {"ShowTarveniaSoccerUpdate", "Yes"}}, false, "none",
         plain, "NowYear: 2026"},
        {"YES and a newer version", {{"ShowTarveniaSoccerUpdate", "YES"}, {"TarveniaSoccerAppVersion", "1.3"}}, false,
         "update", plain, "NowYear: 2026"},
        {"YES and the same version", {{"ShowTarveniaSoccerUpdate", "YES"}, {"TarveniaSoccerAppVersion", "1.2"}}, false,
         "none", plain, "NowYear: 2026"},
        {"YES and a version that is no number",
         {{"ShowTarveniaSoccerUpdate", "YES"}, {"TarveniaSoccerAppVersion", "1.3b"}}, false, "none", plain,
         "NowYear: 2026"},
        {"a newer version without YES", {{"ShowTarveniaSoccerUpdate", "Y"}, {"TarveniaSoccerAppVersion", "9"}}, false,
         "none", plain, "NowYear: 2026"},
        {"the stop switch", {{"Crashapp", "yes"}}, true, "none", with({{"Crashapp", "Yes"}}),
         "[JsonScriptCrash] CrashApp set to Yes. Quitting..."},
        {"the second stop switch", {{"CrashTarveniaSoccer", "YES"}}, true, "none",
         with({{"CrashTarveniaSoccer", "Yes"}}), "[JsonScriptCrash] CrashApp set to Yes. Quitting..."},
        {"years that are no numbers", {{"CourrentYear", "soon"}, {"DateClose", ""}}, false, "none",
         with({{"DateDeFermuture", "2027"}}), "[JsonScriptCrash] CurrentYear: 2026, DateClose: 2027, NowYear: 2026"},
        {"no tournament-year text", {{"TournamentYearTarvenia", std::nullopt}}, false, "none",
         with({{"TournamentYear", kDefaultYearText}}), "NowYear: 2026"},
        // Failures part-way: what was stored stays, and offline mode runs on it.
        {"no ShowAds", {{"ShowAds", std::nullopt}, {"ConnexionCheck", "yes"}}, false, "connection",
         Stored{{"DateDeFermuture", "2030"}, {"CurrentDate", "2026"}, {"TournamentYear", "Season 2026"},
                {"Crashapp", "No"}, {"CrashTarveniaSoccer", "No"}, {"ConnexionCheck", "Yes"}},
         "[JsonScriptCrash] Error using JSON data: "},
        {"no update switch", {{"ShowTarveniaSoccerUpdate", std::nullopt}, {"CourrentYear", "2027"}}, false, "none",
         Stored{{"DateDeFermuture", "2030"}, {"CurrentDate", "2027"}, {"TournamentYear", "Season 2026"}},
         "[JsonScriptCrash] OFFLINE CurrentYear: 2026, DateCloseOffline: 2030"},
        {"a game version with two dots", {}, false, "none", Stored{{"CurrentDate", "2026"}},
         "[JsonScriptCrash] Error using JSON data: ", "0.1.0"},
    };
    for (const DocumentCase& c : cases) {
        // The rows with a missing member show how far the document got. Without
        // "ShowTarveniaSoccerUpdate" the years are stored but no switch, and offline mode then
        // judges by the device's 2026, not the server's 2027, so no panel appears. With version
        // "0.1.0" the document stores nothing, and offline mode alone writes "CurrentDate".
        RemoteMenu m({.version = c.version});
        m.server.serve(kDocumentPath, 200, document(c.changes));
        m.server.serve(kCheckPath, 503, "");
        m.start();
        m.settle();
        EXPECT_EQ(m.s->game().quitRequested(), c.quits) << c.what;
        EXPECT_EQ(m.panel(), c.panel) << c.what;
        EXPECT_EQ(m.stored(), c.stored) << c.what;
        EXPECT_TRUE(m.s->logged(c.logLine)) << c.what << ": no \"" << c.logLine << "\"";
        // The label must agree with the store: it shows the stored text, or the default when the
        // document failed before reaching that key.
        const std::string shownYear = c.stored.count("TournamentYear") ? c.stored.at("TournamentYear") : kDefaultYearText;
        EXPECT_TRUE(m.s->shown("TournamentYearField")) << c.what;
        EXPECT_EQ(m.s->text("TournamentYearField"), shownYear) << c.what;
    }
}

// The switches are the last keys written, after the years and the label's text; a plain
// document then needs no offline mode.
TEST(RemoteCheck, APlainDocumentWritesItsKeysInOrder) {
    RemoteMenu m;
    m.server.serve(kDocumentPath, 200, document());
    // A check that succeeds, unlike in the test above, so neither request gives the menu a reason
    // to go offline.
    m.server.serve(kCheckPath, 204, "");
    m.start();
    m.settle();
    EXPECT_EQ(keysInWriteOrder(m.s->dataDir(), kRemoteKeys), kRemoteKeys);
    EXPECT_FALSE(m.s->logged("OFFLINE"));
    EXPECT_EQ(m.server.requestsTo(kCheckPath), 1);
    EXPECT_EQ(m.server.requestsTo(kDocumentPath), 1);
}

// Each failure has its line, then offline mode runs on an empty store: next year closes, the
// device year is stored, and the game runs with no panel.
TEST(RemoteCheck, EveryFailedDownloadFallsBackToOfflineMode) {
    // The three lines stand for three stages in order: the transfer and its status, then the size
    // and the presence of "Crashapp" in the text, then the parsing. {"crashapp":"No"} is valid
    // JSON but stops at the second stage because the name is case-sensitive, while ["Crashapp"]
    // passes that one and stops at the third.
    const char* network = "[JsonScriptCrash] Network error: Falling back to offline mode.";
    const char* invalid = "[JsonScriptCrash] JSON is empty or invalid: Falling back to offline mode.";
    const char* unparsed = "[JsonScriptCrash] Failed to parse JSON: ";
    struct Case {
        const char* what;
        std::function<void(HttpTestServer&)> serve;
        const char* logLine;
    };
    // 70 * 1024 is 71,680 characters against a limit of 65,536. Everything else in the document is
    // valid, so its size is the one reason to refuse it.
    const std::string huge = document({{"TournamentYearTarvenia", std::string(70 * 1024, 'x')}});
    const Case cases[] = {
        {"an error status", [](HttpTestServer& s) { s.serve(kDocumentPath, 500, document()); }, network},
        {"not found", [](HttpTestServer&) {}, network},
        {"an empty body", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, ""); }, invalid},
        {"a blank body", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, " \r\n\t "); }, invalid},
        {"no stop switch", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, R"({"crashapp":"No"})"); }, invalid},
        {"a body over 64 KiB", [&](HttpTestServer& s) { s.serve(kDocumentPath, 200, huge); }, invalid},
        {"a body over 64 KiB without a length", [&](HttpTestServer& s) { s.serve(kDocumentPath, 200, huge, true); },
         invalid},
        {"not JSON", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, "Crashapp: No"); }, unparsed},
        {"a number member", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, R"({"Crashapp":"No","DateClose":2030})"); },
         unparsed},
        {"an array", [](HttpTestServer& s) { s.serve(kDocumentPath, 200, R"(["Crashapp"])"); }, unparsed},
    };
    for (const Case& c : cases) {
        RemoteMenu m;
        c.serve(m.server);
        m.server.serve(kCheckPath, 503, "");
        m.start();
        m.settle();
        EXPECT_TRUE(m.s->logged(c.logLine)) << c.what;
        EXPECT_TRUE(m.s->logged("[JsonScriptCrash] OFFLINE CurrentYear: 2026, DateCloseOffline: 2027")) << c.what;
        // Nothing of a refused document may be kept. The row with a numeric "DateClose" has a good
        // "Crashapp" too, yet that is not stored either.
        EXPECT_EQ(m.stored(), (Stored{{"CurrentDate", "2026"}})) << c.what;
        EXPECT_FALSE(m.s->game().quitRequested()) << c.what;
        EXPECT_EQ(m.panel(), "none") << c.what;
        EXPECT_EQ(m.s->text("TournamentYearField"), kDefaultYearText) << c.what;
    }
}

// Offline mode on what earlier runs stored, at a set device year.
TEST(RemoteCheck, OfflineModeKeepsTheStoredYearsAndSwitches) {
    struct Case {
        const char* what;
        int year;
        std::vector<std::pair<std::string, int>> ints;
        std::vector<std::pair<std::string, std::string>> strings;
        bool quits;
        const char* panel;
        Stored stored;
    };
    // Quitting depends on the device's year: 2024 quits, 2025 does not, and a stored "CurrentDate"
    // of 2020 is kept without effect. Reaching the closing year also stores "ConnexionCheck" as
    // "Yes", so the failed check then shows the connection panel. That panel wins over the update
    // panel, as the 2027 row with "Yes" shows.
    const Case cases[] = {
        {"nothing stored", 2026, {}, {}, false, "none", {{"CurrentDate", "2026"}}},
        {"a device year of 2025", 2025, {}, {}, false, "none", {{"CurrentDate", "2025"}}},
        {"a device year of 2024", 2024, {}, {}, true, "connection",
         {{"CurrentDate", "2024"}, {"ConnexionCheck", "Yes"}, {"ShowAds", "No"}}},
        {"the stored closing year reached", 2028, {{"DateDeFermuture", 2028}}, {}, true, "connection",
         {{"DateDeFermuture", "2028"}, {"CurrentDate", "2028"}, {"ConnexionCheck", "Yes"}, {"ShowAds", "No"}}},
        {"a device year of 2027", 2027, {{"DateDeFermuture", 2030}}, {}, false, "update",
         {{"DateDeFermuture", "2030"}, {"CurrentDate", "2027"}}},
        {"a stored year is kept", 2026, {{"CurrentDate", 2020}}, {{"TournamentYear", "Cup 2020"}}, false, "none",
         {{"CurrentDate", "2020"}, {"TournamentYear", "Cup 2020"}}},
        {"a connection required", 2027, {}, {{"ConnexionCheck", "Yes"}}, false, "connection",
         {{"CurrentDate", "2027"}, {"ConnexionCheck", "Yes"}}},
        {"only \"Yes\" requires it", 2026, {}, {{"ConnexionCheck", "yes"}}, false, "none",
         {{"CurrentDate", "2026"}, {"ConnexionCheck", "yes"}}},
    };
    for (const Case& c : cases) {
        RemoteMenu m({.year = c.year, .options = withStored(c.ints, c.strings)});
        m.server.serve(kDocumentPath, 503, "");
        m.server.serve(kCheckPath, 503, "");
        m.start();
        m.settle();
        EXPECT_EQ(m.s->game().quitRequested(), c.quits) << c.what;
        // Compared both ways, so the line must also be absent whenever the game keeps running.
        EXPECT_EQ(m.s->logged("[JsonScriptCrash] Offline mode shutdown condition met."), c.quits) << c.what;
        EXPECT_EQ(m.panel(), c.panel) << c.what;
        EXPECT_EQ(m.stored(), c.stored) << c.what;
    }
}

TEST(RemoteCheck, TheConnectionPanelTriesAgainByLoadingTheMenuAgain) {
    RemoteMenu m({.options = withStored({}, {{"ConnexionCheck", "Yes"}})});
    m.server.serve(kDocumentPath, 503, "");
    m.server.serve(kCheckPath, 503, "");
    m.start();
    m.settle();
    ASSERT_EQ(m.panel(), "connection");
    EXPECT_TRUE(m.s->logged("[JsonScriptCrash] OFFLINE CurrentYear: 2026, DateCloseOffline: 2027"));
    m.s->seconds(kStartGate);
    m.s->tapObject("TryAgain");
    // Gives the new menu time to load and send its requests. Straight after the tap none may be in
    // flight yet, and settle() would return at once.
    m.s->seconds(0.2);
    m.settle();
    // The server counts over both loads, so two means exactly one request per visit to the menu.
    EXPECT_EQ(m.server.requestsTo(kDocumentPath), 2);
    EXPECT_EQ(m.server.requestsTo(kCheckPath), 2);
    EXPECT_EQ(m.panel(), "connection");
}

// The task that ends last decides: an update panel from the document, then the check's failure
// 3 s later with the document's "ConnexionCheck" of "Yes"; or its success, which hides the panel.
TEST(RemoteCheck, TheConnectivityCheckEndingLastDecidesThePanel) {
    RemoteMenu failing;
    failing.server.serve(kDocumentPath, 200, document({{"CourrentYear", "2027"}, {"ConnexionCheck", "YES"}}));
    failing.server.neverAnswer(kCheckPath);
    failing.start();
    // The limit stays under 3 s so that the update panel is seen while the check is still waiting.
    ASSERT_TRUE(failing.waitFor([&] { return failing.panel() == "update"; }, 2.9)) << failing.panel();
    // What is left of the check's 3 s, counted from the start of the run. If the panel came at 0.4
    // s, this is 2.6: the next step runs to 2.95 s and the one after to 3.05 s, one on each side
    // of the time-out.
    const double untilTimeOut = 3.0 - failing.s->game().runTime();
    failing.s->seconds(untilTimeOut - 0.05);
    EXPECT_EQ(failing.panel(), "update") << "the check gives up after 3 s, not before";
    failing.s->seconds(0.1);
    EXPECT_EQ(failing.panel(), "connection");

    RemoteMenu online;
    online.server.serve(kDocumentPath, 200, document({{"CourrentYear", "2027"}}));
    // The delay lets the document arrive first, so there is an update panel for the successful
    // check to hide.
    online.server.serveAfter(kCheckPath, 0.3, 204, "");
    online.start();
    // Frames no faster than wall time, so the check's answer comes well within its 3 s.
    bool updateShown = false;
    for (int i = 0; i < 150 && online.s->http().inFlight() > 0; ++i) {
        online.frameAfter(std::chrono::milliseconds(17));
        // Remembers a single sighting, since the panel is gone again by the time the loop ends.
        updateShown = updateShown || online.panel() == "update";
    }
    online.s->frames(2);
    EXPECT_TRUE(updateShown);
    EXPECT_EQ(online.panel(), "none");
}

TEST(RemoteCheck, TheDownloadGivesUpAfterFiveSeconds) {
    RemoteMenu m;
    m.server.neverAnswer(kDocumentPath);
    m.server.serve(kCheckPath, 503, "");
    m.start();
    // Waits until the server has the request, so the silence tested is that of a server that was
    // reached. The two steps below then stop at 4.95 s and 5.05 s, around the 5 s limit.
    ASSERT_TRUE(m.waitFor([&] { return m.server.requestsTo(kDocumentPath) == 1; }, 1));
    m.s->seconds(4.95 - m.s->game().runTime());
    EXPECT_FALSE(m.s->logged("Network error"));
    m.s->seconds(0.1);
    EXPECT_TRUE(m.s->logged("[JsonScriptCrash] Network error: Falling back to offline mode."));
}

// A server that never answers, trickles a byte a second or resets the link: the frames go on,
// the menu takes taps while the requests wait, and the check ends in offline mode.
TEST(RemoteCheck, AStalledServerNeverHoldsTheMenu) {
    // Shared by all the cases and outliving each menu, so its count can be read after the loop.
    ResetTestServer resetting;
    struct Case {
        const char* what;
        std::function<void(HttpTestServer&)> serve;
        bool resets;
    };
    const Case cases[] = {
        {"never answers", [](HttpTestServer& s) { s.neverAnswer(kDocumentPath); }, false},
        {"a byte a second", [](HttpTestServer& s) { s.serveSlowly(kDocumentPath, 200, document()); }, false},
        {"resets", [](HttpTestServer&) {}, true},
    };
    for (const Case& c : cases) {
        RemoteSetup setup;
        if (c.resets) {
            setup.documentUrl = resetting.url(kDocumentPath);
            setup.checkUrl = resetting.url(kCheckPath);
        }
        RemoteMenu m(setup);
        c.serve(m.server);
        m.server.neverAnswer(kCheckPath);
        m.start();
        // A condition that never holds makes this a plain wait, but one with a pause in every
        // frame, so the server really gets to trickle or reset while the menu runs.
        m.waitFor([] { return false; }, kStartGate);
        m.s->tapObject("BtnGame2");
        EXPECT_TRUE(m.s->shown("LeagueTeams_2")) << c.what << ": the tap was taken";
        // At just over 1 s both the 3 s and the 5 s limits are still ahead, so both requests must
        // be waiting. Reset ones may have ended already, hence the exception.
        if (!c.resets) {
            EXPECT_EQ(m.s->http().inFlight(), 2u) << c.what;
        }
        // Runs just past the download's 5 s. For the trickling server this shows that the limit
        // covers the whole transfer: bytes that keep arriving do not extend it.
        m.waitFor([] { return false; }, 5.1 - m.s->game().runTime());
        EXPECT_TRUE(m.s->logged("[JsonScriptCrash] Network error: Falling back to offline mode.")) << c.what;
        EXPECT_EQ(m.stored(), (Stored{{"CurrentDate", "2026"}})) << c.what;
    }
    // One reset for the document and one for the check, as a lower bound.
    EXPECT_GE(resetting.resets(), 2);
}

// A copy whose operator set no document: no request, no panel, nothing stored, whatever the year
// and the stored switches say.
TEST(RemoteCheck, WithNoDocumentAddressTheCheckIsOff) {
    // With an address, 2027 could bring the update panel and 2024 would quit, and the stored "Yes"
    // would ask for a connection. Each year therefore shows a different effect staying away.
    for (int year : {2026, 2027, 2024}) {
        RemoteMenu m({.year = year, .addresses = false, .options = withStored({}, {{"ConnexionCheck", "Yes"}})});
        m.start();
        // Longer than both time-outs, so a late fallback to offline mode would show up in the
        // checks below.
        m.s->seconds(6);
        EXPECT_EQ(m.s->http().inFlight(), 0u);
        EXPECT_EQ(m.server.requestsTo(kDocumentPath) + m.server.requestsTo(kCheckPath), 0) << year;
        EXPECT_EQ(m.panel(), "none") << year;
        EXPECT_FALSE(m.s->shown("TournamentYearField")) << year;
        // Just the seeded key remains: even "CurrentDate", which offline mode writes on an empty
        // store, is missing.
        EXPECT_EQ(m.stored(), (Stored{{"ConnexionCheck", "Yes"}})) << year;
        EXPECT_FALSE(m.s->game().quitRequested()) << year;
        // The single line allowed is the one about the missing address; any other line from the
        // check would raise the count.
        EXPECT_EQ(m.s->countLogged("[JsonScriptCrash]"), 1) << year;
        EXPECT_TRUE(m.s->logged("[JsonScriptCrash] No configuration document address is set")) << year;
    }
}

TEST(RemoteCheck, WithNoConnectivityAddressOnlyTheDocumentIsAskedFor) {
    RemoteMenu m({.checkUrl = ""});
    m.server.serve(kDocumentPath, 200, document({{"ConnexionCheck", "Yes"}}));
    m.start();
    m.settle();
    EXPECT_EQ(m.server.requestsTo(kDocumentPath), 1);
    EXPECT_TRUE(m.s->logged("[JsonScriptCrash] No connectivity-check address is set"));
    EXPECT_EQ(m.panel(), "none") << "a check that is not made asks for no connection";
    // Shows that the document was still applied: its "Yes" is stored for later runs although it
    // brings up no panel in this one.
    EXPECT_EQ(m.s->prefs().getString("ConnexionCheck"), "Yes");
}

}  // namespace
}  // namespace tarvenia

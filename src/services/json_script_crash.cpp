/*
 * onLoad starts two tasks that share the panel and the stored preferences. GetData ends in useData
 * when a document can be applied, and in HandleOfflineMode after a network error, an unusable
 * body, a failed parse or a step that throws. useData stores values as it goes, and the offline
 * path reads them back. The connection test also reads a stored switch, so its result can depend
 * on which task finishes first.
 */
#include "services/json_script_crash.h"

#include <stdexcept>

#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "services/remote_document.h"

namespace tarvenia {

namespace {
// Offline, a device year up to this one is taken for a clock that was never set.
constexpr int kLastUnsetYear = 2024;
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";

// A step of applying the document that cannot go on; the rest of the document is dropped.
struct DocumentStepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only an absent member throws; an empty text passes. The reference points into the caller's Data
// and is valid only as long as that is.
const std::string& required(const std::optional<std::string>& member, const char* name) {
    if (!member) throw DocumentStepFailed(std::string("the document has no ") + name);
    return *member;
}

// Anything but a yes, an absent member included, becomes "No". Storing just these two spellings
// lets connectionRequired compare exactly.
const char* yesOrNo(const std::optional<std::string>& member) { return isYes(member) ? kYes : kNo; }

bool isConnectionOrProtocolError(const HttpResult& result) {
    const HttpResultClass kind = result.resultClass();
    return kind == HttpResultClass::ConnectionError || kind == HttpResultClass::ProtocolError;
}
}  // namespace

void JsonScriptCrash::onLoad() {
    // Taken before the tasks start, because both useData and HandleOfflineMode fall back on this
    // year.
    now = game().clock().localTime();
    resetPanel();
    if (jsonURL.empty()) {
        game().log().info("[JsonScriptCrash] No configuration document address is set: the remote check is off.");
        return;
    }
    startTask(CheckInternetConnection());
    startTask(GetData());
}

void JsonScriptCrash::resetPanel() {
    setShown(ConnxionVerification, false);
    setShown(ConnexionText, true);
    setShown(UpdateText, false);
    setShown(TryAgainBtn, true);
    setShown(UpdateBtn, false);
    setShown(TournamentYearField, false);
}

Task JsonScriptCrash::CheckInternetConnection() {
    if (connectivityCheckURL.empty()) {
        game().log().info("[JsonScriptCrash] No connectivity-check address is set: the connection is not tested.");
        co_return;
    }
    const HttpResult result = co_await game().http().head(connectivityCheckURL, kConnectivityTimeout);
    if (!isConnectionOrProtocolError(result))
        setShown(ConnxionVerification, false);
    else if (connectionRequired())
        showConnectionPanel();
}

Task JsonScriptCrash::GetData() {
    const HttpResult result = co_await game().http().get(jsonURL, kDownloadTimeout);
    spdlog::logger& log = game().log();
    if (isConnectionOrProtocolError(result)) {
        log.warn("[JsonScriptCrash] Network error: Falling back to offline mode.");
        HandleOfflineMode();
        co_return;
    }
    // A cheap test before the parser: an empty body, or a page that never mentions the stop
    // switch, ends here with a warning instead of a parse error.
    if (!looksLikeRemoteDocument(result.body)) {
        log.warn("[JsonScriptCrash] JSON is empty or invalid: Falling back to offline mode.");
        HandleOfflineMode();
        co_return;
    }
    const ParsedDocument parsed = parseRemoteDocument(result.body);
    if (!parsed.data) {
        log.error("[JsonScriptCrash] Failed to parse JSON: {}", parsed.error);
        HandleOfflineMode();
        co_return;
    }
    try {
        useData(*parsed.data);
    } catch (const DocumentStepFailed& failure) {
        log.error("[JsonScriptCrash] Error using JSON data: {}", failure.what());
        // Offline mode may now read what the failed document has just stored. If
        // ShowTarveniaSoccerUpdate is missing, for example, the closing year from that same
        // document is already in force.
        HandleOfflineMode();
    }
}

// The document's decisions, in order; what a step stored stays stored when a later one fails.
void JsonScriptCrash::useData(const Data& data) {
    Prefs& prefs = game().prefs();
    const auto gameVersion = parseDecimal(applicationVersion);
    if (!gameVersion) throw DocumentStepFailed("the game's version \"" + applicationVersion + "\" is not a decimal number");
    // Unlike the game's own version, a missing or unreadable newest version is no failure; it only
    // means that no update is offered.
    const auto newestVersion = data.TarveniaSoccerAppVersion ? parseDecimal(*data.TarveniaSoccerAppVersion) : std::nullopt;
    CourrentYearDate = parseWholeNumber(data.CourrentYear.value_or("")).value_or(now.year);
    // Defaults to next year, so missing years alone stop nothing: with a device year of 2025, the
    // year in force is 2025 and the closing year 2026.
    const int close = parseWholeNumber(data.DateClose.value_or("")).value_or(now.year + 1);
    prefs.setInt(keys::dateDeFermuture, close);
    prefs.setInt(keys::currentDate, CourrentYearDate);

    if (!TournamentYearField) throw DocumentStepFailed("there is no tournament-year label");
    const std::string fromDocument = data.TournamentYearTarvenia.value_or("");
    // An absent year text and an empty one both give the default.
    const std::string& tournamentYear = fromDocument.empty() ? TournamentYearTextDefault : fromDocument;
    showTournamentYear(tournamentYear);
    prefs.setString(keys::tournamentYear, tournamentYear);

    // required runs first, so a missing switch throws whatever the versions are. Versions compare
    // as decimal numbers: 1.10 equals 1.1 and is lower than 1.9.
    const bool updateOffered = isYes(required(data.ShowTarveniaSoccerUpdate, "ShowTarveniaSoccerUpdate")) &&
                               newestVersion && *gameVersion < *newestVersion;
    if (updateOffered || CourrentYearDate >= MaxDate) UpdateGameUI();

    game().log().info("[JsonScriptCrash] CurrentYear: {}, DateClose: {}, NowYear: {}", CourrentYearDate, close, now.year);
    // The device's year counts as well, so an older year in the document does not put off the
    // closing: with close 2026, document year 2025 and device year 2026, the game stops.
    if (CourrentYearDate >= close || now.year >= close)
        stopForClosingYear("[JsonScriptCrash] Shutdown triggered by valid date check.");
    storeSwitches(data);
    if (isYes(data.Crashapp) || isYes(data.CrashTarveniaSoccer)) {
        game().log().warn("[JsonScriptCrash] CrashApp set to Yes. Quitting...");
        game().quit();
    }
}

// After the closing-year stop, so the document's own switches replace what the stop stored.
void JsonScriptCrash::storeSwitches(const Data& data) {
    const std::pair<const char*, const std::optional<std::string>*> switches[] = {
        {keys::crashapp, &data.Crashapp},
        {keys::crashTarveniaSoccer, &data.CrashTarveniaSoccer},
        {keys::connexionCheck, &data.ConnexionCheck},
        {keys::showAds, &data.ShowAds},
    };
    // Each switch is checked and stored in turn. Without ConnexionCheck, the two crash switches
    // are stored, then the throw skips the quit test that follows in useData.
    for (const auto& [key, member] : switches) {
        required(*member, key);
        game().prefs().setString(key, yesOrNo(*member));
    }
}

void JsonScriptCrash::HandleOfflineMode() {
    Prefs& prefs = game().prefs();
    CourrentYearDate = now.year;
    if (TournamentYearField) showTournamentYear(prefs.getString(keys::tournamentYear, TournamentYearTextDefault));
    const int close = prefs.getInt(keys::dateDeFermuture, now.year + 1);
    // A 0 means that no year was stored yet; a year from an earlier download is kept. The
    // decisions below go by the device's year, not by this value.
    if (prefs.getInt(keys::currentDate, 0) == 0) prefs.setInt(keys::currentDate, CourrentYearDate);
    game().log().info("[JsonScriptCrash] OFFLINE CurrentYear: {}, DateCloseOffline: {}", CourrentYearDate, close);
    // The year must lie strictly between the two bounds: with close 2026, only 2025 goes on.
    if (CourrentYearDate >= close || CourrentYearDate <= kLastUnsetYear)
        stopForClosingYear("[JsonScriptCrash] Offline mode shutdown condition met.");
    // Both panels use the same objects, so when both conditions hold, the connection panel drawn
    // second replaces the update message.
    if (CourrentYearDate >= MaxDate) UpdateGameUI();
    if (connectionRequired()) showConnectionPanel();
}

void JsonScriptCrash::stopForClosingYear(const char* warning) {
    game().log().warn(warning);
    // Stored before quitting, so the next start without a connection already asks for one.
    game().prefs().setString(keys::connexionCheck, kYes);
    game().prefs().setString(keys::showAds, kNo);
    game().quit();
}

void JsonScriptCrash::showTournamentYear(const std::string& text) {
    showLabelText(TournamentYearField, text);
    setShown(TournamentYearField, true);
}

bool JsonScriptCrash::connectionRequired() const { return game().prefs().getString(keys::connexionCheck) == kYes; }

// Sets every part, as showConnectionPanel does, so either panel can replace the other without a
// reset between them.
void JsonScriptCrash::UpdateGameUI() {
    setShown(ConnexionText, false);
    setShown(UpdateText, true);
    setShown(TryAgainBtn, false);
    setShown(UpdateBtn, true);
    setShown(ConnxionVerification, true);
}

void JsonScriptCrash::showConnectionPanel() {
    setShown(ConnexionText, true);
    setShown(UpdateText, false);
    setShown(TryAgainBtn, true);
    setShown(UpdateBtn, false);
    setShown(ConnxionVerification, true);
}

}  // namespace tarvenia

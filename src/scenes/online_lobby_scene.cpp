/*
 * Builds the waiting screen for both sides of an online friendly and keeps it in step with the
 * match held in the game's OnlineMatchHolder. On each update OnlineLobby polls that match, shows
 * the accept and decline buttons only while an answer is awaited, and rewrites the status text.
 * The match is created before this scene loads and belongs to the holder, so the behaviour fetches
 * it afresh each time and copes with there being none.
 */
#include "scenes/online_lobby_scene.h"

#include <fmt/format.h>

#include "names/game_names.h"
#include "online/online_match.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "scenes/screen_prefabs.h"
#include "teams/formation_manager.h"

namespace tarvenia {

namespace {
constexpr const char* kAcceptButton = "OnlineAcceptBtn";
constexpr const char* kDeclineButton = "OnlineDeclineBtn";
constexpr const char* kBackButton = "OnlineBackBtn";
constexpr const char* kStatusLabel = "OnlineStatus";
constexpr Vec2 kStatusSize{1000, 260};
constexpr float kStatusY = 300;
constexpr float kStatusPixels = 36;
constexpr float kAnswerRowY = 560;
constexpr float kAnswerGap = 40;
constexpr const char* kMinutesOfClockCode[] = {"3", "5", "8"};

// The team-size code: 1 is four units, 2 three, any other five.
const char* unitsOfCode(int code) { return code == 1 ? "4" : code == 2 ? "3" : "5"; }

// Fills the translated offer's placeholders one after another. Codes become readable values:
// gameTime 1 reads "5" minutes, playersNumber 2 reads "3" units, and gameField, counted from zero,
// is shown from one, so 0 reads "1".
std::string offerText(Game& game, const online::MatchSettings& s) {
    std::string text = lookUpText(game, "online_offer");
    text = filledIn(text, "{team1}", s.player1Name);
    text = filledIn(text, "{team2}", s.player2Name);
    text = filledIn(text, "{formation1}", FormationManager::getFormationString(s.playerFormation));
    text = filledIn(text, "{formation2}", FormationManager::getFormationString(s.player2Formation));
    text = filledIn(text, "{minutes}", kMinutesOfClockCode[s.gameTime]);
    text = filledIn(text, "{units}", unitsOfCode(s.playersNumber));
    return filledIn(text, "{field}", std::to_string(s.gameField + 1));
}

class OnlineLobby : public Behaviour {
public:
    GameObject* status = nullptr;
    GameObject* accept = nullptr;
    GameObject* decline = nullptr;

    void onLoad() override {
        if (TapScreen* taps = object().getBehaviour<TapScreen>()) {
            taps->handle("answer", [this](int yes, GameObject&) { answer(yes != 0); });
            taps->handle("back", [this](int, GameObject&) { back(); });
            taps->setMainPath({kAcceptButton});
        }
        // Sets the buttons and the text at once, so the screen doesn't first appear with both
        // answers showing and an empty status.
        update();
    }

    void update() override {
        online::OnlineMatch* match = game().state<online::OnlineMatchHolder>().match.get();
        const bool asking = match && match->awaitingAnswer();
        setShown(accept, asking);
        setShown(decline, asking);
        // The text below is read after the poll and the buttons above before it, so a change the
        // poll brings reaches the text now and the buttons on the next update.
        if (match) match->pollLobby();
        showLabelText(status, statusText(match));
    }

private:
    // The order of the checks matters. An ending comes first, so its reason replaces an offer
    // still on the table, and offered() is dereferenced only while an answer is awaited. Otherwise
    // the host sees the address to share and the guest sees that it is connecting.
    std::string statusText(online::OnlineMatch* match) {
        if (!match) return {};
        if (match->ending() != online::Ending::None) return lookUpText(game(), online::endingTextKey(match->ending()));
        if (match->awaitingAnswer()) return offerText(game(), *match->offered());
        const std::string address = match->role() == online::Role::Host ? match->shareAddress() : "";
        return filledIn(lookUpText(game(), match->role() == online::Role::Host ? "online_waiting" : "online_connecting"),
                        "{address}", address);
    }
    // Passes the choice on and stays in this scene; what follows shows through the next updates. A
    // tap with no match in the holder is ignored.
    void answer(bool yes) {
        if (auto* match = game().state<online::OnlineMatchHolder>().match.get()) match->answer(yes);
    }
    void back() {
        auto& holder = game().state<online::OnlineMatchHolder>();
        // The match is told to leave while both it and the network still exist; only then is it
        // destroyed and the network closed. The network is closed even when there was no match.
        if (holder.match) holder.match->leave();
        holder.match.reset();
        game().net().close();
        game().loadScene(scene_name::kMenu);
    }
};

std::vector<ButtonRow> lobbyRows() {
    return {
        {.button = kAcceptButton, .then = then::Handler{"answer", 1}},
        {.button = kDeclineButton, .then = then::Handler{"answer", 0}},
        {.button = kBackButton, .then = then::Handler{"back"}},
    };
}
}  // namespace

void buildOnlineLobbyScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    addStoredTitleBar(canvas, "online_title");
    GameObject& holder = scene.create("OnlineLobby");
    TapScreen& taps = addTapScreen(holder, tap_family::shop, lobbyRows());
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    auto& lobby = holder.addBehaviour<OnlineLobby>();
    lobby.status = &addLabel(canvas, kStatusLabel, {{Camera::kLogicalWidth / 2, kStatusY}, kStatusSize},
                             screen_layers::kWidget, UiCaption::ofText(""), {kStatusPixels});
    addButtonRow(canvas, {Camera::kLogicalWidth / 2, kAnswerRowY}, kStandardButtonSize, kAnswerGap,
                 {{kAcceptButton, StandardButton::Primary, "online_accept"},
                  {kDeclineButton, StandardButton::Danger, "online_decline"}});
    // addButtonRow() is used here without a result, so the two buttons are looked up by the names
    // just given to it.
    lobby.accept = scene.find(kAcceptButton);
    lobby.decline = scene.find(kDeclineButton);
    addBackButton(canvas, kBackButton);
}

}  // namespace tarvenia

/*
 * Builds the screen where a player either hosts a friendly or types an address and joins one, and
 * gives the main menu the button and row that lead here. Taps reach OnlineChoice through named
 * handlers that its TapScreen calls, and keyboard keys reach the same typing and joining code
 * through update(). Hosting writes the match choices to the preferences and goes on to a
 * configuration screen. Joining parses the typed address, starts the match and leaves it in the
 * game's OnlineMatchHolder, where the lobby scene picks it up, so the holder must be filled before
 * the lobby loads.
 */
#include "scenes/online_choice_scene.h"

#include "art/art_names.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "online/online_address.h"
#include "online/online_match.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "scenes/online_lobby_scene.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
constexpr const char* kHostButton = "OnlineHostBtn";
constexpr const char* kJoinButton = "OnlineJoinBtn";
constexpr const char* kBackButton = "OnlineChoiceBackBtn";
constexpr const char* kAddressLabel = "OnlineAddress";
constexpr const char* kNoteLabel = "OnlineChoiceNote";
constexpr const char* kKeyPrefix = "OnlineKey_";
// Laid out left to right, kKeysPerRow to a row, so the last row reads ".", "0", ":". Both the
// buttons and their tap rows are made from this string, so a character added here gets both.
constexpr const char* kKeys = "123456789.0:";
constexpr const char* kDeleteKey = "OnlineKeyDelete";
constexpr std::size_t kLongestAddress = 64;
constexpr int kLeaguesWithConfiguration = 4;
constexpr float kHostX = 330, kJoinX = 900;
constexpr float kHeadingY = 150;
constexpr Vec2 kHeadingSize{440, 44};
constexpr float kHeadingPixels = 30;
constexpr float kHostButtonY = 260;
constexpr float kAddressY = 220;
constexpr Vec2 kAddressSize{440, 60};
constexpr float kAddressPixels = 34;
constexpr Vec2 kKeySize{96, 56};
constexpr float kKeyGap = 10;
constexpr float kFirstKeyY = 300;
constexpr int kKeysPerRow = 3;
constexpr float kJoinButtonY = 640;
constexpr float kNoteY = 400;
constexpr Vec2 kNoteSize{480, 200};
constexpr float kNotePixels = 26;
constexpr Vec2 kMenuButtonAt{Camera::kLogicalWidth / 2, 662};
constexpr Vec2 kMenuButtonSize{260, 52};
const Color kFieldColour = Color::rgb(10, 14, 22, 0.85f);

// Spells out the two punctuation keys, so '5' gives "OnlineKey_5" and ':' gives "OnlineKey_Colon".
// choiceRows() and addKeypad() both take names from here, because a row finds its button by name.
std::string keyName(char c) { return std::string(kKeyPrefix) + (c == '.' ? "Dot" : c == ':' ? "Colon" : std::string(1, c)); }

class OnlineChoice : public Behaviour {
public:
    GameObject* address = nullptr;
    GameObject* note = nullptr;

    // Needs `address`, which the builder assigns only after adding this behaviour, so it has to
    // run once the scene is built. The handler names must match those in choiceRows(). Without a
    // TapScreen on the same object the taps do nothing, but the keyboard still works.
    void onLoad() override {
        typed_ = game().prefs().getString(kLastAddressKey);
        if (TapScreen* taps = object().getBehaviour<TapScreen>()) {
            taps->handle("type", [this](int c, GameObject&) { type(char(c)); });
            taps->handle("host", [this](int, GameObject&) { chooseTheMatch(); });
            taps->handle("join", [this](int, GameObject&) { join(); });
        }
        showLabelText(address, typed_);
    }

    // The keyboard types the address too; Enter joins.
    void update() override {
        for (const KeyCode& key : game().input().keysDown) {
            // Keys pressed before Enter in the same frame are already in the address; those after
            // it are dropped, since joining may be leaving the scene.
            if (key.key == Key::Enter) return join();
            if (auto c = typedCharacter(key)) type(*c);
        }
    }

private:
    // Letters are shifted from upper to lower case, so 'H' becomes 'h'. Backspace gives the
    // character 0, which still counts as a value and so reaches type(), whereas nullopt means the
    // key is ignored.
    static std::optional<char> typedCharacter(const KeyCode& key) {
        switch (key.key) {
            case Key::Digit: return key.character;
            case Key::Letter: return char(key.character - 'A' + 'a');
            case Key::Period: return '.';
            case Key::Colon: return ':';
            case Key::Backspace: return char(0);
            default: return std::nullopt;
        }
    }

    // A zero deletes the last character and does nothing to an empty address. Other characters are
    // appended until the address holds kLongestAddress of them; with 64 typed, the next one is
    // dropped and the label stays as it was.
    void type(char c) {
        if (c == 0 && !typed_.empty()) typed_.pop_back();
        if (c != 0 && typed_.size() < kLongestAddress) typed_.push_back(c);
        showLabelText(address, typed_);
    }

    // The host picks the friendly on the configuration screen; its start opens the lobby.
    void chooseTheMatch() {
        Prefs& prefs = game().prefs();
        // These keys are shared with the other ways of playing, so each is written outright; a
        // tournament or penalty choice left from an earlier game would otherwise carry over into
        // the friendly.
        prefs.setInt(keys::gameMode, kTwoPlayers);
        prefs.setInt(keys::isTournament, 0);
        prefs.setInt(keys::isPenalty, 0);
        prefs.setInt(keys::playMode, 0);
        const int league = prefs.getInt(keys::soccerType, kFirstLeague);
        game().state<online::OnlineMatchHolder>().hostingFromConfiguration = true;
        // Only leagues from kFirstLeague to kLeaguesWithConfiguration are accepted; a stored
        // league of 7, for instance, opens the first league's screen instead.
        game().loadScene(scene_name::config(league >= kFirstLeague && league <= kLeaguesWithConfiguration ? league : kFirstLeague));
    }

    // Each failure leaves the player on this screen with the typed text intact, and its message
    // takes the place of the hosting note. The detailed network error goes to the log only.
    void join() {
        const auto to = online::parseHostAndPort(typed_, kDefaultNetPort);
        if (!to) return showLabelText(note, lookUpText(game(), "online_bad_address"));
        // Saved once the text parses but before the connection is tried, so an address whose host
        // was not ready is still offered next time.
        game().prefs().setString(kLastAddressKey, typed_);
        std::string error;
        auto match = online::OnlineMatch::start(game(), online::Role::Guest, to->host, to->port, 0, error);
        if (!match) {
            game().log().warn("No online match: {}", error);
            return showLabelText(note, lookUpText(game(), "online_no_network"));
        }
        game().state<online::OnlineMatchHolder>().match = std::move(match);
        game().loadScene(kOnlineLobbyScene);
    }

    std::string typed_;
};

std::vector<ButtonRow> choiceRows() {
    std::vector<ButtonRow> rows = {
        {.button = kHostButton, .then = then::Handler{"host"}},
        {.button = kJoinButton, .then = then::Handler{"join"}},
        {.button = kBackButton, .then = then::LoadScene{scene_name::kMenu}},
        {.button = kDeleteKey, .then = then::Handler{"type", 0}, .ungated = true},
    };
    // The character travels as the handler's int and is turned back into a char in onLoad(). It
    // can't clash with the delete row's 0, because the loop stops at the string's terminator.
    for (const char* c = kKeys; *c; ++c) rows.push_back({.button = keyName(*c), .then = then::Handler{"type", *c}, .ungated = true});
    return rows;
}

void addKeypad(const UiCanvas& canvas) {
    const float rowWidth = kKeysPerRow * kKeySize.x + (kKeysPerRow - 1) * kKeyGap;
    // Rects are placed by their centres: the row is 3 * 96 + 2 * 10 = 308 wide, so the first key's
    // centre is 900 - 154 + 48 = 794.
    const UiRect first{{kJoinX - rowWidth / 2 + kKeySize.x / 2, kFirstKeyY}, kKeySize};
    int i = 0;
    for (const char* c = kKeys; *c; ++c, ++i) {
        UiRect rect = inColumn(inRow(first, i % kKeysPerRow, kKeyGap), i / kKeysPerRow, kKeyGap);
        UiButtonDef def{keyName(*c), rect, screen_layers::kWidget, art::kButtonSecondary, UiCaption::ofText(std::string(1, *c))};
        addButton(canvas, def);
    }
    // After the twelve keys `i` is 12, which puts delete in row 4, just below the last full row.
    // Widening a rect grows it about its centre, so the centre has to move from the first column
    // to kJoinX as well.
    UiRect del = inColumn(first, i / kKeysPerRow, kKeyGap);
    del.size.x = rowWidth;
    del.centre.x = kJoinX;
    addStandardButton(canvas, StandardButton::Danger, kDeleteKey, del, "online_delete");
}
}  // namespace

void buildOnlineChoiceScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    addStoredTitleBar(canvas, "online_title");
    GameObject& holder = scene.create("OnlineChoice");
    TapScreen& taps = addTapScreen(holder, tap_family::shop, choiceRows());
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    taps.backKey = then::LoadScene{scene_name::kMenu};
    auto& choice = holder.addBehaviour<OnlineChoice>();
    const UiTextStyle heading{kHeadingPixels, Color::rgb(255, 255, 255), Text::Align::Center, true};
    addLabel(canvas, "OnlineHostHeading", {{kHostX, kHeadingY}, kHeadingSize}, screen_layers::kWidget,
             UiCaption::ofKey("online_host_heading"), heading);
    addStandardButton(canvas, StandardButton::Primary, kHostButton, {{kHostX, kHostButtonY}, kStandardButtonSize},
                      "online_host");
    choice.note = &addLabel(canvas, kNoteLabel, {{kHostX, kNoteY}, kNoteSize}, screen_layers::kWidget,
                            UiCaption::ofKey("online_host_note"), {kNotePixels});
    addLabel(canvas, "OnlineJoinHeading", {{kJoinX, kHeadingY}, kHeadingSize}, screen_layers::kWidget,
             UiCaption::ofKey("online_join_heading"), heading);
    canvas.quad("OnlineAddressField", {{kJoinX, kAddressY}, kAddressSize}, screen_layers::kPanel, "", kFieldColour);
    choice.address = &addLabel(canvas, kAddressLabel, {{kJoinX, kAddressY}, kAddressSize}, screen_layers::kWidget,
                               UiCaption::ofText(""), {kAddressPixels});
    addKeypad(canvas);
    addStandardButton(canvas, StandardButton::Primary, kJoinButton, {{kJoinX, kJoinButtonY}, kStandardButtonSize},
                      "online_join");
    addBackButton(canvas, kBackButton);
}

void addPlayOnlineButton(const UiCanvas& canvas) {
    addStandardButton(canvas, StandardButton::Primary, kPlayOnlineButton, {kMenuButtonAt, kMenuButtonSize},
                      "menu_play_online");
}

// Goes with addPlayOnlineButton(): the menu needs both, as the button is created without an action
// and this row supplies it under the same name.
ButtonRow playOnlineRow() {
    return {.button = kPlayOnlineButton, .then = then::LoadScene{kOnlineChoiceScene}};
}

}  // namespace tarvenia

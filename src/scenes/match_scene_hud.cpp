#include "art/art_names.h"
#include "match/game_summary_manager.h"
#include "match/global_game_manager.h"
#include "match/match_button_names.h"
#include "platform/ui/ui_text.h"
#include "scenes/match_scene_parts.h"

namespace tarvenia::match_layout {

namespace {
constexpr float kHudZ = -3;
constexpr float kHudY = 10.1f;        // the strip above the pitch
constexpr float kBarLength = 9.0f;    // a full shot-time bar
constexpr float kBarHeight = 0.38f;
constexpr float kPanelZ = -3.5f;
constexpr float kButtonZ = -4;
constexpr float kButtonRowY = -8.9f;  // where tournament continue buttons stand
constexpr Vec2 kButtonSize{5.2f, 1.5f};
const Color kWhite = Color::rgb(255, 255, 255);
constexpr Vec2 kPanelSize{24, 19.4f};  // reaches down round the button row
constexpr Vec2 kBackingSize{19.2f, 15.5f};  // clear of the panel picture's rounded corners
constexpr float kPanelCentreY = -1.2f;
constexpr Vec2 kShadeSize{44, 26};     // more than the whole view
const Color kShade = Color::rgb(0, 0, 0, 0.6f);
const Color kPanelBacking = Color::rgb(14, 19, 26);

// A bar that shrinks towards its outer end as its parent's x scale falls: `dir` -1 grows left.
GameObject& addTimeBar(Scene& scene, const std::string& name, float innerX, float dir, Color fill) {
    GameObject& bar = scene.create(name);
    bar.setLocalPosition({innerX + dir * kBarLength, kHudY - 0.7f, kHudZ});
    addQuad(scene, name + "Track", {-dir * kBarLength / 2, 0, 0.01f}, {kBarLength, kBarHeight}, art::kTimeBarTrack,
            Color{}, &bar);
    GameObject& fillQuad = scene.create(name + "Fill", &bar);
    fillQuad.setLocalPosition({-dir * kBarLength / 2, 0, 0});
    fillQuad.setLocalScale({kBarLength, kBarHeight, 1});
    fillQuad.addRenderer({Renderer::Shape::Quad, art::kTimeBarFill, fill});
    return bar;
}

GameObject& addText(Scene& scene, const std::string& name, Vec3 at, float size, Text::Align align,
                    GameObject* parent = nullptr) {
    GameObject& o = scene.create(name, parent);
    o.setLocalPosition(at);
    o.addText({align, "", size, kWhite});
    return o;
}

struct SummaryRow {
    const char* suffix;
    const char* captionKey;
};
constexpr Vec2 kSummaryCaptionBox{9, 1.2f};  // between the two sides' numbers
// A side's name reaches from beside its goals to the formation button; the headline spans the panel.
constexpr Vec2 kSideNameBox{8, 1.2f};
constexpr Vec2 kOutcomeBox{22, 2};
constexpr Vec2 kBannerTextBox{14, 3};
constexpr SummaryRow kGoalsRow{"Goals", "summary_goals"};
constexpr SummaryRow kPassRow{"Pass", "summary_passes"};
constexpr SummaryRow kShootsRow{"Shoots", "summary_shots"};
constexpr SummaryRow kShootsToGateRow{"ShootsToGate", "summary_shots_on_goal"};
constexpr float kFirstSummaryRowY = 2.2f;
constexpr float kSummaryRowStep = 1.5f;
constexpr float kRunOverY = -5.6f;
constexpr Vec2 kRunOverBox{20, 1.4f};
constexpr Vec2 kCoinsWonBox{12, 1.2f};
// Restart and the way to the menu stand side by side at the middle of the button row.
constexpr float kRestartX = -3.2f;
constexpr float kMainMenuX = 3.2f;

// The summary's rows, one under another: a caption between the two sides' numbers. A
// shoot-out has no passes to count; it shows the coins the kicks won in their place, last.
void addSummaryRows(Scene& scene, GameObject& panel, GameSummaryManager& summary, ResultSummary kind) {
    struct Row {
        SummaryRow names;
        GameObject** first;
        GameObject** second;
    };
    std::vector<Row> rows = {{kGoalsRow, &summary.uiP1Goals, &summary.uiP2Goals}};
    if (kind == ResultSummary::Match) rows.push_back({kPassRow, &summary.uiP1Pass, &summary.uiP2Pass});
    rows.push_back({kShootsRow, &summary.uiP1Shoots, &summary.uiP2Shoots});
    rows.push_back({kShootsToGateRow, &summary.uiP1ShootsToGate, &summary.uiP2ShootsToGate});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float y = kFirstSummaryRowY - kSummaryRowStep * float(r);
        const SummaryRow& row = rows[r].names;
        GameObject& caption =
            addText(scene, std::string("SummaryCaption") + row.suffix, {0, y, -0.1f}, 0.75f, Text::Align::Center, &panel);
        translateText(caption, row.captionKey, kSummaryCaptionBox);
        *rows[r].first =
            &addText(scene, std::string("SummaryP1") + row.suffix, {-7.5f, y, -0.1f}, 1.0f, Text::Align::Center, &panel);
        *rows[r].second =
            &addText(scene, std::string("SummaryP2") + row.suffix, {7.5f, y, -0.1f}, 1.0f, Text::Align::Center, &panel);
    }
    if (kind == ResultSummary::ShootOut) {
        const float y = kFirstSummaryRowY - kSummaryRowStep * float(rows.size());
        summary.uiCoinsWon = &addText(scene, "SummaryCoinsWon", {0, y, -0.1f}, 0.9f, Text::Align::Center, &panel);
        translateText(*summary.uiCoinsWon, "", kCoinsWonBox);
    }
}

// Hides its object once every label of the scene has taken its text: the goal banner is a
// template the match copies, and a copy has the texts but not the labels that fill them.
class HiddenAfterLoad : public Behaviour {
public:
    void onStart() override { object().setActive(false); }
};
}  // namespace

void addHud(Scene& scene, GlobalGameManager& m, const LeagueLook& look) {
    addQuad(scene, "HudStrip", {0, kHudY, kHudZ + 0.2f}, {38, 2.2f}, art::kPanel, Color{1, 1, 1, 0.9f});
    m.timeText = &addText(scene, "TimeText", {0, kHudY + 0.3f, kHudZ}, 1.0f, Text::Align::Center);
    m.playerGoalsText = &addText(scene, "PlayerGoalsText", {-3.4f, kHudY + 0.3f, kHudZ}, 1.2f, Text::Align::Center);
    m.opponentGoalsText = &addText(scene, "OpponentGoalsText", {3.4f, kHudY + 0.3f, kHudZ}, 1.2f, Text::Align::Center);
    m.playerOneName = &addText(scene, "PlayerOneName", {-5.4f, kHudY + 0.3f, kHudZ}, 0.8f, Text::Align::Right);
    m.playerTwoName = &addText(scene, "PlayerTwoName", {5.4f, kHudY + 0.3f, kHudZ}, 0.8f, Text::Align::Left);
    for (GameObject* name : {m.playerOneName, m.playerTwoName}) translateText(*name, "", kSideNameBox);
    m.p1TimeBar = &addTimeBar(scene, "P1TimeBar", -1.5f, -1, look.accent);
    m.p2TimeBar = &addTimeBar(scene, "P2TimeBar", 1.5f, 1, look.accent);
    m.p1FormationButton = &addButton(scene, "P1-newFormationButton", {-16.2f, kHudY, kHudZ}, {4.2f, 1.2f},
                                     art::kButtonSecondary, UiCaption::ofKey("hud_formation"));
    m.p2FormationButton = &addButton(scene, "P2-newFormationButton", {16.2f, kHudY, kHudZ}, {4.2f, 1.2f},
                                     art::kButtonSecondary, UiCaption::ofKey("hud_formation"));
}


void addResultPanel(Scene& scene, GlobalGameManager& m, ResultSummary kind) {
    GameObject& panel = scene.create("GameStatusPlane");
    panel.setLocalPosition({0, 0.4f, kPanelZ});
    // A shade over the field and the HUD takes every tap the panel's buttons do not; the panel
    // itself is opaque and holds its buttons, so no piece shows through its numbers.
    GameObject& shade = addQuad(scene, "GameStatusShade", {0, -0.7f, 0.2f}, kShadeSize, "", kShade, &panel);
    shade.addCollider({Collider::Shape::Box, {1, 1, 0.2f}});
    addQuad(scene, "GameStatusBacking", {0, kPanelCentreY, 0.01f}, kBackingSize, "", kPanelBacking,
            &panel);
    addQuad(scene, "GameStatusBackground", {0, kPanelCentreY, 0}, kPanelSize, art::kPanel, Color{}, &panel);
    m.gameStatusPlane = &panel;
    m.outcomeText = &addText(scene, "StatusText", {0, 7.6f, -0.1f}, 1.3f, Text::Align::Center, &panel);
    translateText(*m.outcomeText, "", kOutcomeBox);
    m.statusTextureObject =
        &addQuad(scene, "StatusTexture", {0, 5.2f, -0.05f}, {3.2f, 3.2f}, art::kResultDraw, Color{}, &panel);
    m.statusModes.assign(art::kResultPictures.begin(), art::kResultPictures.end());

    auto& summary = panel.addBehaviour<GameSummaryManager>();
    auto flag = [&](const char* name, float x) {
        GameObject& f = addQuad(scene, name, {x, 5.2f, -0.05f}, {2.8f, 2.8f}, "", Color{}, &panel);
        f.renderer()->shape = Renderer::Shape::Disc;
        return &f;
    };
    summary.uiP1Flag = flag("SummaryP1Flag", -7.5f);
    summary.uiP2Flag = flag("SummaryP2Flag", 7.5f);
    addSummaryRows(scene, panel, summary, kind);
    m.runOverText = &addText(scene, "RunOverText", {0, kRunOverY, -0.1f}, 0.9f, Text::Align::Center, &panel);
    translateText(*m.runOverText, "result_run_over", kRunOverBox);

    // The panel's buttons show with it; each one's own flag says whether this outcome offers it.
    auto button = [&](const std::string& name, float x, const char* picture, const char* captionKey) {
        GameObject* b =
            &addButton(scene, name, {x, kButtonRowY, kButtonZ}, kButtonSize, picture, UiCaption::ofKey(captionKey));
        b->setParent(&panel);
        b->setPosition({x, kButtonRowY, kButtonZ});
        return b;
    };
    for (int league = 1; league <= 5; ++league)
        m.continueTournamentBtnLeague[league - 1] =
            button(match_button::continueTournament(league), 7, art::kButtonPrimary, "result_continue");
    m.BntExtraTime = button(match_button::kExtraTime, -7, art::kButtonSecondary, "result_extra_time");
    m.BtnPenalty = button(match_button::kPenalty, -7, art::kButtonDanger, "result_penalties");
    m.bntRestart = button("RestartBtnSummary", kRestartX, art::kButtonSecondary, "result_restart");
    m.resultMainMenu = button(match_button::kMainMenu, kMainMenuX, art::kButtonSecondary, "result_main_menu");
    m.BntExtraTime->setActive(false);
    m.BtnPenalty->setActive(false);
}

// The banner is shown turned 180° about y, so its pieces stand behind it in its own frame.
void addGoalBanner(Scene& scene, GlobalGameManager& m) {
    GameObject& banner = scene.create("GoalPlane");
    banner.setLocalPosition({30, 0, -2});
    addQuad(scene, "GoalPlaneRibbon", {0, 0, 0.05f}, {16, 4}, art::kGoalBanner, Color{}, &banner);
    translateText(addLabel(scene, "GoalPlaneText", {0, 0, 0.1f}, "", 2.4f, &banner), "match_goal", kBannerTextBox, true);
    banner.addBehaviour<HiddenAfterLoad>();
    m.goalPlane = &banner;
}

}  // namespace tarvenia::match_layout

/*
 * Lays out the shootout's score board on the empty half of the pitch and returns pointers to the
 * parts that change during play. Everything hangs under one root object, so positions here are
 * relative to the board's centre and moving or hiding the root affects the whole board. Each side
 * gets a row of a name, five lights and a tally. The labels start without text; the scene builder
 * passes them to the caption and the lights to the shootout controller.
 */
#include <string>

#include "art/art_names.h"
#include "art/penalty_art.h"
#include "platform/ui/ui_text.h"
#include "scenes/penalty_scene_parts.h"

namespace tarvenia::match_layout {

namespace {
constexpr int kLightsPerSide = 5;
// On the pitch, under every piece: a unit rolling back across the board passes over it.
constexpr Vec3 kBoardAt{-8.7f, -1.2f, pieces::kFieldZ - 0.05f};
// Centred at x -8.7, the board spans x -15 to -2.4: inside the rail at -15.8 and clear of the
// middle line.
constexpr Vec2 kBoardSize{12.6f, 13.4f};
// Smaller z is nearer the viewer, so this lifts lights and text off the background at 0. In the
// scene they lie at 0.2 - 0.05 - 0.02 = 0.13, still behind the pieces at -0.5.
constexpr float kOnBoard = -0.02f;
constexpr float kLightSize = 1.3f;
constexpr float kLightStep = 1.6f;
constexpr float kLightsCentreX = -1.0f;  // left of centre, the side's goals at the right
constexpr float kTallyX = 4.6f;
constexpr Vec2 kSideNameBox{9.5f, 1};  // centred over the lights, inside the board
const Color kWhite = Color::rgb(255, 255, 255);
const Color kGold = Color::rgb(255, 214, 90);
const Color kPale = Color::rgb(205, 215, 228);
const Color kBoardTint = Color::rgb(20, 26, 36, 0.82f);

struct Row {
    float nameY;
    float lightsY;
};
// Names stand 1.3 above their lights in both rows; keep that gap when moving a row.
constexpr Row kRows[] = {{3.6f, 2.3f}, {0.5f, -0.8f}};

GameObject& addText(Scene& scene, const std::string& name, Vec3 at, float size, Color color, GameObject& board) {
    GameObject& label = scene.create(name, &board);
    label.setLocalPosition(at);
    label.addText({Text::Align::Center, "", size, color});
    return label;
}

// Returns the lights from left to right, so index 0 is the light whose name ends in 1.
std::vector<GameObject*> addLights(Scene& scene, const std::string& prefix, float y, GameObject& board) {
    std::vector<GameObject*> lights;
    for (int i = 0; i < kLightsPerSide; ++i) {
        // Spreads the row evenly about its centre: five lights stand at x -4.2, -2.6, -1, 0.6 and
        // 2.2. Dividing by 2.0f keeps an even count centred too, as four would need offsets of 1.5
        // steps.
        float x = kLightsCentreX + (float(i) - (kLightsPerSide - 1) / 2.0f) * kLightStep;
        GameObject& light = addQuad(scene, prefix + std::to_string(i + 1), {x, y, kOnBoard}, {kLightSize, kLightSize},
                                    art::kPenaltyLightEmpty, Color{}, &board);
        lights.push_back(&light);
    }
    return lights;
}
}  // namespace

PenaltyBoard addPenaltyBoard(Scene& scene) {
    GameObject& board = scene.create("PenaltyBoard");
    board.setLocalPosition(kBoardAt);
    addQuad(scene, "PenaltyBoardBackground", {0, 0, 0}, kBoardSize, art::kPanel, kBoardTint, &board);
    PenaltyBoard parts{};
    parts.root = &board;
    parts.title = &addText(scene, "PenaltyTitle", {0, 5.75f, kOnBoard}, 0.9f, kGold, board);
    parts.kickCount = &addText(scene, "PenaltyKickCount", {0, 4.85f, kOnBoard}, 0.55f, kPale, board);
    parts.firstSideName = &addText(scene, "PenaltyFirstSideName", {kLightsCentreX, kRows[0].nameY, kOnBoard}, 0.75f,
                                   kPale, board);
    parts.player1Lights = addLights(scene, "PenaltyLightP1-", kRows[0].lightsY, board);
    parts.firstSideTally = &addText(scene, "PenaltyFirstSideTally", {kTallyX, kRows[0].lightsY, kOnBoard}, 1.3f,
                                    kWhite, board);
    parts.secondSideName = &addText(scene, "PenaltySecondSideName", {kLightsCentreX, kRows[1].nameY, kOnBoard},
                                    0.75f, kPale, board);
    // Both name labels must exist by now, which is why this waits until the second one is made.
    for (GameObject* name : {parts.firstSideName, parts.secondSideName}) translateText(*name, "", kSideNameBox);
    parts.player2Lights = addLights(scene, "PenaltyLightP2-", kRows[1].lightsY, board);
    parts.secondSideTally = &addText(scene, "PenaltySecondSideTally", {kTallyX, kRows[1].lightsY, kOnBoard}, 1.3f,
                                     kWhite, board);
    parts.turnText = &addText(scene, "PenaltyTurnText", {0, -3.2f, kOnBoard}, 1.35f, kWhite, board);
    parts.hintText = &addText(scene, "PenaltyHintText", {0, -4.8f, kOnBoard}, 0.6f, kPale, board);
    return parts;
}

}  // namespace tarvenia::match_layout

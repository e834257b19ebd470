#pragma once
// The pieces the match scene builder lays out, one function per group of objects.
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/ui/ui_text.h"
#include "scenes/piece_prefabs.h"

namespace tarvenia {

class GlobalGameManager;

namespace match_layout {

using pieces::kPieceZ;
inline constexpr int kUnitsPerSide = 5;

// The colour accents that tell the leagues apart.
struct LeagueLook {
    Color table;   // the frame around the pitch
    Color accent;  // HUD highlights
};
LeagueLook leagueLook(int league);

GameObject& addQuad(Scene& scene, const std::string& name, Vec3 at, Vec2 size, const std::string& picture,
                    Color color = {}, GameObject* parent = nullptr);
GameObject& addLabel(Scene& scene, const std::string& name, Vec3 at, const std::string& text, float size,
                     GameObject* parent = nullptr, Color color = {});
GameObject& addButton(Scene& scene, const std::string& name, Vec3 at, Vec2 size, const std::string& picture,
                      const UiCaption& caption);

void addField(Scene& scene, const LeagueLook& look);
void addTeams(Scene& scene, GlobalGameManager& manager);
void addBall(Scene& scene, GlobalGameManager& manager);
void addAimMarkers(Scene& scene);
void addHud(Scene& scene, GlobalGameManager& manager, const LeagueLook& look);
// A match's summary counts passes; a shoot-out's shows the coins won instead.
enum class ResultSummary { Match, ShootOut };
void addResultPanel(Scene& scene, GlobalGameManager& manager, ResultSummary kind);
void addGoalBanner(Scene& scene, GlobalGameManager& manager);

}  // namespace match_layout
}  // namespace tarvenia

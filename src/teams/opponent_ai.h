#pragma once
// The computer's side: its placement and glides, and the choice and flick of its shots.
#include <string>
#include <vector>

#include "match/game_options.h"
#include "match/match_events.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class OpponentAI : public Behaviour, public SidePlacement {
public:
    std::vector<std::string> availableFlags;
    std::vector<GameObject*> myTeam;
    int opponentFormation = 0;
    GameObject* target = nullptr;  // the ball
    GameObject* gameController = nullptr;
    GameObject* PlayerBasketCenter = nullptr;
    GameObject* bestShooter = nullptr;
    Vec3 directionToTarget{};
    float shootPower = 40;
    ComputerSkill skill = ComputerSkill::Normal;  // the player's choice in the options

    void onLoad() override;
    void onStart() override;
    void update() override;

    void changeFormation(int formationIndex, float speed);
    void goToPosition(const std::vector<GameObject*>& units, Vec3 pos, float speed);

    // The match's requests; the computer has one side, whatever the tag.
    void glideIntoFormation(const std::string& side, int formationIndex, float speed) override;
    void glideOntoSpot(const std::string& side, Vec3 spot, float speed) override;
    int formationCount() const override;

private:
    Task shoot();
    // The easy computer thinks longer and aims less well; the normal one draws nothing extra.
    Task thinkLongerWhenEasy();
    Vec3 easyAimNoise(Vec3 direction);
};

}  // namespace tarvenia

#pragma once
// The names under which the art library registers its pictures and sound clips. Game code refers
// to art through these constants only. Team badges are registered under the team's own name.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace tarvenia::art {

// Field.
inline constexpr const char* kPitch = "pitch";  // the classic look, also the formation pictures
inline constexpr const char* kPitchChequered = "pitch_chequered";
inline constexpr const char* kPitchIndoor = "pitch_indoor";
// The field looks a match can be played on, in the order of the stored field index.
inline constexpr std::array kFieldLooks{kPitch, kPitchChequered, kPitchIndoor};
inline constexpr const char* kGoalNet = "goal_net";
inline constexpr const char* kBall = "ball";

// Aiming.
inline constexpr const char* kSelectionRing = "selection_ring";
inline constexpr const char* kAimFan = "aim_fan";
inline constexpr const char* kAimFanCentred = "aim_fan_centred";  // the fan with the unit at its centre
inline constexpr const char* kPowerCircle = "power_circle";
inline constexpr const char* kAimArrow = "aim_arrow";

// Interface.
inline constexpr const char* kButtonPrimary = "button_primary";
inline constexpr const char* kButtonSecondary = "button_secondary";
inline constexpr const char* kButtonDanger = "button_danger";
inline constexpr const char* kPanel = "panel";
inline constexpr const char* kTimeBarFill = "time_bar_fill";
inline constexpr const char* kTimeBarTrack = "time_bar_track";
inline constexpr const char* kGoalBanner = "goal_banner";

// Widget kit.
inline constexpr const char* kCoinIcon = "icon_coin";
inline constexpr const char* kCupIcon = "icon_cup";
inline constexpr const char* kArrowLeft = "arrow_left";
inline constexpr const char* kArrowRight = "arrow_right";
inline constexpr const char* kScrollUp = "scroll_up";
inline constexpr const char* kScrollDown = "scroll_down";
inline constexpr const char* kLockBadge = "badge_lock";
inline constexpr const char* kTickBadge = "badge_tick";
inline constexpr const char* kToggleOn = "toggle_on";
inline constexpr const char* kToggleOff = "toggle_off";
inline constexpr const char* kToggleKnob = "toggle_knob";
inline constexpr const char* kDropDownBox = "dropdown_box";
inline constexpr const char* kListRow = "list_row";
inline constexpr const char* kListRowPicked = "list_row_picked";
inline constexpr const char* kTitleBar = "title_bar";
inline constexpr const char* kMenuBackground = "menu_background";

// Result emblems, in the order of the match's result list: the player beat the computer, the
// computer won, the first side won, the second side won (two players), a draw.
inline constexpr const char* kResultWin = "result_win";
inline constexpr const char* kResultLoss = "result_loss";
inline constexpr const char* kResultPlayer1Win = "result_player1_win";
inline constexpr const char* kResultPlayer2Win = "result_player2_win";
inline constexpr const char* kResultDraw = "result_draw";
inline constexpr std::array kResultPictures{kResultWin, kResultLoss, kResultPlayer1Win, kResultPlayer2Win, kResultDraw};

// The shop: the card an item stands on, each formation's card by formation index, the coin piles
// of the three packs, smallest first; each team's kit goes by kitOf(the team's name).
inline constexpr const char* kShopCard = "shop_card";
inline constexpr std::array kFormationCards{"formation_card_0", "formation_card_1", "formation_card_2",
                                            "formation_card_3", "formation_card_4"};
inline constexpr std::array kCoinPiles{"coin_pile_1", "coin_pile_2", "coin_pile_3"};
inline std::string kitOf(const std::string& teamName) { return "kit_" + teamName; }

// The cups table, index k - 1 for league k: each league's cup won, its shadow while not yet won,
// the plaque behind an unwon cup, and the one stage behind every won cup.
inline constexpr std::array kLeagueCupWon{"cup_won_1", "cup_won_2", "cup_won_3", "cup_won_4"};
inline constexpr std::array kLeagueCupSilhouette{"cup_silhouette_1", "cup_silhouette_2", "cup_silhouette_3",
                                                 "cup_silhouette_4"};
inline constexpr std::array kCupBackdrop{"cup_backdrop_1", "cup_backdrop_2", "cup_backdrop_3", "cup_backdrop_4"};
inline constexpr const char* kCupBackdropWon = "cup_backdrop_won";

// Lists of names one after another, as one list.
template <std::size_t... Sizes>
constexpr auto joinedNames(const std::array<const char*, Sizes>&... lists) {
    std::array<const char*, (Sizes + ...)> all{};
    auto end = all.begin();
    ((end = std::copy(lists.begin(), lists.end(), end)), ...);
    return all;
}

inline constexpr std::array kSinglePictures{kPitch,
                                            kPitchChequered,
                                            kPitchIndoor,
                                            kGoalNet,
                                            kBall,
                                            kSelectionRing,
                                            kAimFan,
                                            kAimFanCentred,
                                            kPowerCircle,
                                            kAimArrow,
                                            kButtonPrimary,
                                            kButtonSecondary,
                                            kButtonDanger,
                                            kPanel,
                                            kTimeBarFill,
                                            kTimeBarTrack,
                                            kGoalBanner,
                                            kCoinIcon,
                                            kCupIcon,
                                            kArrowLeft,
                                            kArrowRight,
                                            kScrollUp,
                                            kScrollDown,
                                            kLockBadge,
                                            kTickBadge,
                                            kToggleOn,
                                            kToggleOff,
                                            kToggleKnob,
                                            kDropDownBox,
                                            kListRow,
                                            kListRowPicked,
                                            kTitleBar,
                                            kMenuBackground,
                                            kResultWin,
                                            kResultLoss,
                                            kResultPlayer1Win,
                                            kResultPlayer2Win,
                                            kResultDraw,
                                            kCupBackdropWon,
                                            kShopCard};
// Every picture registered under a fixed name; the badges go by their teams' names.
inline constexpr std::array kPictures =
    joinedNames(kSinglePictures, kLeagueCupWon, kLeagueCupSilhouette, kCupBackdrop, kFormationCards, kCoinPiles);

// Sounds.
inline constexpr const char* kStartWhistle = "whistle_start";
inline constexpr const char* kEndWhistle = "whistle_end";
inline constexpr const char* kUnitBallHit = "hit_unit_ball";
inline constexpr const char* kPostHit = "hit_post";
inline constexpr const char* kGoalCheer = "goal_cheer";
inline constexpr const char* kCrowdChant1 = "crowd_chant_1";
inline constexpr const char* kCrowdChant2 = "crowd_chant_2";
inline constexpr const char* kCrowdChant3 = "crowd_chant_3";
inline constexpr const char* kTap = "tap";
inline constexpr const char* kCoins = "coins";
inline constexpr std::array kCrowdChants{kCrowdChant1, kCrowdChant2, kCrowdChant3};

inline constexpr std::array kClips{kStartWhistle, kEndWhistle,  kUnitBallHit, kPostHit, kGoalCheer,
                                   kCrowdChant1,  kCrowdChant2, kCrowdChant3, kTap,     kCoins};

}  // namespace tarvenia::art

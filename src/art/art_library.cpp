/*
 * Pairs every picture name with a closure that paints it, and hands the pairs to the picture
 * library. pictureJobs gathers the fixed pictures, the widget, cup and shop jobs and the team
 * badges into one list; loadArt moves each closure out of that list, then lets the penalty art
 * register itself, and registers the sound recipes last. No picture is painted while the list is
 * built, so each closure has to carry its own copy of whatever it draws from.
 */
#include "art/art_library.h"

#include <functional>
#include <utility>

#include "art/aim_art.h"
#include "art/badge_art.h"
#include "art/cup_art.h"
#include "art/field_art.h"
#include "art/penalty_art.h"
#include "art/result_art.h"
#include "art/shop_art.h"
#include "art/sound_synth.h"
#include "art/ui_art.h"
#include "art/widget_art.h"

namespace tarvenia {
namespace {

// One picture to register. The painter takes no arguments, so size, look and team must already be
// bound into it, and the name is an owned string because some names, such as those from kitOf, are
// built on the fly.
struct PictureJob {
    std::string name;
    std::function<Image()> draw;
};

// The four helpers return closures that capture their argument by value. A reference would dangle,
// since the helper's parameter is gone long before the closure runs.
void appendWidgetJobs(std::vector<PictureJob>& jobs) {
    auto arrow = [](ArrowDirection d) { return [d] { return drawArrowButton(d, kIconSize); }; };
    auto band = [](ArrowDirection d) { return [d] { return drawScrollBand(d, kListRowWidth, kListRowHeight); }; };
    auto row = [](bool picked) { return [picked] { return drawListRow(picked, kListRowWidth, kListRowHeight); }; };
    auto track = [](bool on) { return [on] { return drawToggleTrack(on, kToggleWidth, kToggleHeight); }; };
    std::vector<PictureJob> widgets{
        {art::kCoinIcon, [] { return drawCoinIcon(kIconSize); }},
        {art::kCupIcon, [] { return drawCupIcon(kIconSize); }},
        {art::kArrowLeft, arrow(ArrowDirection::Left)},
        {art::kArrowRight, arrow(ArrowDirection::Right)},
        {art::kScrollUp, band(ArrowDirection::Up)},
        {art::kScrollDown, band(ArrowDirection::Down)},
        {art::kLockBadge, [] { return drawLockBadge(kIconSize); }},
        {art::kTickBadge, [] { return drawTickBadge(kIconSize); }},
        {art::kToggleOn, track(true)},
        {art::kToggleOff, track(false)},
        {art::kToggleKnob, [] { return drawToggleKnob(kIconSize); }},
        {art::kDropDownBox, [] { return drawDropDownBox(kListRowWidth, kListRowHeight); }},
        {art::kListRow, row(false)},
        {art::kListRowPicked, row(true)},
        {art::kTitleBar, [] { return drawTitleBar(kTitleBarWidth, kTitleBarHeight); }},
        {art::kMenuBackground, [] { return drawMenuBackground(kMenuBackgroundWidth, kMenuBackgroundHeight); }},
    };
    jobs.insert(jobs.end(), widgets.begin(), widgets.end());
}

void appendCupJobs(std::vector<PictureJob>& jobs) {
    auto cup = [](int league, CupLook look) { return [=] { return drawLeagueCup(league, look, kLeagueCupSize); }; };
    auto backdrop = [](CupBackdrop b) {
        return [b] { return drawCupBackground(b, kCupBackdropWidth, kCupBackdropHeight); };
    };
    // Leagues count from 1 and the name arrays from 0, so league 4 takes entry 3. The three arrays
    // hold four names each, and kLeagueCupCount must not exceed that.
    for (int league = 1; league <= kLeagueCupCount; ++league) {
        jobs.push_back({art::kLeagueCupWon[league - 1], cup(league, CupLook::Won)});
        jobs.push_back({art::kLeagueCupSilhouette[league - 1], cup(league, CupLook::Silhouette)});
        jobs.push_back({art::kCupBackdrop[league - 1], backdrop(CupBackdrop::plaque(league))});
    }
    jobs.push_back({art::kCupBackdropWon, backdrop(CupBackdrop::wonStage())});
}

// The coins each pack's pile shows, smallest pack first.
constexpr int kPileCoins[] = {4, 7, 13};

// A formation the list does not hold gets a card with no spots.
void appendShopJobs(std::vector<PictureJob>& jobs, const std::vector<TeamInfo>& teams, const FormationSpots& formations) {
    jobs.push_back({art::kShopCard, [] { return drawShopCard(kShopCardWidth, kShopCardHeight); }});
    // The name array sets the number of cards, so a formation past the fifth gets no card, and a
    // shorter list still fills all five names.
    for (std::size_t formation = 0; formation < art::kFormationCards.size(); ++formation) {
        std::vector<Vec2> spots = formation < formations.size() ? formations[formation] : std::vector<Vec2>{};
        // The spots are already a private copy, so moving them into the closure frees it from the
        // caller's list without copying twice.
        jobs.push_back({art::kFormationCards[formation], [spots = std::move(spots)] {
                            return drawFormationCard(spots, kFormationCardWidth, kFormationCardHeight);
                        }});
    }
    // Names and coin counts pair up by position: the second pile, coin_pile_2, shows 7 coins. A
    // new pile name needs a new entry in kPileCoins too, as the index is not checked.
    for (std::size_t pack = 0; pack < art::kCoinPiles.size(); ++pack)
        jobs.push_back({art::kCoinPiles[pack], [coins = kPileCoins[pack]] { return drawCoinPile(coins, kCoinPileSize); }});
    // The capture copies the whole TeamInfo, not the loop's reference.
    for (const TeamInfo& team : teams) jobs.push_back({art::kitOf(team.name), [team] { return drawKit(team, kKitSize); }});
}

std::vector<PictureJob> pictureJobs(const std::vector<TeamInfo>& teams, const FormationSpots& formations) {
    auto pitch = [](FieldLook look) { return [look] { return drawPitch(look); }; };
    std::vector<PictureJob> jobs{
        {art::kPitch, pitch(FieldLook::Classic)},
        {art::kPitchChequered, pitch(FieldLook::Chequered)},
        {art::kPitchIndoor, pitch(FieldLook::Indoor)},
        {art::kGoalNet, drawGoalNet},
        {art::kBall, [] { return drawBall(kBallSize); }},
        {art::kSelectionRing, [] { return drawSelectionRing(kSelectionRingSize); }},
        {art::kAimFan, [] { return drawAimFan(kAimFanSize); }},
        {art::kAimFanCentred, [] { return drawCentredAimFan(kAimFanSize); }},
        {art::kPowerCircle, [] { return drawPowerCircle(kPowerCircleSize); }},
        {art::kAimArrow, [] { return drawAimArrow(kAimArrowWidth, kAimArrowHeight); }},
        {art::kButtonPrimary, [] { return drawButton(ButtonStyle::Primary, kButtonWidth, kButtonHeight); }},
        {art::kButtonSecondary, [] { return drawButton(ButtonStyle::Secondary, kButtonWidth, kButtonHeight); }},
        {art::kButtonDanger, [] { return drawButton(ButtonStyle::Danger, kButtonWidth, kButtonHeight); }},
        {art::kPanel, [] { return drawPanel(kPanelSize, kPanelSize); }},
        {art::kTimeBarFill, [] { return drawTimeBarFill(kTimeBarWidth, kTimeBarHeight); }},
        {art::kTimeBarTrack, [] { return drawTimeBarTrack(kTimeBarWidth, kTimeBarHeight); }},
        {art::kGoalBanner, [] { return drawGoalBanner(kGoalBannerWidth, kGoalBannerHeight); }},
    };
    appendWidgetJobs(jobs);
    appendCupJobs(jobs);
    constexpr ResultEmblem kEmblems[] = {ResultEmblem::Win, ResultEmblem::Loss, ResultEmblem::Player1Win,
                                         ResultEmblem::Player2Win, ResultEmblem::Draw};
    // kEmblems must keep the order and length of art::kResultPictures: entry 1 joins "result_loss"
    // to ResultEmblem::Loss. A name added there without an emblem here would read past the end.
    for (size_t i = 0; i < art::kResultPictures.size(); ++i) {
        jobs.push_back(
            {art::kResultPictures[i], [emblem = kEmblems[i]] { return drawResultEmblem(emblem, kResultEmblemSize); }});
    }
    // A badge shares one set of names with all other pictures, so a team name must be unique and
    // must differ from the fixed names, such as "pitch".
    for (const TeamInfo& team : teams) jobs.push_back({team.name, [team] { return drawBadge(team, kBadgeSize); }});
    appendShopJobs(jobs, teams, formations);
    return jobs;
}

}  // namespace

void loadArt(PictureLibrary& pictures, SoundBank& sounds, const std::vector<TeamInfo>& teams,
             const FormationSpots& formations) {
    // The list is a temporary that lives until the loop ends. Moving the painters out leaves its
    // entries hollow, which does no harm as nothing reads them again.
    for (PictureJob& job : pictureJobs(teams, formations)) pictures.addMaker(job.name, std::move(job.draw));
    art::addPenaltyArt(pictures);
    for (SoundRecipe& recipe : soundRecipes())
        sounds.addRecipe(recipe.name, recipe.sampleCount, std::move(recipe.synthesize), recipe.kind);
}

}  // namespace tarvenia

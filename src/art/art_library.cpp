#include "art/art_library.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "art/aim_art.h"
#include "art/badge_art.h"
#include "art/field_art.h"
#include "art/result_art.h"
#include "art/sound_synth.h"
#include "art/ui_art.h"
#include "art/widget_art.h"

namespace tarvenia {
namespace {

// Every picture and clip is drawn by its own pure job, so they can share a few threads and still
// come out the same on every run; more threads than this gain nothing at start-up.
constexpr unsigned kMaxWorkers = 8;

struct PictureJob {
    std::string name;
    std::function<Image()> draw;
};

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

std::vector<PictureJob> pictureJobs(const std::vector<TeamInfo>& teams) {
    auto pitch = [](FieldLook look) { return [look] { return drawPitch(look); }; };
    std::vector<PictureJob> jobs{
        {art::kPitch, pitch(FieldLook::Classic)},
        {art::kPitchChequered, pitch(FieldLook::Chequered)},
        {art::kPitchIndoor, pitch(FieldLook::Indoor)},
        {art::kGoalNet, drawGoalNet},
        {art::kBall, [] { return drawBall(kBallSize); }},
        {art::kSelectionRing, [] { return drawSelectionRing(kSelectionRingSize); }},
        {art::kAimFan, [] { return drawAimFan(kAimFanSize); }},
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
    constexpr ResultEmblem kEmblems[] = {ResultEmblem::Win, ResultEmblem::Loss, ResultEmblem::Player1Win,
                                         ResultEmblem::Player2Win, ResultEmblem::Draw};
    for (size_t i = 0; i < art::kResultPictures.size(); ++i) {
        jobs.push_back(
            {art::kResultPictures[i], [emblem = kEmblems[i]] { return drawResultEmblem(emblem, kResultEmblemSize); }});
    }
    for (const TeamInfo& team : teams) jobs.push_back({team.name, [&team] { return drawBadge(team, kBadgeSize); }});
    return jobs;
}

// Runs every task once, spread over a few threads; returns when all are done.
void runAll(const std::vector<std::function<void()>>& tasks) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
    };
    unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

void loadArt(PictureLibrary& pictures, SoundBank& sounds, const std::vector<TeamInfo>& teams) {
    std::vector<std::function<SoundClip()>> recipes = soundRecipes();
    std::vector<PictureJob> jobs = pictureJobs(teams);
    std::vector<SoundClip> clips(recipes.size());
    std::vector<Image> images(jobs.size());
    // The clips and the pitch take longest, so they start first.
    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < recipes.size(); ++i) tasks.push_back([&, i] { clips[i] = recipes[i](); });
    for (size_t i = 0; i < jobs.size(); ++i) tasks.push_back([&, i] { images[i] = jobs[i].draw(); });
    runAll(tasks);
    for (size_t i = 0; i < jobs.size(); ++i) pictures.add(jobs[i].name, std::move(images[i]));
    for (SoundClip& clip : clips) sounds.add(std::move(clip));
}

}  // namespace tarvenia

// From starting the program to its first frame, and the memory it holds by then: headless, and in a
// window beside an empty SDL window that opens the same renderer, the label font and the mixer.
// Each run is a fresh process, timed from its spawn to the line it writes after its first frame;
// its memory is its resident set at that line (and its peak, which takes in what it does later).
// The windowed runs need a display: run them under Xvfb.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_font_files.h"

extern char** environ;

namespace {

constexpr std::string_view kFirstFrameLine = "First frame after";
constexpr const char* kEmptyWindowArgument = "--empty-window";
constexpr int kHeadlessRuns = 20;
// The windowed start swings by a tenth from run to run on a shared machine: the median of many holds.
constexpr int kWindowedRuns = 15;
// The empty window opens what the game's window opens: the same size, flags and renderer, the
// label font and the mixer at the game's rate.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
constexpr int kFontPoints = 24;
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerBufferFrames = 1024;
constexpr double kKilobytesPerMegabyte = 1024;

struct Run {
    bool ok = false;  // ended well, after writing the line after its first frame
    bool ended = false;  // ended well
    double firstFrameMs = 0;
    double endMs = 0;
    double firstFrameMegabytes = 0;  // resident as the line arrives, or the peak if it had ended by then
    double peakMegabytes = 0;
    std::string output;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The resident set of a running process, from /proc; 0 once it has gone.
double residentMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / kKilobytesPerMegabyte;
    return 0;
}

// Starts `arguments` with its standard error on a pipe and times it until it writes the line
// after its first frame, when its memory is read, and until it ends; then reads its peak memory.
Run runProcess(const std::vector<std::string>& arguments) {
    Run run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    bool seen = false;
    char chunk[4096];
    for (ssize_t got; spawned == 0 && (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        run.output.append(chunk, std::size_t(got));
        if (!seen && run.output.find(kFirstFrameLine) != std::string::npos) {
            seen = true;
            run.firstFrameMs = millisecondsSince(start);
            run.firstFrameMegabytes = residentMegabytes(child);
        }
    }
    close(pipeEnds[0]);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.endMs = millisecondsSince(start);
    run.peakMegabytes = double(usage.ru_maxrss) / kKilobytesPerMegabyte;
    run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (run.firstFrameMegabytes == 0) run.firstFrameMegabytes = run.peakMegabytes;
    run.ok = seen && run.ended;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A folder of its own for the preference store, made afresh for each benchmark.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvenia-start-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> gameArguments(const TempFolder& data, bool headless) {
    std::vector<std::string> arguments{TARVENIA_BINARY, "--frames", "1", "--data-dir", data.path().string(),
                                       "--log-level", "debug"};
    if (headless) arguments.push_back("--headless");
    return arguments;
}

// One timed run of each kind first, so the store exists and the files are in the page cache.
bool warmUp(benchmark::State& state, const std::vector<std::vector<std::string>>& commands) {
    for (const auto& command : commands) {
        Run run = runProcess(command);
        if (!run.ok) {
            state.SkipWithError((command.front() + " did not reach its first frame: " + run.output).c_str());
            return false;
        }
    }
    return true;
}

// Beside it, the same program asked for its version only: the time the loader takes to map it
// and its libraries, which no game code can shorten.
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    TempFolder data;
    const auto command = gameArguments(data, true);
    const std::vector<std::string> version{TARVENIA_BINARY, "--version"};
    if (!warmUp(state, {command})) return;
    std::vector<double> milliseconds, megabytes, peakMegabytes, versionMs;
    for (auto _ : state) {
        Run loaded = runProcess(version), run = runProcess(command);
        if (!run.ok || !loaded.ended) {
            state.SkipWithError(("the game did not reach its first frame: " + run.output).c_str());
            return;
        }
        state.SetIterationTime(run.firstFrameMs / 1000);
        milliseconds.push_back(run.firstFrameMs);
        megabytes.push_back(run.firstFrameMegabytes);
        peakMegabytes.push_back(run.peakMegabytes);
        versionMs.push_back(loaded.endMs);
    }
    state.counters["first_frame_ms"] = median(milliseconds);
    state.counters["first_frame_rss_mb"] = median(megabytes);
    state.counters["peak_rss_mb"] = median(peakMegabytes);
    state.counters["version_only_ms"] = median(versionMs);
}

// The game and the empty window take turns, so a busy machine slows both alike.
void BM_WindowedStartToFirstFrame(benchmark::State& state) {
    TempFolder data;
    const auto game = gameArguments(data, false);
    const std::vector<std::string> empty{std::filesystem::canonical("/proc/self/exe").string(), kEmptyWindowArgument};
    if (!warmUp(state, {empty, game})) return;
    std::vector<double> gameMs, emptyMs, gameMb, emptyMb, gamePeakMb;
    for (auto _ : state) {
        Run window = runProcess(empty), run = runProcess(game);
        if (!window.ok || !run.ok) {
            state.SkipWithError(("a run did not reach its first frame: " + window.output + run.output).c_str());
            return;
        }
        state.SetIterationTime(run.firstFrameMs / 1000);
        gameMs.push_back(run.firstFrameMs);
        emptyMs.push_back(window.firstFrameMs);
        gameMb.push_back(run.firstFrameMegabytes);
        emptyMb.push_back(window.firstFrameMegabytes);
        gamePeakMb.push_back(run.peakMegabytes);
    }
    state.counters["game_ms"] = median(gameMs);
    state.counters["empty_window_ms"] = median(emptyMs);
    state.counters["time_ratio"] = median(gameMs) / median(emptyMs);
    state.counters["game_rss_mb"] = median(gameMb);
    state.counters["empty_window_rss_mb"] = median(emptyMb);
    state.counters["rss_over_empty_mb"] = median(gameMb) - median(emptyMb);
    // The peak takes in the art the workers make once the first frame is shown.
    state.counters["game_peak_rss_mb"] = median(gamePeakMb);
}

BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Iterations(kHeadlessRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowedStartToFirstFrame)->UseManualTime()->Iterations(kWindowedRuns)->Unit(benchmark::kMillisecond);

// The yardstick: a window with its renderer, a font and the mixer open, one frame presented.
int openEmptyWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, kWindowFlags);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    const tarvenia::FontFiles fonts = tarvenia::findFontFiles(tarvenia::defaultFontFolders());
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(fonts.regular.c_str(), kFontPoints) : nullptr;
    bool mixer = Mix_OpenAudio(kMixerRate, AUDIO_S16SYS, kMixerChannels, kMixerBufferFrames) == 0;
    if (!renderer || !font || !mixer) return 1;
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "%.*s one frame\n", int(kFirstFrameLine.size()), kFirstFrameLine.data());
    Mix_CloseAudio();
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == kEmptyWindowArgument) return openEmptyWindow();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

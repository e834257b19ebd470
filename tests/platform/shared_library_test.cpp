// The mixer, the PNG writer and libcurl are opened when first needed: a headless run loads none
// of them unless it makes a request, each loader finds every function it names in the installed
// library, and a library that is not there leaves the sound silent and the HTTP client offline,
// each said once in the log.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/curl/curl_http.h"
#include "platform/desktop/shared_library.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_image_api.h"
#include "platform/sdl/sdl_mixer_api.h"

namespace tarvenia {
namespace {

constexpr const char* kMissingLibrary = "libtarvenia-missing.so.0";
// The words after the name are those of glibc's dynamic loader. The tests compare them in full, so
// they hold only where that loader reports in English.
const std::string kMissingReason = std::string(kMissingLibrary) + ": cannot open shared object file: No such file or directory";

struct Loader {
    const char* name;
    const char* installed;
    std::function<bool(const char*, std::string&)> load;
};

// The loaders return different types; has_value reduces each to a yes or no, so one loop can try
// them all.
const Loader kLoaders[] = {
    {"mixer", "libSDL2_mixer-2.0.so.0", [](const char* so, std::string& e) { return loadMixerApi(so, e).has_value(); }},
    {"image", "libSDL2_image-2.0.so.0", [](const char* so, std::string& e) { return loadImageApi(so, e).has_value(); }},
    {"curl", "libcurl.so.4", [](const char* so, std::string& e) { return loadCurlApi(so, e).has_value(); }},
};

// The libraries the dynamic loader reports opening while the game runs headless with these options.
std::string librariesLoadedBy(const std::string& options) {
    // A folder for this process alone, removed again below, so that the run starts without saved
    // data.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("tarvenia-libs-" + std::to_string(getpid()));
    // LD_DEBUG=files makes glibc's loader report on stderr the files it opens. The order of the
    // redirections matters: stderr is first joined to the pipe, then stdout is thrown away. The
    // other way round both would be lost.
    const std::string command = "LD_DEBUG=files " + std::string(TARVENIA_BINARY) + " --headless --log-level warn --data-dir " +
                                data.string() + " " + options + " 2>&1 >/dev/null";
    std::string report;
    FILE* pipe = popen(command.c_str(), "r");
    // Appends exactly the n bytes read, since the buffer has no closing zero. A read of 0 bytes
    // ends the loop.
    for (char buffer[4096]; std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe);) report.append(buffer, n);
    // pclose waits for the game and gives its exit status. A run that crashed could lack a library
    // for the wrong reason, so it must end with 0.
    EXPECT_EQ(pclose(pipe), 0) << report;
    std::filesystem::remove_all(data);
    return report;
}

TEST(LibraryLoaders, AHeadlessRunLoadsLibcurlOnlyForARequestAndNeverTheMixerOrThePngWriter) {
    const std::string quiet = librariesLoadedBy("--frames 1");
    // Port 9 refuses at once; the request is made in the first scene's first frames.
    const std::string asking = librariesLoadedBy("--frames 60 --set remote.document-url=http://127.0.0.1:9/config.json");
    for (const char* library : {"libSDL2_mixer-2.0.so.0", "libSDL2_image-2.0.so.0"}) {
        EXPECT_EQ(quiet.find(library), std::string::npos) << library;
        EXPECT_EQ(asking.find(library), std::string::npos) << library;
    }
    EXPECT_EQ(quiet.find("libcurl.so.4"), std::string::npos);
    // The loader writes "dynamically loaded" for a library opened at run time and "needed by" for
    // one that was linked, so this also shows that libcurl is not a link dependency.
    EXPECT_NE(asking.find("file=libcurl.so.4 [0];  dynamically loaded"), std::string::npos);
}

TEST(LibraryLoaders, FindEveryFunctionInTheInstalledLibraryAndSayWhyAMissingOneFails) {
    for (const Loader& loader : kLoaders) {
        std::string error;
        EXPECT_TRUE(loader.load(loader.installed, error)) << loader.name << ": " << error;
        // The same error string is used again, so the reason must replace what was there before.
        EXPECT_FALSE(loader.load(kMissingLibrary, error)) << loader.name;
        EXPECT_EQ(error, kMissingReason) << loader.name;
    }
}

TEST(SharedLibraryTest, ALibraryLackingAFunctionIsRefusedWithTheMissingNames) {
    std::string error;
    // The C library is already in the process, so this needs nothing else installed.
    auto libc = SharedLibrary::open("libc.so.6", error);
    ASSERT_TRUE(libc) << error;
    decltype(&std::strlen) found = nullptr;
    void (*absent)() = nullptr;
    void (*alsoAbsent)() = nullptr;
    // The type of the pointer carries the signature, which makes the call below a checked one. A
    // name that is not found leaves its pointer null and is remembered until complete is asked, so
    // one message can list them all in the order they were looked up.
    libc->find(found, "strlen");
    libc->find(absent, "tarvenia_absent");
    libc->find(alsoAbsent, "tarvenia_also_absent");
    EXPECT_EQ(found("four"), 4u);
    EXPECT_EQ(absent, nullptr);
    EXPECT_FALSE(libc->complete(error));
    EXPECT_EQ(error, "libc.so.6 lacks tarvenia_absent, tarvenia_also_absent");

    // Opened afresh, because the first handle remembers its missing names and would stay
    // incomplete.
    auto complete = SharedLibrary::open("libc.so.6", error);
    ASSERT_TRUE(complete) << error;
    complete->find(found, "strlen");
    EXPECT_TRUE(complete->complete(error));
}

class MissingLibraryTest : public testing::Test {
protected:
    std::ostringstream logText;
    // The sink writes into logText by reference, so logText is declared first: it is then built
    // before the logger and destroyed after it.
    spdlog::logger log{"test", std::make_shared<spdlog::sinks::ostream_sink_st>(logText)};
    // Only level and message, without the time, so that a test can compare the whole log as one
    // string.
    MissingLibraryTest() { log.set_pattern("%l %v"); }
};

TEST_F(MissingLibraryTest, WithoutTheMixerTheGameRunsSilently) {
    SoundClip clip("clip", SoundClip::Samples(SoundClip::kSampleRate, 1000));
    {
        // The inner block destroys the audio before the log is read, so a line written on closing
        // would be noticed too.
        SdlAudio audio(log, kMissingLibrary);
        EXPECT_FALSE(audio.hasDevice());
        ChannelId first = audio.openChannel();
        ChannelId second = audio.openChannel();
        // Channels stay distinct without a device, so callers can go on using them as keys.
        EXPECT_NE(first, second);
        audio.play(first, clip);
        audio.playOneShot(clip, 1);
        EXPECT_FALSE(audio.isPlaying(first));
        audio.setGlobalVolume(0.5f);
        // The volume is remembered even though nothing can be heard.
        EXPECT_EQ(audio.globalVolume(), 0.5f);
    }
    EXPECT_EQ(logText.str(), "warning No sound library (" + kMissingReason + "); the game runs silently\n");
}

TEST_F(MissingLibraryTest, WithoutLibcurlEveryRequestFailsAsAConnectionErrorSaidOnce) {
    // The proxy settings of the machine are left out, so they cannot change the outcome.
    CurlHttp http(log, {.useEnvironmentProxy = false, .library = kMissingLibrary});
    const std::string reason = "libcurl cannot be loaded: " + kMissingReason;
    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Head}) {
        Pending<HttpResult> reply = http.send({method, "http://127.0.0.1:9/config", 5});
        // The reply is there as soon as send returns, before any poll, so a caller waiting for it
        // cannot hang.
        ASSERT_TRUE(reply.ready());
        EXPECT_EQ(reply.value().outcome, HttpOutcome::Failed);
        EXPECT_EQ(reply.value().resultClass(), HttpResultClass::ConnectionError);
        EXPECT_EQ(reply.value().error, reason);
        EXPECT_EQ(http.inFlight(), 0u);
        http.poll(1);
    }
    // Two requests were made, yet the whole log is this one line.
    EXPECT_EQ(logText.str(), "error HTTP: " + reason + "; every request will fail\n");
}

}  // namespace
}  // namespace tarvenia

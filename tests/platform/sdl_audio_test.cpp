// The mixer-backed audio on SDL's dummy driver: real channels and timing, no sound device.
#include "platform/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <set>
#include <string>

namespace tarvenia {
namespace {

// SDL_mixer starts with 8 mixing channels, so 40 sources work only if more are allocated.
constexpr int kManySources = 40;
constexpr int kManyOneShots = 40;

// Builds a sawtooth that repeats every 100 samples, climbing from -5000 to 4900; its length in
// samples is the seconds times the sample rate.
SoundClip tone(const std::string& name, double seconds) {
    SoundClip::Samples samples(std::size_t(seconds * SoundClip::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t((i % 100) * 100 - 5000);
    return SoundClip(name, std::move(samples));
}

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the audio object is built, because SDL picks its driver when audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = std::make_unique<SdlAudio>(log_);
        ASSERT_TRUE(audio_->hasDevice());
    }

    spdlog::logger log_{"test", std::make_shared<spdlog::sinks::null_sink_mt>()};
    std::unique_ptr<SdlAudio> audio_;
    SoundClip long_ = tone("long", 3);
    SoundClip blip_ = tone("blip", 0.01);
};

TEST_F(SdlAudioTest, EachSourceHasItsOwnChannel) {
    std::set<ChannelId> channels;
    // The set drops duplicates, so its size reaches 40 only if every id is different.
    for (int i = 0; i < kManySources; ++i) channels.insert(audio_->openChannel());
    EXPECT_EQ(channels.size(), std::size_t(kManySources));
    for (ChannelId c : channels) audio_->play(c, long_);
    for (ChannelId c : channels) EXPECT_TRUE(audio_->isPlaying(c)) << c;
    ChannelId first = *channels.begin();
    audio_->stop(first);
    EXPECT_FALSE(audio_->isPlaying(first));
    EXPECT_TRUE(audio_->isPlaying(*channels.rbegin()));
}

// A kind's volume scales what plays of that kind, now and later, and leaves the other kind alone.
TEST_F(SdlAudioTest, MusicAndEffectsFollowTheirOwnVolumes) {
    SoundClip music = tone("crowd", 3);
    music.kind = SoundKind::Music;
    ChannelId crowd = audio_->openChannel();
    ChannelId kick = audio_->openChannel();
    audio_->play(crowd, music);
    audio_->play(kick, long_);
    audio_->setKindVolume(SoundKind::Music, 0.5f);
    // A volume of -1 asks for the channel's volume without changing it. Full volume is 128, so 0.5
    // gives 64, and the channel id serves directly as the mixer's channel number.
    EXPECT_EQ(Mix_Volume(crowd, -1), 64);
    EXPECT_EQ(Mix_Volume(kick, -1), MIX_MAX_VOLUME);

    audio_->setKindVolume(SoundKind::Effect, 0.25f);
    // Played again to show that a volume set earlier also applies to a sound started later: 0.25
    // of 128 is 32.
    audio_->play(kick, long_);
    EXPECT_EQ(Mix_Volume(kick, -1), 32);
    EXPECT_EQ(Mix_Volume(crowd, -1), 64);
    EXPECT_FLOAT_EQ(audio_->kindVolume(SoundKind::Effect), 0.25f);
}

TEST_F(SdlAudioTest, OneShotsNeverCutOffASource) {
    ChannelId source = audio_->openChannel();
    audio_->play(source, long_);
    // Each one-shot lasts as long as the source's own clip, so they pile up and must find room
    // without taking its channel.
    for (int i = 0; i < kManyOneShots; ++i) audio_->playOneShot(long_, 0.5f);
    EXPECT_TRUE(audio_->isPlaying(source));
}

TEST_F(SdlAudioTest, AClipStopsPlayingWhenItEnds) {
    ChannelId source = audio_->openChannel();
    audio_->play(source, blip_);
    EXPECT_TRUE(audio_->isPlaying(source));
    // Polls every 10 ms for at most about 2 seconds, so a slow machine does not fail the test and
    // a clip that never ends does not hang it.
    for (int waited = 0; waited < 2000 && audio_->isPlaying(source); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(audio_->isPlaying(source));
}

TEST_F(SdlAudioTest, AClosedChannelIsSilencedAndReused) {
    ChannelId source = audio_->openChannel();
    audio_->play(source, long_);
    audio_->closeChannel(source);
    EXPECT_FALSE(audio_->isPlaying(source));
    // The freed id is handed out again instead of a new one.
    EXPECT_EQ(audio_->openChannel(), source);
}

TEST_F(SdlAudioTest, GlobalVolumeIsKeptWithinRange) {
    audio_->setGlobalVolume(0);
    EXPECT_EQ(audio_->globalVolume(), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    // 3 is out of range and is clamped to 1, which the mixer shows as its maximum.
    audio_->setGlobalVolume(3);
    EXPECT_EQ(audio_->globalVolume(), 1);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

TEST(SdlAudioFallback, AnUnusableSoundDriverGivesWayToTheDummyOne) {
    const char* before = getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::string earlierDriver = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    spdlog::logger log{"test", std::make_shared<spdlog::sinks::null_sink_mt>()};
    SoundClip clip = tone("clip", 1);
    {
        SdlAudio audio(log);
        EXPECT_TRUE(audio.hasDevice());
        ChannelId source = audio.openChannel();
        audio.play(source, clip);
        EXPECT_TRUE(audio.isPlaying(source));
    }
    // Clears any value SDL holds for this hint, so later tests are governed by the environment
    // variable restored below. The audio object is already gone by then.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (before)
        setenv("SDL_AUDIODRIVER", earlierDriver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tarvenia

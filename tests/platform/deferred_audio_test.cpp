/*
 * Checks an audio front that can be used before its real device exists. Calls made early are
 * remembered, and open() builds the device through the factory given to the constructor, then
 * hands over the volumes and the sounds still wanted. From then on calls reach the device, whose
 * list of played clips the tests compare.
 */
#include "platform/deferred_audio.h"

#include <gtest/gtest.h>

#include "platform/headless/silent_audio.h"

namespace tarvenia {
namespace {

// One second of sound.
SoundClip clip(const std::string& name) { return SoundClip(name, SoundClip::Samples(SoundClip::kSampleRate, 1)); }

class DeferredAudioTest : public testing::Test {
protected:
    // The factory writes to members declared after audio, which are initialised later, so it must
    // not run during construction. The device belongs to audio, and the fixture keeps only a plain
    // pointer to look inside.
    DeferredAudio audio{[this] {
        ++opened;
        auto made = std::make_unique<SilentAudio>();
        device = made.get();
        return made;
    }};
    SilentAudio* device = nullptr;
    int opened = 0;
    const SoundClip kick = clip("kick"), chant = clip("chant"), whistle = clip("whistle"), goal = clip("goal");
};

TEST_F(DeferredAudioTest, StandsInUntilOpenedThenStartsWhatIsStillAskedFor) {
    ChannelId kicking = audio.openChannel(), chanting = audio.openChannel(), whistling = audio.openChannel();
    audio.play(kicking, kick);
    audio.play(chanting, chant);
    audio.stop(chanting);
    audio.play(whistling, whistle);
    audio.closeChannel(whistling);
    audio.playOneShot(goal, 0.5f);
    audio.setGlobalVolume(0);
    audio.setKindVolume(SoundKind::Music, 0.25f);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(audio.isPlaying(kicking));
    EXPECT_FALSE(audio.isPlaying(chanting));
    EXPECT_EQ(audio.globalVolume(), 0);

    audio.open();
    // A second open must do nothing: the factory runs once and no sound starts twice.
    audio.open();
    ASSERT_EQ(opened, 1);
    // The stopped chant and the whistle on the closed channel are left out, while the one-shot,
    // which has no channel, is kept.
    EXPECT_EQ(device->played(), (std::vector<std::string>{"kick", "goal"}));
    EXPECT_EQ(device->globalVolume(), 0);
    EXPECT_EQ(device->kindVolume(SoundKind::Music), 0.25f);
    EXPECT_EQ(device->kindVolume(SoundKind::Effect), 1);
    EXPECT_TRUE(audio.isPlaying(kicking));
    EXPECT_FALSE(audio.isPlaying(chanting));
    // The clips last one second, so 1.5 seconds take the kick past its end.
    audio.advance(1.5);
    EXPECT_FALSE(audio.isPlaying(kicking));
}

TEST_F(DeferredAudioTest, OnceOpenEachChannelPlaysOnADeviceChannelOfItsOwn) {
    ChannelId before = audio.openChannel();
    audio.open();
    ChannelId after = audio.openChannel();
    audio.play(after, kick);
    EXPECT_TRUE(audio.isPlaying(after));
    EXPECT_FALSE(audio.isPlaying(before));
    audio.play(before, chant);
    audio.stop(after);
    EXPECT_FALSE(audio.isPlaying(after));
    EXPECT_TRUE(audio.isPlaying(before));
    audio.closeChannel(before);
    // Playing on a closed channel is ignored, so the whistle is also missing from the device's
    // list below.
    audio.play(before, whistle);
    EXPECT_FALSE(audio.isPlaying(before));
    audio.playOneShot(goal, 1);
    EXPECT_EQ(device->played(), (std::vector<std::string>{"kick", "chant", "goal"}));
}

}  // namespace
}  // namespace tarvenia

#pragma once
// The SDL2_mixer functions the game's audio calls, looked up when a window first opens its sound
// rather than linked, so a headless run never loads the mixer and its codecs.
#include <optional>
#include <string>

#include <SDL_mixer.h>

namespace tarvenia {

inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct MixerApi {
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_GroupChannels) groupChannels;
    decltype(&Mix_GroupOldest) groupOldest;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_MasterVolume) masterVolume;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_Volume) volume;
};

// Empty, with the reason, when the library is missing or lacks one of the functions.
std::optional<MixerApi> loadMixerApi(const char* soname, std::string& error);

}  // namespace tarvenia

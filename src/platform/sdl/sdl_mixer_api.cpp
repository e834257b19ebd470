/*
 * Fills a table of SDL2_mixer functions from a library opened by name at run time. The names are
 * plain strings, so the compiler cannot catch a misspelt one, and a pointer added to MixerApi
 * needs its own lookup here.
 */
#include "platform/sdl/sdl_mixer_api.h"

#include "platform/desktop/shared_library.h"

namespace tarvenia {

std::optional<MixerApi> loadMixerApi(const char* soname, std::string& error) {
    return loadFunctionTable<MixerApi>(soname, error, [](SharedLibrary& library, MixerApi& mixer) {
        library.find(mixer.allocateChannels, "Mix_AllocateChannels");
        library.find(mixer.closeAudio, "Mix_CloseAudio");
        library.find(mixer.freeChunk, "Mix_FreeChunk");
        library.find(mixer.groupAvailable, "Mix_GroupAvailable");
        library.find(mixer.groupChannels, "Mix_GroupChannels");
        library.find(mixer.groupOldest, "Mix_GroupOldest");
        library.find(mixer.haltChannel, "Mix_HaltChannel");
        library.find(mixer.masterVolume, "Mix_MasterVolume");
        library.find(mixer.openAudio, "Mix_OpenAudio");
        library.find(mixer.playChannel, "Mix_PlayChannel");
        library.find(mixer.playing, "Mix_Playing");
        library.find(mixer.querySpec, "Mix_QuerySpec");
        // This function does not copy the samples, so their buffer must outlive the chunk it
        // returns.
        library.find(mixer.quickLoadRaw, "Mix_QuickLoad_RAW");
        library.find(mixer.volume, "Mix_Volume");
    });
}

}  // namespace tarvenia

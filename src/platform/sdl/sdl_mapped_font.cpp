#include "platform/sdl/sdl_mapped_font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <mutex>

namespace tarvenia {

namespace {
struct MappedFile {
    const void* data = nullptr;
    std::size_t size = 0;
};

MappedFile mapFile(const std::filesystem::path& path) {
    MappedFile file;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return file;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0 && status.st_size <= INT_MAX) {
        void* data = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (data != MAP_FAILED) file = {data, std::size_t(status.st_size)};
    }
    close(descriptor);
    return file;
}

// Mapped until the process ends: every face opened from a file reads it for as long as it lives,
// and the game opens the same two or three files again and again.
MappedFile mapped(const std::filesystem::path& path) {
    static std::mutex guard;
    static std::map<std::filesystem::path, MappedFile> files;
    std::lock_guard lock(guard);
    auto [it, added] = files.try_emplace(path);
    if (added) it->second = mapFile(path);
    return it->second;
}
}  // namespace

TTF_Font* openMappedFont(const std::filesystem::path& path, int points, unsigned dpi) {
    const MappedFile file = mapped(path);
    if (!file.data)
        return dpi ? TTF_OpenFontDPI(path.c_str(), points, dpi, dpi) : TTF_OpenFont(path.c_str(), points);
    SDL_RWops* source = SDL_RWFromConstMem(file.data, int(file.size));
    return dpi ? TTF_OpenFontDPIRW(source, 1, points, dpi, dpi) : TTF_OpenFontRW(source, 1, points);
}

}  // namespace tarvenia

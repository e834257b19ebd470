#include "platform/desktop/shared_library.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tarvenia {

std::optional<SharedLibrary> SharedLibrary::open(const char* soname, std::string& error) {
    // Bound at once, so a library that cannot resolve what it needs fails here, not mid-match.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : fmt::format("{} cannot be loaded", soname);
        return std::nullopt;
    }
    return SharedLibrary(handle, soname);
}

bool SharedLibrary::complete(std::string& error) {
    if (missing_.empty()) return true;
    error = fmt::format("{} lacks {}", soname_, fmt::join(missing_, ", "));
    dlclose(handle_);
    return false;
}

}  // namespace tarvenia

#pragma once
// A library the game opens only when a run first needs it (sound, PNG files, HTTP), so a run
// that never uses it never pays for mapping it and the libraries it pulls in. The functions a
// backend calls are looked up one by one into the backend's own table, and the table is only
// used when every one of them was found.
#include <dlfcn.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvenia {

class SharedLibrary {
public:
    // Empty, with the loader's reason, when there is no library of that name (or it cannot load).
    static std::optional<SharedLibrary> open(const char* soname, std::string& error);
    SharedLibrary(SharedLibrary&&) = default;
    SharedLibrary& operator=(SharedLibrary&&) = default;

    // Fills `function` with the library's function of that name, or notes the name as missing.
    template <class Function>
    void find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(handle_, name));
        if (!function) missing_.emplace_back(name);
    }

    // True when every function looked up was found. The library then stays loaded for the rest of
    // the process, since tables of its functions may be copied anywhere; otherwise it is closed
    // again and the reason names the missing functions.
    bool complete(std::string& error);

private:
    SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}

    void* handle_;
    std::string soname_;
    std::vector<std::string> missing_;
};

// A backend's table of a library's functions, filled by `findAll(library, table)`; empty, with
// the reason, when the library is missing or lacks one of them.
template <class Table, class FindAll>
std::optional<Table> loadFunctionTable(const char* soname, std::string& error, FindAll findAll) {
    auto library = SharedLibrary::open(soname, error);
    if (!library) return std::nullopt;
    Table table{};
    findAll(*library, table);
    if (!library->complete(error)) return std::nullopt;
    return table;
}

}  // namespace tarvenia

// libFuzzer target: any bytes as a language file. Reading must never crash, and every entry it
// keeps must be a key of the file with a value, each key once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "i18n/language_file.h"

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvenia::LanguageFile file = tarvenia::parseLanguageFile(text);
    std::set<std::string> keys;
    for (const auto& [key, value] : file.entries) {
        check(keys.insert(key).second);
        check(text.find(key) != std::string_view::npos);
        check(value.size() <= text.size());
    }
    for (const std::string& repeated : file.repeatedKeys) check(keys.count(repeated) == 1);
    for (std::string_view line : tarvenia::splitLanguageLines(text)) check(line.size() <= text.size());
    return 0;
}

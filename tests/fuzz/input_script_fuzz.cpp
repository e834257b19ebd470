// libFuzzer target: any bytes as an input script. The parser must return events or one short
// error, never crash, and keep every event it returns well formed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input_script.h"

namespace {
// Longer errors mean a word was echoed whole.
constexpr std::size_t kLongestError = 200;

void check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvenia::InputScriptResult result = tarvenia::parseInputScript(text);
    check(result.ok() || result.events.empty());
    check(result.error.size() < kLongestError);
    double previous = 0;
    for (const tarvenia::InputScriptEvent& event : result.events) {
        check(std::isfinite(event.seconds) && event.seconds >= previous);
        check(std::isfinite(event.x) && std::isfinite(event.y) && std::isfinite(event.dx) && std::isfinite(event.dy));
        check(std::isfinite(event.duration) && event.duration >= 0);
        check(event.line >= 1);
        previous = event.seconds;
    }
    return 0;
}

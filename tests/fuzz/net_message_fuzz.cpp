// libFuzzer target: any bytes as a message from the peer. Decoding must never crash; a message
// it accepts must say why not when it refuses, and encode back to exactly the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "online/online_message.h"

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const tarvenia::online::Decoded decoded = tarvenia::online::decode(bytes);
    if (!decoded.message) {
        check(!decoded.error.empty());
        return 0;
    }
    const std::vector<std::uint8_t> again = tarvenia::online::encode(*decoded.message);
    check(again.size() == size && std::equal(again.begin(), again.end(), data));
    return 0;
}

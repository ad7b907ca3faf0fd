// Any bytes as a patch give a patched file or an `Error`, and a patch made between two files turns the
// first into the second.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/error.h"
#include "rom/ips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace telvo;
    const ByteSpan input(data, size);

    const Bytes file(input.begin() + input.size() / 2, input.end());
    try {
        ApplyIps(input, file);
    } catch (const Error&) {
    }

    const ByteSpan unchanged = input.first(input.size() / 2);
    const ByteSpan changed = input.subspan(input.size() / 2);
    const Bytes patch = CreateIps(unchanged, changed);
    if (!std::ranges::equal(ApplyIps(patch, unchanged), changed)) std::abort();
    return 0;
}

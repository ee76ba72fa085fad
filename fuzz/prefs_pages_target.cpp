// The page reader that salvages a damaged preferences file, on arbitrary bytes: the first part
// of the input as the main file, the rest as its -wal. It reads what it can and never reads
// outside the bytes it was given.
#include "fuzz/Target.h"

#include "engine/prefs/PageScan.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& record : engine::prefs_store::scan_pages(bytes, "", 3))
        if (record.size() != 3) std::abort();
    const std::size_t split = size ? data[0] * size / 256 : 0;
    engine::prefs_store::scan_pages(bytes.substr(0, split), bytes.substr(split), 3);
    return 0;
}

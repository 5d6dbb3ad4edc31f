/*
 * Runs the drawing check on each input and aborts when it fails, printing the reason first, so the
 * fuzzer records a crash.
 */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/drawing_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Error failure = DrawingCheckFailure({reinterpret_cast<const char*>(data), size});
    if (failure.failed()) {
        std::fprintf(stderr, "%s\n", failure.text().c_str());
        std::abort();
    }
    return 0;
}

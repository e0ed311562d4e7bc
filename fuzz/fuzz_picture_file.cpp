// libFuzzer target: see FuzzTargets.h.
#include "FuzzTargets.h"

// Creates the application object once before any input runs, since reading pictures needs it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::pictureFile(data, size);
    return 0;
}

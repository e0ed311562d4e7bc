#pragma once
// The instruction-set paths of the engine's vector code that this processor
// can run, and their names for parameterised tests.

#include "engine/fft/kernels/KernelPaths.h"

#include <string>
#include <vector>

inline std::vector<kernelpaths::Path> availablePaths()
{
    using kernelpaths::Path;
    std::vector<Path> paths;
    for (Path path : {Path::Portable, Path::Sse2, Path::Avx, Path::Avx512})
        if (kernelpaths::pathAvailable(path)) paths.push_back(path);
    return paths;
}

inline std::string pathName(kernelpaths::Path path)
{
    switch (path) {
    case kernelpaths::Path::Portable: return "Portable";
    case kernelpaths::Path::Sse2: return "Sse2";
    case kernelpaths::Path::Avx: return "Avx";
    case kernelpaths::Path::Avx512: return "Avx512";
    }
    return "?";
}

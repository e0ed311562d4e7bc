#pragma once
// The instruction-set paths of the engine's vector code that this processor
// can run, and their names for parameterised tests.

#include "engine/FournKernels.h"

#include <string>
#include <vector>

inline std::vector<fournkernels::Path> availablePaths()
{
    using fournkernels::Path;
    std::vector<Path> paths;
    for (Path path : {Path::Portable, Path::Sse2, Path::Avx})
        if (fournkernels::pathAvailable(path)) paths.push_back(path);
    return paths;
}

inline std::string pathName(fournkernels::Path path)
{
    switch (path) {
    case fournkernels::Path::Portable: return "Portable";
    case fournkernels::Path::Sse2: return "Sse2";
    case fournkernels::Path::Avx: return "Avx";
    }
    return "?";
}

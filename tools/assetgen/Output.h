// Where generated files go, and the failure count that decides the generator's exit status.
#pragma once

#include "Canvas.h"

#include <atomic>
#include <string>

namespace assetgen {

struct Output {
    std::string gameDir; // the runnable tree
    std::string dataDir; // the repo's data/ folder (map source, level folders)
    std::atomic<int> failures{0};

    void Picture(const std::string& relative, const Canvas& canvas);
    void Fail(const std::string& what);
};

} // namespace assetgen

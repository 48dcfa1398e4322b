/*
 * Saves canvases as PNGs under gameDir; each failed save is printed to stderr and added to
 * failures.
 */
#include "Output.h"

#include <cstdio>

namespace assetgen {

void Output::Picture(const std::string& relative, const Canvas& canvas)
{
    if (!canvas.SavePng(gameDir + "/" + relative))
        Fail("cannot write " + relative);
}

void Output::Fail(const std::string& what)
{
    std::fprintf(stderr, "assetgen: %s\n", what.c_str());
    ++failures;
}

} // namespace assetgen

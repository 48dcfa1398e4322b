// The main of benchmarks that report medians of nine runs by default.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// Nine repetitions unless the command line asks for another number with --benchmark_repetitions.
int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    char nine[] = "--benchmark_repetitions=9";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!given)
        args.insert(args.begin() + 1, nine);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

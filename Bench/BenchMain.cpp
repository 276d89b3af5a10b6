// Every bench binary starts and joins one thread before measuring. The game always runs its save pool, so
// shared_ptr copies and other shared state take their multi-threaded paths; measuring that way from the
// start keeps the figures independent of which benchmark happened to start a thread first.

#include <benchmark/benchmark.h>

#include <thread>

int main(int argc, char** argv) {
    std::thread([] {}).join();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench/PairedRatios.h"

#include <algorithm>
#include <random>
#include <vector>

#include "bench/KeyPaths.h"

namespace skelvane::bench {

namespace {
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}  // namespace

std::map<std::string, PathFigures> pairedRatios(int rounds, double batchNanoseconds) {
    const auto& paths = keyPaths();
    std::vector<long> batches;
    for (const auto& path : paths) {
        batches.push_back(calibratedBatch(path, batchNanoseconds));
    }
    std::vector<std::vector<double>> times(paths.size());
    std::vector<std::vector<double>> ratios(paths.size());
    std::vector<double> allocations(paths.size(), 0.0);
    std::vector<std::size_t> order(paths.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::mt19937 shuffler(20240613);
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        std::vector<double> roundTimes(paths.size());
        for (std::size_t index : order) {
            const BatchResult result = runBatch(paths[index], batches[index]);
            roundTimes[index] = result.nanosecondsPerEvent;
            allocations[index] += result.allocationsPerEvent;
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            times[i].push_back(roundTimes[i]);
            ratios[i].push_back(roundTimes[i] / roundTimes[0]);
        }
    }
    std::map<std::string, PathFigures> figures;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        figures[paths[i].name] =
            PathFigures{median(ratios[i]), median(times[i]), allocations[i] / rounds};
    }
    return figures;
}

}  // namespace skelvane::bench

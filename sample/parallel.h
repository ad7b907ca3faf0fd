#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace telvo::sample {

/// Calls `work` on each item, on all cores: most of the generator's time goes into compression.
template <typename T, typename Work>
void ForEachInParallel(std::vector<T>& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace telvo::sample

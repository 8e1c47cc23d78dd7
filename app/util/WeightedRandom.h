#pragma once

#include <vector>

#include "engine/core/Random.h"

// A weighted draw: each item comes out with probability weight / total. A draw that lands
// exactly on a running total goes to the earlier entry. Each picker has its own time-seeded
// generator; an empty picker gives T's default.
template <class T>
class WeightedRandom {
public:
    struct Entry {
        double accumulatedWeight;
        T item;
    };

    WeightedRandom() : rand(engine::Random::timeSeeded()) {}
    explicit WeightedRandom(std::uint64_t seed) : rand(seed) {}

    void AddEntry(T item, double weight) {
        accumulatedWeight += weight;
        entries.push_back({accumulatedWeight, std::move(item)});
    }

    T GetRandom() {
        double r = rand.nextDouble() * accumulatedWeight;
        for (const auto& e : entries)
            if (e.accumulatedWeight >= r) return e.item;
        return T{};
    }

    const std::vector<Entry>& allEntries() const { return entries; }

private:
    std::vector<Entry> entries;
    double accumulatedWeight = 0.0;
    engine::Random rand;
};

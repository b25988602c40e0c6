#pragma once
// List helpers the tools share: sound variants, shuffled offers, lists of unlocked ids.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace ws::CollectionUtility {

// Adds `element` unless an equal one is already there; true when it was added.
template <class T>
bool AddUnique(std::vector<T>& list, const T& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
}

// An element drawn uniformly, or null for an empty list.
template <class T>
const T* GetRandom(const std::vector<T>& list, Random& random = Random::Default()) {
    if (list.empty()) return nullptr;
    return &list[random.Range(0, static_cast<int>(list.size()))];
}

// Sattolo's shuffle: element i swaps with one drawn from 0 .. i - 1, never itself, so every
// element leaves its place and the result is one single cycle.
template <class T>
void Shuffle(std::vector<T>& array, Random& random = Random::Default()) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
        int j = random.Range(0, i);
        std::swap(array[i], array[j]);
    }
}

}  // namespace ws::CollectionUtility

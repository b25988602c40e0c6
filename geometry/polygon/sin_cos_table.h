#pragma once
// Sines, cosines and ring rotations of a lathe ring, precomputed so that rebuilding the turned
// mesh every frame needs no trigonometry. One table per segment count, made on first use and kept
// for the process: a log with another segment count gets its own closed ring instead of reading
// past the end of someone else's.
#include <vector>

#include "engine/math/math.h"

namespace ws {

class SinCosTable {
public:
    // The table of a ring of n segments: n + 1 entries, the last repeating the first, so a ring of
    // n segments is built with n + 1 columns. n below 1 is logged and taken as 1. The reference
    // stays valid for the whole process.
    static const SinCosTable& Calculate(int n);

    int segmentCount() const { return segmentCount_; }
    // idx in 0 ... segmentCount(); outside that the nearest end is read (and logged).
    float GetSinValue(int idx) const { return sinValues_[Index(idx)]; }
    float GetCosValue(int idx) const { return cosValues_[Index(idx)]; }
    const std::vector<float>& sinValues() const { return sinValues_; }
    const std::vector<float>& cosValues() const { return cosValues_; }

    // Entry i turns (x, y, 0) to face ring angle i: (360 - 360 / n * i + 90) degrees about +x.
    std::vector<Quaternion> quaternions;

    explicit SinCosTable(int n);

private:
    size_t Index(int idx) const {
        return idx >= 0 && idx <= segmentCount_ ? static_cast<size_t>(idx) : OutOfRange(idx);
    }
    size_t OutOfRange(int idx) const;

    int segmentCount_ = 0;
    std::vector<float> sinValues_;
    std::vector<float> cosValues_;
};

}  // namespace ws

#pragma once
// A tween of one value read and written through a getter and a setter.
#include <cmath>
#include <functional>
#include <glm/gtx/quaternion.hpp>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_core.h"

namespace ws {

// How each tweenable type starts, changes and blends. `At` gives the value after `steps` whole
// changes (loops of an incremental tween plus eased progress, which may overshoot).
template <class T>
struct TweenTraits {
    using Change = T;
    static Change Diff(const T& from, const T& to) { return to - from; }
    static T Add(const T& base, const T& offset) { return base + offset; }
    static T At(const T& start, const Change& change, float steps) { return start + change * steps; }
};

template <>
struct TweenTraits<int> {
    using Change = int;
    static int Diff(int from, int to) { return to - from; }
    static int Add(int base, int offset) { return base + offset; }
    static int At(int start, int change, float steps) {
        return RoundToInt(static_cast<float>(start) + static_cast<float>(change) * steps);
    }
};

// Rotations take the short way; relative offsets turn the start in its own frame.
template <>
struct TweenTraits<Quaternion> {
    struct Change {
        float radians = 0;
        Vector3 axis{0, 1, 0};
    };
    static Change Diff(const Quaternion& from, const Quaternion& to) {
        Quaternion d = glm::normalize(glm::inverse(from) * to);
        if (d.w < 0) d = -d;
        float radians = 2.0f * std::acos(std::min(1.0f, d.w));
        Vector3 v(d.x, d.y, d.z);
        float len = glm::length(v);
        return len > 1e-7f ? Change{radians, v / len} : Change{0, {0, 1, 0}};
    }
    static Quaternion Add(const Quaternion& base, const Quaternion& offset) { return base * offset; }
    static Quaternion At(const Quaternion& start, const Change& change, float steps) {
        return start * glm::angleAxis(change.radians * steps, change.axis);
    }
};

template <class T>
class ValueTween : public TweenCore {
public:
    using Traits = TweenTraits<T>;

    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : getter_(std::move(get)), setter_(std::move(set)), end_(end) {
        duration = seconds;
    }

    // Starts at `from` (or the current value offset by it) and ends at the current value; the
    // target jumps to the start value now.
    void MakeFrom(bool fromRelative) {
        if (started || killed) {
            Log::Warning("Tween From() ignored: the tween has already started");
            return;
        }
        if (TargetGone()) return;
        T current = getter_();
        start_ = fromRelative ? Traits::Add(current, end_) : end_;
        change_ = Traits::Diff(start_, current);
        fromSet_ = true;
        setter_(start_);
    }

    void Startup() override {
        if (fromSet_) return;
        start_ = getter_();
        change_ = Traits::Diff(start_, relative ? Traits::Add(start_, end_) : end_);
    }

    void ApplyValue(int loop, float e) override {
        // The target may have died inside a callback a moment ago.
        if (TargetGone()) {
            KillQuietly();
            return;
        }
        setter_(Traits::At(start_, change_, static_cast<float>(loop) + e));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
    typename Traits::Change change_{};
    bool fromSet_ = false;
};

}  // namespace ws

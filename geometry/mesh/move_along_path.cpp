/*
 * Steps a point along a polyline by distance, one segment at a time. SetAsStartPoint must run
 * before Move, since until then pointCount is 0 and Move returns 0. BeginSegment loads the segment
 * between currentIndex and nextIndex, and Move uses it up, carrying leftover distance into the
 * next one. Headings are optional: CalculateRotation fills one per point, and Move then blends
 * between the two ends of the segment.
 */
#include "geometry/mesh/move_along_path.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"

namespace ws {

namespace {

constexpr float kMinLength = 0.00001f;

Vector2 UnitOrZero(Vector2 v, float length) {
    return length > kMinLength ? v / length : Vector2(0);
}

}  // namespace

// rotations takes its size from the member points, which works because points is declared first
// and so is already filled.
MoveAlongPath::MoveAlongPath(std::vector<Vector2> path)
    : points(std::move(path)), rotations(points.size(), Quat::Identity()) {}

void MoveAlongPath::SetAsStartPoint() {
    pointCount = static_cast<int>(points.size());
    currentIndex = 0;
    nextIndex = 1;
    currentLength = 0;
    travel = 0;
    if (pointCount < 2) {
        Log::Warning("A path of " + std::to_string(pointCount) + " points cannot be followed; it is done");
        isCompleted = true;
        remainingLength = 0;
        currentDirection = Vector2(0);
        currentPosition = startPoint = endPoint = pointCount == 1 ? points[0] : Vector2(0);
        return;
    }
    isCompleted = false;
    BeginSegment();
    currentPosition = startPoint;
    if (calculateRotation) currentRotation = rotations[currentIndex];
}

void MoveAlongPath::BeginSegment() {
    startPoint = points[currentIndex];
    endPoint = points[nextIndex];
    remainingLength = glm::length(endPoint - startPoint);
    currentDirection = UnitOrZero(endPoint - startPoint, remainingLength);
    currentLength = 0;
}

// With points (0,0), (3,0), (3,4), Move(5) crosses 3, lands 2 into the next segment at (3,2) and
// returns 5; another Move(5) finds 2 left, stops at (3,4) and returns 2.
float MoveAlongPath::Move(float distance) {
    // A negative or NaN step would walk backwards off the path.
    if (isCompleted || pointCount < 2 || !(distance > 0)) return 0;
    float moved = 0;
    // The comparison is strict: a step that uses up the last segment exactly leaves isCompleted
    // false until the next positive Move, which returns 0.
    while (distance > remainingLength) {
        currentIndex = (currentIndex + 1) % pointCount;
        nextIndex = (currentIndex + 1) % pointCount;
        moved += remainingLength;
        // nextIndex wraps to 0 only when currentIndex has reached the last point.
        if (nextIndex == 0) {
            isCompleted = true;
            currentPosition = points[pointCount - 1];
            if (calculateRotation) currentRotation = rotations[pointCount - 1];
            travel += moved;
            return moved;
        }
        distance -= remainingLength;
        BeginSegment();
    }
    remainingLength -= distance;
    currentLength += distance;
    currentPosition = startPoint + currentDirection * currentLength;
    if (calculateRotation) {
        // A segment of no length has no progress along it; 0/0 would turn the rig into NaN.
        float segment = remainingLength + currentLength;
        float t = segment > kMinLength ? currentLength / segment : 1.0f;
        currentRotation = Quat::Slerp(rotations[currentIndex], rotations[nextIndex], t);
    }
    moved += distance;
    // The total covers every segment crossed on the way, not only the last stretch.
    travel += moved;
    return moved;
}

void MoveAlongPath::CalculateRotation() {
    const size_t n = points.size();
    rotations.assign(n, Quat::Identity());
    for (size_t i = 1; i < n; ++i) {
        Vector2 d = points[i] - points[i - 1];
        float length = glm::length(d);
        // A repeated point keeps the heading it arrived with.
        rotations[i] = length > kMinLength
                           ? Quat::LookRotation(Vector3(d.x / length, 0, d.y / length), Vector3(0, 1, 0))
                           : rotations[i - 1];
    }
    // No segment arrives at the first point, so it borrows the second one's heading.
    if (n >= 2) rotations[0] = rotations[1];
    if (currentIndex >= 0 && static_cast<size_t>(currentIndex) < n) currentRotation = rotations[currentIndex];
    calculateRotation = true;
}

}  // namespace ws

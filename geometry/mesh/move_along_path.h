#pragma once
// Walks a polyline at whatever pace the caller sets: the carving machine follows the level's
// outline with it. The walk stops on the last point; it never wraps back to the first.
#include <vector>

#include "engine/math/math.h"

namespace ws {

class MoveAlongPath {
public:
    explicit MoveAlongPath(std::vector<Vector2> path);

    // Back to the first point, not completed. A path of fewer than 2 points has nowhere to go and
    // is completed at once.
    void SetAsStartPoint();
    // Advances by `distance` along the polyline; returns how far it really went (less when the last
    // point was reached, 0 once completed or for a distance that is not positive).
    float Move(float distance);
    // Faces each point along the segment that arrives at it (the path lies in the x-z plane);
    // from now on Move also turns `currentRotation` along the path.
    void CalculateRotation();

    std::vector<Vector2> points;
    std::vector<Quaternion> rotations;
    Vector2 currentPosition{0};
    Quaternion currentRotation = Quat::Identity();
    Vector2 startPoint{0}, endPoint{0};
    Vector2 currentDirection{0};
    float remainingLength = 0;
    float currentLength = 0;
    bool isCompleted = false;
    float travel = 0;
    int pointCount = 0;
    int currentIndex = 0;
    int nextIndex = 1;
    bool calculateRotation = false;

private:
    void BeginSegment();
};

}  // namespace ws

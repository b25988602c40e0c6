#pragma once
// The rotary sander of the carving level's clean step: a spinning disc under a motor housing. The
// step says when the disc should turn; the disc winds up to full speed in a second and runs down
// as fast when the finger lifts.
#include "engine/component.h"
#include "engine/world.h"

namespace ws {

struct ItemDataSander;

class SanderTool : public Component {
public:
    Transform* rotateTransform = nullptr;  // the disc, turned about its own y
    float maxRotateSpeed = 3600;           // degrees a second
    float rotateSpeed = 0;
    bool isRotating = false;

protected:
    void Update() override;
};

// The disc's radius, as wide as the circle the clean step sands.
inline constexpr float kSanderDiscRadius = 2.2f;

// The sander in the record's body and steel colours; null builds it in its stock colours. The
// object's origin is the middle of the disc's underside.
Template MakeSanderTemplate(const ItemDataSander* item);

}  // namespace ws

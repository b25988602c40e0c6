/*
 * Places each slide along its own axis and leaves its other two coordinates as built. Initiate has
 * to run before the first SetLathePosition, or the slides would snap to zero on those two.
 */
#include "carving/cut/lathe_machine.h"

#include "engine/transform.h"

namespace ws {

void LatheMachine::Initiate() {
    if (translatorZ) translatorZ_DefaultPosition = translatorZ->localPosition();
    if (translatorX) translatorX_DefaultPosition = translatorX->localPosition();
    if (translatorY) translatorY_DefaultPosition = translatorY->localPosition();
}

void LatheMachine::SetLathePosition(Vector3 position) {
    if (translatorZ) {
        // Starts from the default and not from the current position, so nothing drifts over many
        // moves.
        Vector3 p = translatorZ_DefaultPosition;
        p.z = position.z;
        translatorZ->SetLocalPosition(p);
    }
    if (translatorX) {
        Vector3 p = translatorX_DefaultPosition;
        p.x = position.x;
        translatorX->SetLocalPosition(p);
    }
    if (translatorY) {
        Vector3 p = translatorY_DefaultPosition;
        p.y = position.y;
        translatorY->SetLocalPosition(p);
    }
}

}  // namespace ws

/*
 * Moves the button to its pressed or released place, at once or by a tween, and stops the earlier
 * move first so that it can't pull the button back.
 */
#include "carving/cut/lathe_button.h"

#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace ws {

void LatheButton::SetActive(bool flag, bool animated) {
    if (!buttonTransform) return;
    const Vector3 target = flag ? kPressedPosition : kReleasedPosition;
    move_.Kill();
    if (!animated) {
        buttonTransform->SetLocalPosition(target);
        return;
    }
    move_ = Tweens::LocalMove(*buttonTransform, target, animateDuration);
}

}  // namespace ws

#pragma once
// Lets a control keep a plain pointer field to another component (a checkmark, a handle, a
// content rect) and still notice once that component has been freed: the field reads as null.
#include "engine/object.h"

namespace ws {

template <class T>
class LiveRef {
public:
    // Watches `field`, taking a new life token whenever it is pointed somewhere new.
    T* Get(T*& field) {
        if (field != last_) {
            last_ = field;
            life_ = field ? field->lifeToken() : LifeToken{};
        }
        if (field && !IsAlive(life_)) field = last_ = nullptr;
        return field;
    }

private:
    T* last_ = nullptr;
    LifeToken life_;
};

}  // namespace ws

#pragma once
// Where the loaded profile lives: a slot of the context, reached as UserData::current. The handle
// holds nothing and reads like the owning pointer it stands for (`UserData::current->money`,
// `if (UserData::current)`, `UserData::current = std::make_unique<UserData>()`).
#include <memory>

#include "engine/context.h"

namespace ws {

class UserData;

struct ProfileSlot {
    std::unique_ptr<UserData> current;
    bool isLoaded = false;
};

class CurrentProfile {
public:
    UserData* get() const { return Slot().current.get(); }
    UserData* operator->() const { return get(); }
    UserData& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    const CurrentProfile& operator=(std::unique_ptr<UserData>&& profile) const {
        Slot().current = std::move(profile);
        return *this;
    }
    void reset() const { Slot().current.reset(); }

private:
    static ProfileSlot& Slot() { return Context::Current().Get<ProfileSlot>(); }
};

}  // namespace ws

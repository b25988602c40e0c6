#pragma once
// Base of everything that lives in the world and can be destroyed while others still point at it.
// Observers (tweens, sequences, callbacks) keep the life token and check it before touching us.
#include <memory>

namespace ws {

using LifeToken = std::weak_ptr<const void>;

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when this object is freed.
    LifeToken lifeToken() const { return life_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

inline bool IsAlive(const LifeToken& token) {
    return !token.expired();
}

}  // namespace ws

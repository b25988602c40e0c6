#pragma once
// A texture made from its recipe the first time it is asked for, then kept. The catalogue names
// dozens of generated looks and a screen shows a few, so nothing is drawn before it is needed.
// Copies share the one texture.
#include <functional>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace ws {

class GeneratedTexture {
public:
    GeneratedTexture() = default;
    GeneratedTexture(std::function<Image()> recipe, WrapMode wrap = WrapMode::Repeat);

    // Null when there is no recipe.
    std::shared_ptr<Texture2D> Get() const;
    // The picture the recipe draws, drawn anew and not kept (empty with no recipe): for tools and
    // tests that look at pixels without a GL context.
    Image Draw() const;
    bool IsMade() const { return state_ && state_->texture; }
    explicit operator bool() const { return static_cast<bool>(state_); }

private:
    struct State {
        std::function<Image()> recipe;
        WrapMode wrap = WrapMode::Repeat;
        std::shared_ptr<Texture2D> texture;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ws

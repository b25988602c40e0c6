/*
 * Runs one shared recipe two ways: Get caches the texture made from it, while Draw reruns it and
 * leaves that cache alone.
 */
#include "core/catalogue/generated_texture.h"

namespace ws {

GeneratedTexture::GeneratedTexture(std::function<Image()> recipe, WrapMode wrap)
    : state_(std::make_shared<State>(State{std::move(recipe), wrap, nullptr})) {}

std::shared_ptr<Texture2D> GeneratedTexture::Get() const {
    // A default-made object has no state, and a given recipe may itself be empty.
    if (!state_ || !state_->recipe) return nullptr;
    if (!state_->texture) {
        state_->texture = Texture2D::FromImage(state_->recipe());
        state_->texture->wrapMode = state_->wrap;
    }
    return state_->texture;
}

Image GeneratedTexture::Draw() const {
    return state_ && state_->recipe ? state_->recipe() : Image();
}

}  // namespace ws

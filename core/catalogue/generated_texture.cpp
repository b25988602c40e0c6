/*
 * Runs a recipe that draws an image, turns the result into a texture and keeps it in a state that
 * all copies share. DrawAhead can hand the drawing to a worker; Get then collects the image and
 * makes the texture itself. The two meet only in the Ahead slot, whose claimed flag settles which
 * of them draws.
 */
#include "core/catalogue/generated_texture.h"

#include "engine/platform/work_queue.h"

namespace ws {

GeneratedTexture::GeneratedTexture(std::function<Image()> recipe, WrapMode wrap)
    : state_(std::make_shared<State>(State{std::move(recipe), wrap, nullptr, nullptr})) {}

std::shared_ptr<Texture2D> GeneratedTexture::Get() const {
    if (!state_ || !state_->recipe) return nullptr;
    if (!state_->texture) {
        Image image;
        std::shared_ptr<Ahead> ahead = std::exchange(state_->ahead, nullptr);
        // A true result means the worker claimed the picture first, so Get waits for its image.
        // False makes Get the drawer, and the worker then returns without drawing.
        if (ahead && ahead->claimed.exchange(true)) {
            std::unique_lock lock(ahead->mutex);
            ahead->drawn.wait(lock, [&] { return ahead->image.has_value(); });
            image = std::move(*ahead->image);
        } else {
            image = state_->recipe();
        }
        state_->texture = Texture2D::FromImage(std::move(image));
        state_->texture->wrapMode = state_->wrap;
    }
    return state_->texture;
}

void GeneratedTexture::DrawAhead() const {
    if (!state_ || !state_->recipe || state_->texture || state_->ahead) return;
    auto ahead = std::make_shared<Ahead>();
    state_->ahead = ahead;
    // The worker gets the recipe and the slot only, never the state the game's thread reads.
    WorkQueue::Pictures().Post([ahead, recipe = state_->recipe] {
        if (ahead->claimed.exchange(true)) return;
        Image image = recipe();
        std::lock_guard lock(ahead->mutex);
        ahead->image = std::move(image);
        ahead->drawn.notify_all();
    });
}

bool GeneratedTexture::IsDrawnAhead() const {
    if (!state_ || !state_->ahead) return false;
    std::lock_guard lock(state_->ahead->mutex);
    return state_->ahead->image.has_value();
}

Image GeneratedTexture::Draw() const {
    return state_ && state_->recipe ? state_->recipe() : Image();
}

}  // namespace ws

#pragma once
// A texture made from its recipe the first time it is asked for, then kept. The catalogue names
// dozens of generated looks and a screen shows a few, so nothing is drawn before it is needed, or
// before a screen is known to need it soon (DrawAhead). Copies share the one texture.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace ws {

class GeneratedTexture {
public:
    GeneratedTexture() = default;
    GeneratedTexture(std::function<Image()> recipe, WrapMode wrap = WrapMode::Repeat);

    // Null when there is no recipe. Takes the picture DrawAhead drew (waiting for it if it is
    // still being drawn), else draws it now.
    std::shared_ptr<Texture2D> Get() const;
    // Starts drawing the picture on the picture worker (at once, in a browser), so that a later
    // Get only uploads it; nothing for a picture made, drawn or being drawn.
    void DrawAhead() const;
    // The picture the recipe draws, drawn anew and not kept (empty with no recipe): for tools and
    // tests that look at pixels without a GL context.
    Image Draw() const;
    bool IsMade() const { return state_ && state_->texture; }
    // Drawn ahead and waiting for its Get.
    bool IsDrawnAhead() const;
    explicit operator bool() const { return static_cast<bool>(state_); }

private:
    // What the worker hands back: the picture, once drawn. Whoever claims it first draws it: the
    // worker, or Get when the worker has not come to it (or never will, its queue gone).
    struct Ahead {
        std::atomic<bool> claimed{false};
        std::mutex mutex;
        std::condition_variable drawn;
        std::optional<Image> image;
    };
    struct State {
        std::function<Image()> recipe;
        WrapMode wrap = WrapMode::Repeat;
        std::shared_ptr<Texture2D> texture;
        std::shared_ptr<Ahead> ahead;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ws

#pragma once
// Where the game's portrait screen sits in the window. Phones and tablets up to 3:4 get the whole
// window; anything wider (a desktop window, a phone turned on its side) gets a centred column of
// that shape with the sides filled, so a layout made for portrait is never cut off. The game
// draws into a surface of the column's size, which is laid into the window once the frame is done.
#include <memory>

#include "engine/math/math.h"

namespace ws {

class RenderTexture;

class ScreenColumn {
public:
    // Width over height of the widest screen the game lays out for.
    static constexpr float kMaxAspect = 3.0f / 4.0f;
    // Behind the column: the dark of a workshop wall, so the game's own colours stand out.
    static constexpr Color kSideFill{0.11f, 0.08f, 0.06f, 1};

    // The column in window pixels (from the lower left): the whole window unless it is wider
    // than kMaxAspect.
    static Rect For(Vector2Int window);

    ScreenColumn() = default;
    ScreenColumn(const ScreenColumn&) = delete;
    ScreenColumn& operator=(const ScreenColumn&) = delete;
    ~ScreenColumn();

    // Lays the column out for this frame's window and makes it the screen the game draws to;
    // returns the game's screen size.
    Vector2Int Begin(Vector2Int window);
    // Puts the drawn column into the window's back buffer with the sides filled. Until the next
    // Begin, the screen is the window itself (screenshots see the whole window).
    void Composite();

    // Frees the surface; needs the context it was made in.
    void Reset();

private:
    Rect rect_;
    std::shared_ptr<RenderTexture> surface_;  // null while the game has the whole window
};

}  // namespace ws

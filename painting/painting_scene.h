#pragma once
// The wood-painting scene: the round board under a camera looking straight down, a home button,
// and the boards played one after another, each by a level handler made for it. A finished board
// is kept as a picture in the data folder's exports.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "painting/wood_paint_level_property.h"

namespace ws {

class Camera;
class GameObject;
class World;

inline constexpr float kPaintBoardRadius = 5;

// Keeps the board on screen whatever the window's shape: wide enough for the board, tall enough
// for the board between the home button and the colour strip.
class PaintCameraFit : public Component {
public:
    // The board's half-width with a margin, and the half-height the screen needs round it.
    static constexpr float kHalfWidth = 5.6f;
    static constexpr float kHalfHeight = 7.9f;
    // How far above the screen's middle the board's centre sits, of the view's half-height: the
    // colour strip under it is taller than the row above.
    static constexpr float kRaise = 0.1f;
    static float OrthographicSizeFor(float aspect);

    Camera* camera = nullptr;
    float height = 30;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

// The boards of the scene in turn: the first at start, the next (round to the first after the
// last) whenever a board is left through its card.
class WoodPaintBoards : public Component {
public:
    WoodPaintLevels levels;
    Camera* camera = nullptr;
    std::function<void()> onHome;
    // Where finished boards go, in the data folder.
    std::string exportFolder = "exports";

    int boardIndex() const { return index_; }
    GameObject* liveBoard() const { return live_; }
    void PlayBoard(int index);
    // Writes the board as the camera sees it, without the brush, to exportFolder/painting_NAME.png.
    bool ExportBoard(const WoodPaintLevelProperty& level);

protected:
    void Start() override { PlayBoard(0); }

private:
    GameObject* live_ = nullptr;
    int index_ = 0;
};

struct PaintingSceneSetup {
    std::string levelsPath;  // the boards' folder
    std::function<void()> onHome;
};

void BuildPaintingScene(World& world, const PaintingSceneSetup& setup);

}  // namespace ws

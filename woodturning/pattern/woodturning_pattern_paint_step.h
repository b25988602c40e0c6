#pragma once
// The fourth step of a lathe level: the painted piece spins while the player picks a pattern and
// a pattern colour. Every choice starts again from the paint the spray step left (its snapshot)
// and lays the current pattern over it across the whole paint texture at once, so pattern and
// colour are free choices in any order and only the last combination stays on the piece.
#include <memory>

#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence_runner.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {

class GameObject;
class Material;
class MeshRenderer;
class Texture;
class WoodturningPatternUIView;

class WoodturningPatternPaintStep : public StepBase {
public:
    PaintTextures textures;
    std::shared_ptr<Material> patternPaintMaterial;  // the pattern_paint shader unless set
    std::shared_ptr<Texture> patternTexture;
    // Used while no pattern is chosen: shows nothing.
    std::shared_ptr<Texture> clearTexture;
    Color patternColor{1, 1, 1, 1};
    MeshRenderer* subjectRenderer = nullptr;  // the log
    float rotateSpeed = 80;                   // degrees per second
    GameObject* gameObjectUI = nullptr;
    Vector3 subjectRight{1, 0, 0};

    void Initialize() override;
    void Release() override {}
    void StartLevel() override { isCompleted = false; }
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // Back to the paint as the spray step left it.
    void ResetState();
    void SetTexture(std::shared_ptr<RenderTexture> main, std::shared_ptr<RenderTexture> temp,
                    std::shared_ptr<RenderTexture> cached);
    void UpdatePatternTexture(std::shared_ptr<Texture> texture, Vector2 tiling);
    void UpdatePatternColor(Color color);
    // The pattern over the whole paint: main through the material into temp, temp back to main.
    void RenderPattern();

    int renderCount() const { return renderCount_; }
    // The step's screen of pattern and colour buttons; null until it is built.
    WoodturningPatternUIView* panel() const;

private:
    SequenceHandle panelDelay_;
    int renderCount_ = 0;
};

}  // namespace ws

#pragma once
// A stencil spray step reached as a player reaches it: the level started, its cut finished as the
// cut's DONE would, the frames run until the spray step is the current one. `LevelFixture` is the
// mode's level fixture, with a `handler` that has a `stepSpray` and a `cut` that has `OnFinish`.
#include <gtest/gtest.h>

#include "core/level/step_base.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace ws {

template <class LevelFixture, class SprayStep>
struct SprayStepFixture : LevelFixture {
    SprayStep* spray = nullptr;

    // Past the cut, the spray step begun.
    void StartSpray() {
        this->Start();
        spray = this->handler->stepSpray;
        ASSERT_NE(spray, nullptr);
        this->cut->OnFinish();
        for (int i = 0; i < 60 * 5 && this->handler->currentStep() != spray; ++i) this->Frame();
        ASSERT_EQ(this->handler->currentStep(), static_cast<StepBase*>(spray));
    }
    // The step gives its paint textures back to the pool: the board must show none of them after.
    void ReleaseAndExpectTheBoardKeepsNoPaint() {
        const RenderTexture* paint = spray->woodRenderTexture.get();
        ASSERT_EQ(spray->woodSurfaceMaterial->GetTexture("_PaintTex").get(), paint);
        spray->Release();
        EXPECT_NE(spray->woodSurfaceMaterial->GetTexture("_PaintTex").get(), paint);
        EXPECT_FALSE(spray->woodSurfaceMaterial->IsKeywordEnabled("PAINT_ON"));
    }
};

}  // namespace ws

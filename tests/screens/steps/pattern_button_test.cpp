// A pattern button shows its pattern as the piece wears it. The piece stands with its axis up and
// the paint's v running round it, so rows of the pattern (constant v) run up the piece: on the
// button too, v must change across it and not up it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture.h"
#include "screens/steps/item_button_row.h"
#include "screens/steps/panel_buttons.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

using PatternButtonTest = ScreenFixture;

TEST_F(PatternButtonTest, ThePatternsRowsRunUpTheButtonAsUpThePiece) {
    Canvas& canvas = MakeCanvas();
    ItemButtonRow row = MakeItemButtonRow(world, &canvas.transform(), "Pattern Row", Vector2(0), 1000);
    auto stripes = Texture2D::Create(4, 4, Colors::White);
    PanelButtons::AddPattern(world, row, "pattern_stripes", 0, stripes, Vector2(1));
    Frame();
    UIDrawList list = Draw();
    int corners = 0;
    for (const UIDrawCommand& command : list.commands) {
        if (command.texture != stripes) continue;
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
            for (uint32_t j = command.firstIndex; j < command.firstIndex + command.indexCount; ++j) {
                const UIVertex& a = list.vertices[list.indices[i]];
                const UIVertex& b = list.vertices[list.indices[j]];
                if (std::abs(a.uv.x - b.uv.x) > 1e-4f || std::abs(a.uv.y - b.uv.y) < 0.5f) continue;
                ++corners;
                // The same u, the other end of v: beside each other, not above.
                EXPECT_LT(std::abs(a.position.y - b.position.y), 0.5f);
                EXPECT_GT(std::abs(a.position.x - b.position.x), 10.0f);
            }
    }
    EXPECT_GT(corners, 0) << "the button draws its pattern";
}

}  // namespace
}  // namespace ws

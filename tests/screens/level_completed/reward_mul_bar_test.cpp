/*
 * Checks the multiplier bar from layout to motion: how weights split its width into cells, which
 * cell a position falls in, and how the arrow's sweep lights cells and reports their values. The
 * fixture builds the anchors, one pattern cell and the arrow by hand, and calls Initialize last
 * because the layout is worked out from the fields set before it. The first test then looks at the
 * finished cells, while the second feeds frames and compares the arrow with its expected path.
 */
#include "screens/level_completed/reward_mul_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/color_hsv.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

// A bar 1000 units wide with one pattern cell and an arrow above it, the arrow moving linearly.
struct RewardMulBarTest : UIFixture {
    RewardMulBar* bar = nullptr;

    RewardMulBarTest() {
        Canvas& canvas = MakeCanvas();
        RectTransform& rect = MakeRect(canvas.transform(), Vector2(0, -400), Vector2(1040, 120), "bar");
        bar = &rect.gameObject().AddComponent<RewardMulBar>();
        bar->rectTransform = &rect;
        bar->anchorLeft = &MakeRect(rect.transform(), Vector2(-500, 0), Vector2(0), "left");
        bar->anchorRight = &MakeRect(rect.transform(), Vector2(500, 0), Vector2(0), "right");
        RectTransform& cellRect = MakeRect(rect.transform(), Vector2(0, 5), Vector2(90, 80), "cell");
        auto& cell = cellRect.gameObject().AddComponent<RewardCell>();
        cell.rectTransform = &cellRect;
        cell.image = &cellRect.gameObject().AddComponent<UIImage>();
        RectTransform& label = MakeRect(cellRect.transform(), Vector2(0), Vector2(90, 80), "label");
        cell.text = &label.gameObject().AddComponent<Text>();
        cell.text->fontSize = 50;
        bar->cellList.push_back(&cell);
        // The arrow is placed at 123 on purpose: the sweep test expects -500 before any frame, so
        // setup itself must move it to the left end. Its height of 70 has to stay as it is.
        bar->rectTransformArrow = &MakeRect(rect.transform(), Vector2(123, 70), Vector2(40), "arrow");
        // The first colour has half alpha and room to brighten, while the second is already near
        // full value, so the highlight checks meet both the raised case and the capped one.
        bar->colors = {Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.9f, 0.1f, 0.1f, 1),
                       Color(0.2f, 0.4f, 0.6f, 0.5f)};
        // The weights sum to 4 over 1000 units, so the cells are 250, 500 and 250 wide.
        bar->sizeWeights = {1, 2, 1};
        bar->muls = {2, 5, 2};
        bar->Initialize();
    }
    float arrowX() const { return bar->rectTransformArrow->anchoredPosition.x; }
};

TEST_F(RewardMulBarTest, CellsShareTheBarByWeightLeftToRight) {
    ASSERT_EQ(bar->cellList.size(), 3u);
    EXPECT_FLOAT_EQ(bar->size, 1000);
    struct Want {
        float left, right;
        const char* text;
    };
    const Want want[] = {{-500, -250, "x2"}, {-250, 250, "x5"}, {250, 500, "x2"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RewardCell& cell = *bar->cellList[i];
        EXPECT_FLOAT_EQ(cell.left, want[i].left);
        EXPECT_FLOAT_EQ(cell.right, want[i].right);
        EXPECT_EQ(cell.text->text, want[i].text);
        EXPECT_EQ(cell.index, i);
        EXPECT_FLOAT_EQ(cell.rectTransform->anchoredPosition.x, (want[i].left + want[i].right) / 2);
        EXPECT_FLOAT_EQ(cell.rectTransform->anchoredPosition.y, 5) << "in line with the pattern cell";
        EXPECT_FLOAT_EQ(cell.rectTransform->sizeDelta.x, want[i].right - want[i].left);
        EXPECT_FLOAT_EQ(cell.rectTransform->sizeDelta.y, 80);
        EXPECT_EQ(cell.image->color, bar->colors[i]);
        EXPECT_EQ(cell.text->fontSize, 50) << "copies look like the pattern";
    }
    // Highlights are brighter and opaque, never past full value.
    EXPECT_NEAR(RgbToHsv(bar->highlightColors[0]).v, RgbToHsv(bar->colors[0]).v + 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->highlightColors[0].a, 1);
    // The red colour's value is 0.9, and 0.9 + 0.2 would pass 1, so it stops at 1. The first
    // colour goes from 0.6 to 0.8.
    EXPECT_NEAR(RgbToHsv(bar->highlightColors[1]).v, 1, 1e-4f);
    EXPECT_FLOAT_EQ(bar->rectTransformArrow->anchoredPosition.y, 70);

    struct Probe {
        float x;
        int cell;  // -1: over no cell
    };
    // A shared edge belongs to the cell on its left: -250 gives cell 0 and 250 gives cell 1. Both
    // outer ends still count as inside, and half a unit beyond is already outside.
    for (Probe p : {Probe{-500, 0}, Probe{-250, 0}, Probe{0, 1}, Probe{250, 1}, Probe{500, 2},
                    Probe{500.5f, -1}, Probe{-501, -1}}) {
        SCOPED_TRACE(p.x);
        // Starts as true so that the two misses prove the call clears it.
        bool valid = true;
        RewardCell* cell = bar->GetCurrentCellSize(p.x, valid);
        EXPECT_EQ(valid, p.cell >= 0);
        EXPECT_EQ(cell, p.cell >= 0 ? bar->cellList[p.cell] : nullptr);
    }

    // Kept to show that new data reuses the existing cells from the front instead of building them
    // afresh.
    RewardCell* first = bar->cellList[0];
    // Weights 1 and 3 give the first cell a quarter of 1000 units, so the second begins at -500 +
    // 250 = -250.
    bar->SetData({Colors::White, Colors::Black}, {1, 3}, {3, 4});
    ASSERT_EQ(bar->cellList.size(), 2u) << "extra cells go from the end";
    EXPECT_EQ(bar->cellList[0], first);
    EXPECT_FLOAT_EQ(bar->cellList[1]->left, -250);
    EXPECT_EQ(bar->cellList[1]->mul, 4);
}

TEST_F(RewardMulBarTest, TheArrowSweepsToAndFroAndReportsEachNewCell) {
    std::vector<int> values;
    bar->OnValueChanged = [&](int v) { values.push_back(v); };
    // The arrow starts at the left end; two seconds a sweep.
    EXPECT_FLOAT_EQ(arrowX(), -500);
    struct Mark {
        double at;
        float x;
        int direction;
    };
    double now = 0;
    // 1000 units in 2 s is 500 units a second. At 1.9 s the arrow is at -500 + 950 = 450; it turns
    // at 2 s, so at 2.5 s it is back at 250.
    for (Mark m :
         {Mark{1, 0, 1}, Mark{1.9, 450, 1}, Mark{2.5, 250, -1}, Mark{3.9, -450, -1}, Mark{4.5, -250, 1}}) {
        SCOPED_TRACE(m.at);
        // The clock carries on from mark to mark, so the times count from the start of the sweep.
        // The small margin keeps summed rounding from adding one frame too many.
        for (; now < m.at - 1e-6; now += 1.0 / 60) Frame();
        // One frame moves the arrow about 8.3 units, so a tolerance of 1 would catch a single
        // frame too many or too few.
        EXPECT_NEAR(arrowX(), m.x, 1.0f);
        EXPECT_EQ(bar->arrowDirection, m.direction);
        EXPECT_GE(bar->arrowTime, 0);
        EXPECT_LE(bar->arrowTime, 1);
    }
    // The left cell reports 2 at the start, then the edges passed at 0.5 s and 1.5 s give 5 and 2,
    // and the way back gives 5 and 2. The run ends on the edge at -250, which still belongs to the
    // left cell, so no further 5 is due.
    EXPECT_EQ(values, (std::vector<int>{2, 5, 2, 5, 2}));
    EXPECT_EQ(bar->value, 2);
    // Only the cell under the arrow is lit.
    ASSERT_TRUE(bar->currentCell);
    for (RewardCell* cell : bar->cellList)
        EXPECT_EQ(cell->image->color,
                  cell == bar->currentCell ? bar->highlightColors[cell->index] : bar->colors[cell->index]);

    bar->Stop(true);
    const float stoppedAt = arrowX();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(arrowX(), stoppedAt);
    EXPECT_EQ(values.size(), 5u);
}

}  // namespace
}  // namespace ws

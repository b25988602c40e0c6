/*
 * Drives the coin counter through a run of money values and checks where its icon lands beside the
 * number. The fixture builds one counter on a canvas; each step overrides the profile's money,
 * then calls UpdateCash and reads text and positions back. A second counter is later made and
 * destroyed to see which one is reported as current.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/cash_info_view.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct CashInfoViewTest : ScreenFixture {
    CashInfoView* view = nullptr;
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        view = &MakeCashInfoView(world, &canvas.transform());
    }
    float coinX() const { return view->rectTransformCoin->anchoredPosition.x; }
    // The number ends at its anchor and grows leftwards, so its left edge is the anchor less the
    // text's width.
    float textLeft() const { return view->textCashAnchorPositionX - view->textCash->preferredWidth(); }
};

TEST_F(CashInfoViewTest, CoinKeepsLeftOfTheNumberAndHoldsWhileTheDigitsDo) {
    struct Step {
        int money;
        const char* expect;  // how the icon moves from the previous step
    };
    const Step steps[] = {{150, "first"},  {999, "stays"},  {1000, "left"}, {1999, "stays"},
                          {1111, "stays"}, {2000, "stays"}, {999, "right"}, {0, "right"}};
    // Not compared on the first step, whose "first" matches no branch below.
    float previous = 0;
    const float y = view->rectTransformCoin->anchoredPosition.y;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.money);
        profile().OverrideMoney(s.money);
        view->UpdateCash();
        EXPECT_EQ(view->textCash->text, std::to_string(s.money));
        EXPECT_LT(coinX(), textLeft()) << "the icon sits left of the number";
        EXPECT_FLOAT_EQ(view->rectTransformCoin->anchoredPosition.y, y);
        std::string move = s.expect;
        if (move == "left") {
            EXPECT_LT(coinX(), previous);
        } else if (move == "right") {
            EXPECT_GT(coinX(), previous);
        } else if (move == "stays") {
            // Equal or further left both pass, so a wider number with as many digits may still
            // push the icon out.
            EXPECT_LE(coinX(), previous) << "it never moves back while the digit count holds";
        }
        previous = coinX();
    }
}

TEST_F(CashInfoViewTest, CurrentIsTheLastEnabledAndForgetsADestroyedOne) {
    EXPECT_EQ(CashInfoView::Current(), view);
    Canvas& other = MakeCanvas();
    CashInfoView& second = MakeCashInfoView(world, &other.transform());
    EXPECT_EQ(CashInfoView::Current(), &second);
    world.Destroy(second.gameObject());
    // After the frame, the plain call does not fall back to the first counter; the call given the
    // world finds it.
    Frame();
    EXPECT_EQ(CashInfoView::Current(), nullptr);
    EXPECT_EQ(CashInfoView::Current(world), view);
}

}  // namespace
}  // namespace ws

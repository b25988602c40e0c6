#pragma once
// The completion screen over a coin counter on a manual clock, with a fresh profile: a level is
// "finished" with Finish(), time runs in short frames and the screen is tapped like a finger would.
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/cash_info_view.h"
#include "screens/level_completed/completion_request.h"
#include "screens/level_completed/glow_star.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/level_completed/reward_mul_bar.h"
#include "screens/ui_kit.h"
#include "tests/screens/screen_fixture.h"

namespace ws {

struct CompletionFixture : ScreenFixture {
    // The coin counter where the game has it: along the top of the HUD.
    static CashInfoView& MakeHudCounter(World& world) {
        Canvas& hud = UIKit::MakeCanvas(world, nullptr, "HUD", 20);
        return MakeCashInfoView(
            world, &UIKit::MakeTopRow(world, &hud.transform(), "Top Row", 100).transform(), Vector2(500, 0));
    }

    CashInfoView& cash = MakeHudCounter(world);
    LevelCompletedUIView& view = MakeLevelCompletedUIView(world, nullptr, 30);
    int nextCalls = 0;
    int handedOver = 0;  // the coins OnNext carried
    int keepCalls = 0;
    int moneyBefore = 0;

    CompletionFixture() {
        view.OnNext = [this](int coins) {
            ++nextCalls;
            handedOver += coins;
        };
        moneyBefore = profile().money();
        cash.UpdateCash();
    }

    // A level ends with this result; thresholds 20 / 40 / 60 unless given.
    void Finish(float accuracy, float rewardMultiplier = 3, float t1 = 20, float t2 = 40, float t3 = 60) {
        CompletionRequest r;
        r.mode = "woodturning";
        r.accuracy = accuracy;
        r.rewardMultiplier = rewardMultiplier;
        r.accuracyThresholds_1 = t1;
        r.accuracyThresholds_2 = t2;
        r.accuracyThresholds_3 = t3;
        r.KeepProduct = [this] { ++keepCalls; };
        view.Show(r);
    }

    int earned() { return profile().money() - moneyBefore; }
    int litStars() const {
        int n = 0;
        for (const GlowStar* s : view.glowStars) n += s->isLightOn;
        return n;
    }
    bool buttonsShown() const {
        return !view.blocker->activeSelf() && view.buttonClaimX3->gameObject().activeSelf();
    }
    GameObject& goNext() const { return view.textGoNext->transform().parent()->gameObject(); }
    bool goNextTakesTaps() const {
        return goNext().activeInHierarchy() && goNext().GetComponent<CanvasGroup>()->blocksRaycasts;
    }
    bool claimTakesTaps() const {
        return view.buttonClaimX3->gameObject().activeInHierarchy() &&
               view.buttonClaimX3->gameObject().GetComponent<CanvasGroup>()->blocksRaycasts;
    }
    // Runs frames until `done` holds or `limit` seconds pass; the seconds it took.
    template <class F>
    double RunUntil(F done, double limit = 10) {
        double t = 0;
        while (!done() && t < limit) {
            Frame();
            t += 1.0 / 60;
        }
        return t;
    }
};

}  // namespace ws

/*
 * Exercises easing functions, keyframed curves and colour gradients as functions of time. Each is
 * sampled at its ends, between them and outside its range, where the end value must hold. The JSON
 * loaders for curves and gradients are fed good text and bad text, and bad text must give an empty
 * result and exactly one logged error. Log is read through static calls and its counts can carry
 * over from earlier work, so the tests compare a count taken before a call with one taken after.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/tween/ease.h"

namespace ws {
namespace {

TEST(EaseTest, EndpointsAreExactForEveryEase) {
    // The loop walks the enum's numbers, so an ease is covered only if its value lies between 0
    // and InOutBounce; one added after InOutBounce would be skipped. Equality is exact, so a
    // formula that merely comes close to 0 or 1 at the ends fails.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), 1.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, -3), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 7), 1.0f) << EaseName(e);
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (auto c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5) << EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, ParseIsCaseInsensitiveAndUnknownFallsBack) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(ParseEase("inoutback"), Ease::InOutBack);
    EXPECT_EQ(ParseEase("OUTBOUNCE"), Ease::OutBounce);
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_EQ(ParseEase("Wobbly", kDefaultEase, "lathe.json"), Ease::OutQuad);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_NE(Log::Last().find("lathe.json"), std::string::npos);
}

TEST(CurveTest, HitsKeysAndInterpolatesBetween) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(lin.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0) << "clamped before the first key";
    EXPECT_FLOAT_EQ(lin.Evaluate(9), 4) << "clamped after the last key";

    AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    // At 0.25 this is 0.1875 - 0.03125 = 0.15625, well below the 0.25 a straight line would give.
    EXPECT_NEAR(s.Evaluate(0.25f), 0.15625f, 1e-6);  // 3t^2 - 2t^3

    // A key is time, value, in tangent, out tangent. The constructor has to sort by time: 0.5 lies
    // between the keys at 0 and 1, and with flat tangents the midpoint is halfway from 0 to 5.
    AnimationCurve three({{1, 5, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});  // out of order on purpose
    EXPECT_FLOAT_EQ(three.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(three.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(three.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 2.5f);

    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 3, INFINITY, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1) << "an infinite tangent holds until the next key";
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.4f), 7);
}

TEST(CurveTest, JsonRoundTripAndBadInput) {
    // Tangents may be left out of a key: the first has neither, the second only its in tangent.
    auto c = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys":[{"t":0,"v":1},{"t":1,"v":3,"in":2}]})"), "test");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->length(), 2u);
    EXPECT_FLOAT_EQ(c->keys()[1].inTangent, 2);
    auto again = AnimationCurve::FromJson(c->ToJson(), "again");
    ASSERT_TRUE(again);
    // A point between the keys depends on the tangents, so one lost in ToJson would change the
    // value here while the values at the keys still matched.
    EXPECT_FLOAT_EQ(again->Evaluate(0.3f), c->Evaluate(0.3f));

    const char* bad[] = {R"({"keys":5})", R"([])", R"([{"t":0}])", R"([{"t":"zero","v":1}])", R"("curve")"};
    for (const char* text : bad) {
        int errors = Log::Count(LogLevel::Error);
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(text), "chisel.json")) << text;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << text;
        EXPECT_NE(Log::Last().find("chisel.json"), std::string::npos);
    }
    EXPECT_FALSE(AnimationCurve::Load("/nonexistent/curve.json"));
}

TEST(GradientTest, BlendAndFixedKeys) {
    Gradient g({{{1, 0, 0}, 0}, {{0, 0, 1}, 1}}, {{1, 0}, {0, 1}});
    EXPECT_EQ(g.Evaluate(0), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(1), Color(0, 0, 1, 0));
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1), g.Evaluate(0));

    // With no alpha keys the gradient is opaque.
    Gradient inner({{{1, 1, 1}, 0.25f}, {{0, 0, 0}, 0.75f}}, {});
    EXPECT_EQ(inner.Evaluate(0.1f), Color(1, 1, 1, 1)) << "before the first key holds it";
    EXPECT_EQ(inner.Evaluate(0.9f), Color(0, 0, 0, 1));

    // In Fixed mode a key's colour applies up to and including its own time, and later times take
    // the next key. So 0.5 is still red, while 0.75 already has the green of the key at 1.
    Gradient fixed({{{1, 0, 0}, 0.5f}, {{0, 1, 0}, 1}}, {}, GradientMode::Fixed);
    EXPECT_EQ(fixed.Evaluate(0.25f), Color(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.5f), Color(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.75f), Color(0, 1, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color(1));
}

TEST(GradientTest, JsonAndBadInput) {
    auto g = Gradient::FromJson(nlohmann::json::parse(R"({"mode":"fixed",
        "colorKeys":[{"t":0,"color":"#FF0000"},{"t":1,"color":[0,0,1]}],
        "alphaKeys":[{"t":0,"a":0.5}]})"),
                                "sparks.json");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->mode, GradientMode::Fixed);
    EXPECT_EQ(g->Evaluate(0), Color(1, 0, 0, 0.5f));
    // 0.5 is past the key at 0, so the fixed mode gives the blue of the key at 1. The single alpha
    // key holds 0.5 over the whole range.
    EXPECT_EQ(g->Evaluate(0.5f), Color(0, 0, 1, 0.5f));
    const char* bad[] = {R"([1,2])", R"({"mode":"smooth"})", R"({"colorKeys":[{"t":0,"color":"#12"}]})",
                         R"({"alphaKeys":[{"a":1}]})", R"({"colorKeys":{}})"};
    for (const char* text : bad) {
        int errors = Log::Count(LogLevel::Error);
        EXPECT_FALSE(Gradient::FromJson(nlohmann::json::parse(text), "sparks.json")) << text;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << text;
    }
}

}  // namespace
}  // namespace ws

/*
 * Checks a clip that a callback builds on first use. Counters captured by the callbacks show when
 * and how often they run. Copies share one result, so a Get on one copy makes the clip for the
 * other too.
 */
#include "engine/audio/lazy_clip.h"

#include <gtest/gtest.h>

#include <vector>

namespace ws {
namespace {

TEST(LazyClip, TheRecipeRunsOnceOnFirstUseAndCopiesShareItsClip) {
    int made = 0;
    LazyClip clip("tick", [&made] {
        ++made;
        return AudioClip::FromFloat("tick", std::vector<float>(100, 0.5f));
    });
    LazyClip copy = clip;
    EXPECT_EQ(clip.name(), "tick") << "named before it exists, so players can file it";
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(made, 0);
    AudioClipPtr first = copy.Get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(clip.IsMade());
    EXPECT_EQ(clip.Get(), first);
    EXPECT_EQ(made, 1);
}

TEST(LazyClip, AFailedRecipeIsNotRetriedAndEmptySlotsGiveNothing) {
    int tries = 0;
    LazyClip broken("broken", [&tries] {
        ++tries;
        return AudioClipPtr();
    });
    // A null result counts as the outcome, so the second Get returns null without another call.
    EXPECT_FALSE(broken.Get());
    EXPECT_FALSE(broken.Get());
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(LazyClip().Get());
    EXPECT_FALSE(LazyClip(AudioClipPtr()));
    // Wrapping a finished clip needs no recipe, and the name comes from the clip.
    LazyClip ready(AudioClip::FromFloat("ready", std::vector<float>(10, 0.1f)));
    EXPECT_TRUE(ready.IsMade());
    EXPECT_EQ(ready.name(), "ready");
}

}  // namespace
}  // namespace ws

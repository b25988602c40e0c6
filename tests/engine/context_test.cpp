#include "engine/context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ws {
namespace {

std::vector<std::string> gone;

struct Recorder {
    std::string name;
    ~Recorder() { gone.push_back(name); }
};
struct First : Recorder {
    First() { name = "first"; }
};
// Made from the other's constructor, as a slot that reads another on first use is.
struct Second : Recorder {
    Second() {
        name = "second";
        Context::Current().Get<First>();
    }
};

TEST(Context, SlotsGoLatestMadeFirst) {
    gone.clear();
    {
        Context context;
        context.Get<Second>();
        EXPECT_EQ(&context.Get<First>(), &context.Get<First>());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"second", "first"}));
}

TEST(Context, ANestedContextStandsInUntilItGoes) {
    Context& outer = Context::Current();
    {
        Context inner;
        EXPECT_EQ(&Context::Current(), &inner);
    }
    EXPECT_EQ(&Context::Current(), &outer);
}

TEST(Context, WarnsOnceARun) {
    struct Tag;
    Context run;
    EXPECT_TRUE(run.FirstTime<Tag>());
    EXPECT_FALSE(run.FirstTime<Tag>());
    Context next;
    EXPECT_TRUE(next.FirstTime<Tag>());
}

TEST(ContextDeathTest, UsingNoneIsAWiringFault) {
    EXPECT_DEATH(
        {
            Context* live = &Context::Current();
            live->~Context();  // the case's own context, gone as if the app had let it go
            Context::Current();
        },
        "no live context");
}

}  // namespace
}  // namespace ws

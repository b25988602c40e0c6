/*
 * Runs the same four checks on two service types to pin down how one live instance is found,
 * created, kept and dropped. In each, instance() only reports what is registered, while
 * Instance(world) creates an object when none is. Place() supplies the other starting point, a
 * component already in the scene. Nothing may be registered when a check begins.
 */
#include "services/singleton.h"

#include <gtest/gtest.h>

#include "tests/services/service_fixture.h"

namespace ws {
namespace {

struct WarnedService : SGTMB<WarnedService> {};
struct QuietService : SingletonComponent<QuietService> {};

template <class T>
struct SceneSingletonTest : ServiceFixture {
    static constexpr bool kWarns = std::is_base_of_v<SGTMB<T>, T>;

    // An object carrying a T, as a scene would hold one; `keep` is its dontDestroyOnLoad.
    T& Place(const std::string& name, bool keep = true) {
        // Filled in by the callback, so Instantiate has to run it before returning.
        T* made = nullptr;
        world.Instantiate([&](World& w, Transform*) -> GameObject& {
            GameObject& go = w.CreateGameObject(name);
            made = &go.AddComponent<T>();
            made->dontDestroyOnLoad = keep;
            return go;
        });
        return *made;
    }
};
using Kinds = ::testing::Types<WarnedService, QuietService>;
TYPED_TEST_SUITE(SceneSingletonTest, Kinds);

TYPED_TEST(SceneSingletonTest, InstanceMakesOneNamedAfterTheType) {
    using T = TypeParam;
    LogCapture log;
    EXPECT_EQ(T::instance(), nullptr);
    T& made = T::Instance(this->world);
    EXPECT_EQ(&T::Instance(this->world), &made) << "made once";
    EXPECT_EQ(made.gameObject().name(), singleton_detail::TypeName(typeid(T)));
    EXPECT_TRUE(T::IsInstanceExisting());
    std::string warning = "Create new instance of " + made.gameObject().name();
    // Instance() ran twice above, so a count of 1 also shows that the second call created nothing.
    EXPECT_EQ(log.CountStartingWith(warning), this->kWarns ? 1 : 0);
}

TYPED_TEST(SceneSingletonTest, InstanceTakesTheOneTheSceneHolds) {
    using T = TypeParam;
    LogCapture log;
    T& placed = this->Place("from the scene");
    EXPECT_EQ(&T::Instance(this->world), &placed);
    EXPECT_EQ(log.CountStartingWith("Create new instance of "), 0);
}

TYPED_TEST(SceneSingletonTest, ADuplicateGoesAndLeavesTheLiveOneRegistered) {
    using T = TypeParam;
    T& live = T::Instance(this->world);
    T& duplicate = this->Place("duplicate");
    // The destroyed mark is read before the frame runs, while the object can still be referred to;
    // the lookup by name afterwards checks that it left the world.
    GameObject& duplicateObject = duplicate.gameObject();
    EXPECT_TRUE(duplicateObject.destroyed()) << "the newcomer destroys its own object";
    this->Frame();
    EXPECT_EQ(this->world.Find("duplicate"), nullptr);
    EXPECT_EQ(T::instance(), &live);
    EXPECT_TRUE(T::IsInstanceExisting()) << "a dead duplicate never makes the service look missing";
}

TYPED_TEST(SceneSingletonTest, OnlyAKeptInstanceSurvivesASceneLoad) {
    using T = TypeParam;
    // The scene builds nothing, so an instance registered after the load was carried over from
    // before it.
    this->world.RegisterScene("menu", [](World&) {});
    T& kept = T::Instance(this->world);
    this->world.LoadScene("menu");
    this->Frame();
    EXPECT_EQ(T::instance(), &kept);
    EXPECT_FALSE(kept.gameObject().destroyed());

    // Emptying the slot first matters: the local one placed next would otherwise count as a
    // duplicate and destroy itself.
    this->world.DestroyImmediate(kept.gameObject());
    EXPECT_EQ(T::instance(), nullptr);
    EXPECT_FALSE(T::IsInstanceExisting());
    T& local = this->Place("scene only", false);
    EXPECT_EQ(T::instance(), &local);
    this->world.LoadScene("menu");
    this->Frame();
    EXPECT_EQ(T::instance(), nullptr) << "it went with its scene";
    EXPECT_FALSE(T::IsInstanceExisting());
    EXPECT_NE(&T::Instance(this->world), nullptr) << "and the next use makes a new one";
}

}  // namespace
}  // namespace ws

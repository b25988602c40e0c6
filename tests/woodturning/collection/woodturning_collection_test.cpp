/*
 * Drives the collection screen as a player would: pieces are put straight into the profile, the
 * screen is opened, paged, retried or exported, and its public state is read back. Time moves only
 * when Run advances the manual clock, so a test can stop in the middle of a turntable move. The
 * accuracy calculation is replaced by a fixed answer, which leaves these tests to check the screen
 * and not the scoring.
 */
#include "woodturning/collection/woodturning_collection.h"

#include "core/level/collection_loader.h"
#include "engine/storage/file_io.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/remote_config_manager.h"
#include "tests/woodturning/collection/collection_fixture.h"

namespace ws {
namespace {

struct CollectionTest : CollectionFixture {
    WoodturningCollection* collection = nullptr;
    std::shared_ptr<const PatternCollection> patterns;
    std::vector<std::string> accuracyAsked;

    void SetUp() override {
        CollectionFixture::SetUp();
        // The base class's skip returns only from its own SetUp, so without this check the code
        // below would go on without a window.
        if (IsSkipped()) return;
        patterns = std::make_shared<PatternCollection>(
            LoadPatternCollection(std::string(WOODSHOP_ASSETS_DIR) + "/patterns/common.json"));
        // The tests keep pieces for patterns 0, 1 and 2.
        ASSERT_GE(patterns->GetCount(), 3);
        WoodturningCollectionSetup setup;
        setup.patternCollectionCommon = patterns;
        setup.logSize = {10, 4, 24};
        setup.centerPosition = {0, 1, 0};
        collection = &MakeWoodturningCollection(world, nullptr, setup);
        collection->calculateAccuracy = [this](const std::vector<Vector2>& outline,
                                               const PatternConstructor& p) {
            accuracyAsked.push_back(p.name);
            // An outline of three or more points scores 72.5, chosen to lie exactly halfway
            // between two whole percents.
            return outline.size() > 2 ? 72.5f : 0.0f;
        };
        RemoteConfigManager::Values().levelShowInterOnClosePopup.Value = 100;  // no interstitial on close
    }

    std::string PatternName(int i) const { return patterns->GetPatternPrefabAtIndex(i)->name; }
    // Writes the record directly, without the serializer, so the piece has an outline and a skin
    // but no picture file. Keeping an id a second time overwrites its record and adds none.
    void Keep(const std::string& id, float bulge = 0) {
        WoodturningProductData& record = UserData::current->GetWoodturningProductData(id);
        record.skinId = "pine";
        record.edges = VaseEdge(bulge);
    }
    // Plays about 60 frames per second of game time. The clock advances before each tick, so the
    // first frame already sees time passed.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.Advance(1.0 / 60);
            world.Tick();
        }
    }
    // Empty when no piece is on show, which lets the paging checks compare ids without a null
    // test.
    std::string ShownId() const {
        return collection->CurrentProduct() ? collection->CurrentProduct()->id : "";
    }
};

// The profile is replaced for every case while the screen object stays the same, so each Show has
// to rebuild its list from the current records.
TEST_F(CollectionTest, ShowsOnlyWhatItCanAndPagesOnlyWithTwo) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;  // "?" a target that doesn't exist, "short" an edge of one point
        int shown;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {"0"}, 1},
        {"one and an unknown target", {"0", "?"}, 1},
        {"one and a short edge", {"0", "short"}, 1},
        {"two", {"0", "1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::current = std::make_unique<UserData>();
        for (const std::string& id : c.ids) {
            if (id == "?") {
                Keep("no_such_target");
            } else if (id == "short") {
                Keep(PatternName(2));
                // Fetches the record just kept and cuts its outline to one point. Pattern 2 is
                // used by no other piece in these cases, so a valid piece isn't overwritten.
                UserData::current->GetWoodturningProductData(PatternName(2)).edges = {{0, 1}};
            } else {
                Keep(PatternName(std::stoi(id)));
            }
        }
        collection->Show();
        EXPECT_EQ(collection->shownCount(), c.shown);
        EXPECT_EQ(collection->emptyUI->activeSelf(), c.shown == 0);
        EXPECT_EQ(collection->nonEmptyUI->activeSelf(), c.shown > 0);
        EXPECT_EQ(collection->woodTransform->gameObject().activeSelf(), c.shown > 0);
        if (c.shown > 0) {
            EXPECT_EQ(collection->buttonNext->gameObject().activeSelf(), c.shown >= 2);
            EXPECT_EQ(collection->buttonPrevious->gameObject().activeSelf(), c.shown >= 2);
            EXPECT_EQ(collection->textAccuracy->text, "72%") << "72.5 rounds half to even";
        }
        // With one piece or none, paging must leave the id as it was; with two it must change. The
        // second of game time lets the move finish before the screen is hidden.
        const std::string before = ShownId();
        collection->NextProduct();
        Run(1);
        EXPECT_EQ(ShownId() != before, c.shown >= 2);
        collection->Hide();
    }
}

TEST_F(CollectionTest, PagingWrapsBothWaysAndIgnoresTapsMidTransition) {
    // Bulges of 0, 0.1 and 0.2 give each piece its own outline. 0.1f * 2 equals 0.2f exactly, so
    // the outline can be compared with VaseEdge(0.2f) for equality below.
    for (int i = 0; i < 3; ++i) Keep(PatternName(i), 0.1f * i);
    collection->Show();
    ASSERT_EQ(ShownId(), PatternName(0));
    WoodShapeController* first = collection->woodShapeController;

    collection->PrevProduct();
    EXPECT_EQ(ShownId(), PatternName(2)) << "back from the first wraps to the last";
    EXPECT_NE(collection->woodShapeController, first) << "the other lathe object takes the new piece";
    EXPECT_EQ(collection->woodShapeController->Edge(), VaseEdge(0.2f));
    // Stops partway: the new piece is already current, but its move is still running.
    Run(0.4);
    collection->PrevProduct();
    collection->NextProduct();
    EXPECT_EQ(ShownId(), PatternName(2)) << "taps while the turntable moves are ignored";
    EXPECT_FALSE(collection->transitionDone);
    // Also shows that the taps didn't restart the move. It was unfinished after 0.4 s, so one
    // begun again at that point couldn't be done 0.35 s later.
    Run(0.35);
    EXPECT_TRUE(collection->transitionDone);
    EXPECT_NEAR(glm::distance(collection->woodTransform->localPosition(), collection->centerPosition), 0,
                1e-4f);

    // Each tap is followed by 0.8 s, longer than the 0.75 s that was enough above, so the next one
    // isn't ignored.
    collection->NextProduct();
    Run(0.8);
    EXPECT_EQ(ShownId(), PatternName(0)) << "forward from the last wraps to the first";
    collection->NextProduct();
    Run(0.8);
    EXPECT_EQ(ShownId(), PatternName(1));
}

// Pieces travel on a circle of radius 12 whose centre lies 12 behind the resting place along z, so
// angle 0 is the resting place itself. Direction -1 runs from -80 degrees to 0 and direction 1
// from 0 to 80. A lerp of 2 is held at 1 and still gives 80 degrees, which for c = (1, 2, 3) is
// about x = 12.82, z = 12.92.
TEST_F(CollectionTest, TurntablePositions) {
    const Vector3 c(1, 2, 3);
    struct Case {
        float direction, lerp;
        float degrees;
    };
    for (Case k : {Case{-1, 0, -80}, Case{-1, 1, 0}, Case{1, 0, 0}, Case{1, 1, 80}, Case{1, 2, 80},
                   Case{-1, 0.5f, -40}}) {
        SCOPED_TRACE(k.degrees);
        const Vector3 p = WoodturningCollection::CalculateRadiusPosition(c, k.direction, k.lerp);
        const float a = k.degrees * kDeg2Rad;
        EXPECT_NEAR(p.x, c.x + 12 * std::sin(a), 1e-4f);
        EXPECT_NEAR(p.y, c.y, 1e-5f);
        EXPECT_NEAR(p.z, c.z + 12 - 12 * std::cos(a), 1e-4f);
    }
}

TEST_F(CollectionTest, IndexIsKeptAcrossOpeningsButClampedToWhatIsLeft) {
    for (int i = 0; i < 3; ++i) Keep(PatternName(i));
    collection->Show();
    // One step back from index 0 wraps to index 2, the last of the three.
    collection->PrevProduct();
    Run(1);
    collection->Hide();
    collection->Show();
    EXPECT_EQ(ShownId(), PatternName(2));
    collection->Hide();
    // Drops the piece that was on show. The remembered index 2 is now past the end of two pieces,
    // so the next Show must fall back to 1.
    UserData::current->woodturningProductDatas.pop_back();  // a profile with fewer pieces
    collection->Show();
    EXPECT_EQ(collection->currentIndex, 1);
    EXPECT_EQ(ShownId(), PatternName(1));
}

TEST_F(CollectionTest, RetryPlaysTheCurrentTargetAndNeverNone) {
    std::vector<std::string> repaired;
    // Stands in for the level: it notes the target and calls `done` at once, as if the level were
    // already under way. A null target fails the assertion and returns before `done`.
    collection->OnRepairProduct = [&](std::shared_ptr<const PatternConstructor> p,
                                      std::function<void()> done) {
        ASSERT_TRUE(p);
        repaired.push_back(p->name);
        done();
    };
    collection->Show();  // nothing kept
    collection->Retry();
    // Three seconds leave room for a delayed callback, so an empty list means that none came.
    Run(3);
    EXPECT_TRUE(repaired.empty());
    collection->Hide();

    Keep(PatternName(1));
    collection->Show();
    collection->Retry();
    Run(3);
    EXPECT_EQ(repaired, std::vector<std::string>{PatternName(1)});
    EXPECT_FALSE(collection->screenObjects.front()->activeSelf()) << "closed once the level is under way";
}

TEST_F(CollectionTest, ExportWritesTheCurrentPieceIntoItsFolder) {
    Keep(PatternName(0));
    // Set before the first export, so that nothing is written outside the test's folder. The test
    // doesn't create the subfolder itself.
    collection->exportFolder = folder / "exports";
    EXPECT_FALSE(collection->ExportCurrent()) << "nothing on show yet";
    collection->Show();
    ASSERT_TRUE(collection->ExportCurrent());
    const std::string base = folder / ("exports/woodturning_" + PatternName(0));
    for (const char* ext : {".obj", ".mtl", ".png", ".stl"}) EXPECT_TRUE(FileExists(base + ext)) << ext;
}

}  // namespace
}  // namespace ws

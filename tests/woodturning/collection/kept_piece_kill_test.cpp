// A game killed while a kept piece's picture is still on its way to disk (the phone's OS may end it
// at any moment): the next start finds the piece in the collection, its picture whole or absent
// (bare wood), never torn, and no temporary file left over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "core/profile/user_data.h"
#include "engine/context.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

constexpr int kSize = WoodturningSerializer::kPaintSize;

Image Painting() {
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = image.Row(y) + 4 * x;
            p[0] = static_cast<uint8_t>(x * 3);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>((x + y) % 5 ? 255 : 0);
        }
    return image;
}

std::vector<Vector2> Edge() {
    std::vector<Vector2> edge;
    for (int i = 0; i <= 40; ++i) edge.push_back({-5 + i / 4.0f, 2.0f + std::sin(i * 0.2f)});
    return edge;
}

// The child: a game that keeps a piece, saves its profile as a level's clear does, and is killed
// `afterMicroseconds` later, whatever its picture's writer is doing.
[[noreturn]] void KeepAndDie(const std::string& folder, int afterMicroseconds) {
    {
        Context context;
        DataFolder::OpenShared(folder);
        Preferences::OpenShared(folder);
        UserData::Load(false);
        ManualClock clock;
        World world(&clock);
        GameObject& go = world.CreateGameObject("Log");
        auto& log = go.AddComponent<WoodShapeController>();
        log.Configure(10, 4, 32);
        log.skinName = "Pine";
        go.AddComponent<MeshRenderer>().propertyBlock.SetTexture("_PaintTex",
                                                                 Texture2D::FromImage(Painting()));
        log.SetEdge(Edge());
        if (!WoodturningSerializer::Save(log, "vase") || !UserData::Save()) _exit(1);
        if (afterMicroseconds > 0) usleep(static_cast<useconds_t>(afterMicroseconds));
        kill(getpid(), SIGKILL);
    }
    _exit(2);
}

TEST(KeptPieceKillTest, TheNextStartFindsThePieceWithItsPictureWholeOrAbsent) {
    const Image painted = Painting();
    const Image bare(kSize, kSize, Colors::Clear);
    int whole = 0;
    for (int afterMicroseconds : {0, 300, 1000, 3000, 10000, 200000}) {
        SCOPED_TRACE("killed " + std::to_string(afterMicroseconds) + " us after keeping");
        TempFolder folder;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) KeepAndDie(folder.path, afterMicroseconds);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed: " << status;

        // The next start, as the game makes it: the lock clears what killed saves left.
        std::unique_ptr<FolderLock> lock = FolderLock::Acquire(folder.path);
        ASSERT_TRUE(lock);
        lock->RemoveLeftoverTemporaries();
        DataFolder::OpenShared(folder.path);
        Preferences::OpenShared(folder.path);
        UserData::Unload();
        ASSERT_TRUE(UserData::Load(true));
        ASSERT_EQ(UserData::current->woodturningProductDatas.size(), 1u) << "the piece was lost";
        EXPECT_EQ(UserData::current->woodturningProductDatas[0].edges, Edge());
        const Image shown = WoodturningSerializer::LoadPaintImage("vase");
        const bool isWhole = shown.pixels == painted.pixels;
        EXPECT_TRUE(isWhole || shown.pixels == bare.pixels) << "a torn or foreign picture";
        whole += isWhole;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            EXPECT_FALSE(TemporaryFileWriter(entry.path().filename().string())) << entry.path();
        UserData::Unload();
        Preferences::CloseShared();
        DataFolder::OpenShared(std::string());
    }
    EXPECT_GT(whole, 0) << "the picture never reached the disk, even given a fifth of a second";
}

}  // namespace
}  // namespace ws

/*
 * Gives each test a world it can't share with its neighbours. SetUp points the process-wide data
 * folder and profile at this test's own before handing the catalogue to the world, and TearDown
 * resets those two because they outlive the fixture. The helpers form a round trip: Noise makes
 * pixels, PaintTarget puts them on the GPU, MakeLog wears them, and ShownPaint reads back what a
 * renderer was given to show.
 */
#pragma once
// A hidden GL context, the shipped catalogue, a fresh profile and a data folder of the test's own,
// with helpers to make a painted lathe object and paint pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/platform/gl_window.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

struct CollectionFixture : ::testing::Test {
    static constexpr int kSize = WoodturningSerializer::kPaintSize;
    // Members are destroyed in reverse order, so the world goes before the clock it points at and
    // before the window that owns the GL context.
    std::unique_ptr<GLWindow> window;
    ManualClock clock;
    World world{&clock};
    TempFolder folder;

    void SetUp() override {
        window = GLWindow::CreateForTests(64, 64);
        if (!window) GTEST_SKIP() << "no GL context here";
        DataFolder::OpenShared(folder.path);
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        // Loaded by the first test to get here, then shared by the later ones in this process.
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
    }
    void TearDown() override {
        UserData::Unload();
        // Back to the folder-less stand-in: later tests must not write into a removed folder.
        DataFolder::OpenShared(std::string());
    }

    const ItemDataCollection& catalogue() { return ItemDataCollection::Instance(world); }

    // A turned log whose material shows `paint` as "_PaintTex", turned from `skin`.
    WoodShapeController& MakeLog(const std::string& name, std::shared_ptr<Texture> paint = nullptr,
                                 const std::string& skin = "Pine") {
        GameObject& go = world.CreateGameObject(name);
        auto& shape = go.AddComponent<WoodShapeController>();
        shape.Configure(10, 4, 32);
        shape.skinName = skin;
        go.AddComponent<MeshFilter>();
        auto material = std::make_shared<Material>("turned_wood");
        // The paint goes on a material made for this log alone, not into the renderer's property
        // block, so ShownPaint doesn't report it.
        material->SetTexture("_PaintTex", paint ? paint : Graphics::clearTexture());
        go.AddComponent<MeshRenderer>(material);
        go.AddComponent<TurningMeshBuilder>().Initiate();
        shape.InitOrResetState();
        return shape;
    }

    // Every texel its own colour and alpha, `seed` telling two paintings apart.
    static Image Noise(int seed, int size = kSize) {
        Image image(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint8_t* p = image.Row(y) + 4 * x;
                p[0] = static_cast<uint8_t>(x * 7 + seed);
                p[1] = static_cast<uint8_t>(y * 13 + seed);
                p[2] = static_cast<uint8_t>((x ^ y) + seed);
                // A third of the texels are fully transparent yet keep their colour, so a path
                // that drops colour under zero alpha is caught. With seed 3, texel (2, 1) gets
                // alpha 0 since 2 + 1 + 3 divides by 3, while (1, 1) gets 90 + 1 = 91.
                p[3] = static_cast<uint8_t>((x + y + seed) % 3 == 0 ? 0 : 90 + (x * y) % 160);
            }
        return image;
    }

    static std::shared_ptr<RenderTexture> PaintTarget(const Image& image) {
        auto rt = RenderTexture::Create(image.width, image.height);
        auto texture = Texture2D::FromImage(image);
        // Target and image have the same size, so point sampling copies texel to texel with no
        // blending of neighbours.
        texture->filterMode = FilterMode::Point;
        Graphics::Blit(texture, rt);
        return rt;
    }

    // Null when the property block's slot holds nothing or a texture that isn't a Texture2D, such
    // as a render target.
    static std::shared_ptr<Texture2D> ShownPaint(WoodShapeController& shape) {
        auto* renderer = shape.GetComponent<MeshRenderer>();
        return std::dynamic_pointer_cast<Texture2D>(renderer->propertyBlock.GetTexture("_PaintTex"));
    }

    // 41 points from x = -5 to 5, 0.25 apart, spanning the length 10 that MakeLog configures. The
    // radius stays within 0.8 to 3.2, and `bulge` shifts every point equally, which makes outlines
    // easy to tell apart.
    static std::vector<Vector2> VaseEdge(float bulge = 0) {
        std::vector<Vector2> edge;
        for (int i = 0; i <= 40; ++i) {
            const float x = -5 + 10 * i / 40.0f;
            edge.push_back({x, 2.0f + 1.2f * std::sin(x * 0.6f) + bulge});
        }
        return edge;
    }
};

}  // namespace ws

/*
 * Turns a chisel's catalogue record into an id and a build function that can be run later, once
 * for each chisel wanted. The function captures the outlines and colours by value, then uses the
 * same outlines three times: for the trigger colliders, for the blade's mesh and to find where the
 * handle begins. Everything it creates hangs under one root object, which it returns.
 */
#include "woodturning/level/chisel_template.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/catalogue/item_data.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "geometry/mesh/mesh_utility.h"
#include "woodturning/chisel/chisel.h"

namespace ws {

namespace {

constexpr float kHandleLength = 3.2f;
constexpr float kHandleWidth = 0.62f;
constexpr float kBladeThickness = 0.08f;

}  // namespace

ChiselTemplate MakeChiselTemplate(const ItemDataChisel& item) {
    ChiselTemplate out;
    out.id = item.chiselId;
    // The template keeps its own copy: the catalogue may go before the last chisel is made.
    const std::string id = item.chiselId;
    const auto pieces = item.pieces;
    const Color body = item.bodyColor, metal = item.metalColor;
    out.build = [id, pieces, body, metal](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("Chisel " + id, parent);
        auto& chisel = go.AddComponent<Chisel>();
        chisel.id = id;
        auto& rb = go.AddComponent<Rigidbody2D>();
        rb.SetBodyType(RigidbodyType2D::Kinematic);

        // Lowest y over all the pieces' points, starting from the largest float so that the first
        // point replaces it.
        float bottom = std::numeric_limits<float>::max();
        for (size_t i = 0; i < pieces.size(); ++i) {
            GameObject& piece = world.CreateGameObject("Piece " + std::to_string(i), &go.transform());
            auto& collider = piece.AddComponent<PolygonCollider2D>();
            collider.isTrigger = true;
            collider.SetPoints(pieces[i]);
            // The chisel reaches its colliders through this list, which keeps the order of the
            // pieces.
            chisel.polygonCollider2DSet.push_back(&collider);
            for (const Vector2& p : pieces[i]) bottom = std::min(bottom, p.y);
        }
        // With no points to lower it, bottom would still be the largest float and send the handle
        // far out of view.
        if (pieces.empty()) bottom = 0;

        // The steel: the cutting shape itself, so what the player sees is what cuts.
        GameObject& blade = world.CreateGameObject("Blade", &go.transform());
        // Negative z is towards the lathe camera, so the blade sits slightly in front of the
        // chisel's own plane.
        blade.transform().SetLocalPosition({0, 0, -kBladeThickness});
        blade.AddComponent<MeshFilter>(MeshUtility::CreateMeshSurfaceFromVertices(pieces, {1, 1}));
        blade.AddComponent<MeshRenderer>(MakeColorMaterial(metal));

        GameObject& handle = world.CreateGameObject("Handle", &go.transform());
        // Half a handle length below the lowest cutting point: with bottom at -0.5 the handle is
        // placed at y = -2.1.
        handle.transform().SetLocalPosition({0, bottom - kHandleLength / 2, 0});
        handle.AddComponent<MeshFilter>(
            std::make_shared<Mesh>(Primitives::Box({kHandleWidth, kHandleLength, kHandleWidth})));
        handle.AddComponent<MeshRenderer>(MakeColorMaterial(body));
        return go;
    };
    return out;
}

}  // namespace ws

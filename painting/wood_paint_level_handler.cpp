/*
 * Builds a wood-painting level and runs it as two steps, the colouring and then the finished card.
 * The template makes the object tree and fills in the pointers that the steps and the handler
 * need; Start relies on them when it registers the steps, gives the colouring its board and begins
 * the first. The card's next button leads back into the handler's NextLevel, while the way home
 * goes straight to the callback from the setup.
 */
#include "painting/wood_paint_level_handler.h"

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "painting/area_outlines.h"
#include "painting/color_paint_ui_view.h"
#include "painting/color_polygon.h"
#include "painting/wood_paint_coloring_step.h"
#include "painting/wood_paint_evaluate_step.h"

namespace ws {

namespace {

// The areas float this far over the board, and the ink over the areas, so neither fights the
// surface below for depth.
constexpr float kAreaLift = 0.02f;
constexpr float kOutlineLift = 0.01f;
constexpr float kOutlineWidth = 0.07f;
// The colouring step adds an area's place in its list, so the first area is drawn at 10 and the
// third at 12. The ink, at 110, stays over as many as a hundred areas.
constexpr int kAreaSortingOrder = 10;
const Color kInk{0.25f, 0.16f, 0.09f, 0.9f};

// A brush: a wooden handle along its up axis with the paint-soaked tip at its origin.
GameObject& MakeBrush(World& world, Transform* parent, std::shared_ptr<Material>& tipMaterial) {
    GameObject& brush = world.CreateGameObject("colorPainter", parent);
    auto handleMaterial = std::make_shared<Material>("lit");
    handleMaterial->SetColor(Color(0.72f, 0.50f, 0.30f, 1));
    GameObject& handle = world.CreateGameObject("Handle", &brush.transform());
    handle.transform().SetLocalPosition({0, 2.4f, 0});
    handle.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Cylinder(0.16f, 3.6f, 16)));
    handle.AddComponent<MeshRenderer>(handleMaterial);
    auto ferruleMaterial = std::make_shared<Material>("lit");
    ferruleMaterial->SetColor(Color(0.78f, 0.78f, 0.80f, 1));
    GameObject& ferrule = world.CreateGameObject("Ferrule", &brush.transform());
    ferrule.transform().SetLocalPosition({0, 0.75f, 0});
    ferrule.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Cylinder(0.2f, 0.5f, 16)));
    ferrule.AddComponent<MeshRenderer>(ferruleMaterial);
    // Handed out through the reference so that the colouring step can recolour the tip. It starts
    // with the same first colour as the dots' material, so brush and paint agree before a colour
    // is picked.
    tipMaterial = std::make_shared<Material>("lit");
    tipMaterial->SetColor(DefaultPaintColors().front());
    GameObject& tip = world.CreateGameObject("Tip", &brush.transform());
    tip.transform().SetLocalPosition({0, 0.3f, 0});
    tip.transform().SetLocalScale({1, 1.6f, 1});
    tip.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Sphere(0.24f, 16, 10)));
    tip.AddComponent<MeshRenderer>(tipMaterial);
    brush.SetActive(false);
    return brush;
}

}  // namespace

void WoodPaintLevelHandler::Initiate() {
    SetSteps({{stepColorPaint, "stepColorPaint"}, {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) stepEvaluate->OnNextlevel = [this] { NextLevel(0); };
    InitializeSteps();
}

void WoodPaintLevelHandler::StartLevel() {
    if (!levelProperty) ReportMissingLevelData("levelProperty");
    // Has to come before StartSteps, since the colouring step builds its areas from the level
    // while it starts.
    if (stepColorPaint) stepColorPaint->level = levelProperty;
    StartSteps();
    BeginFirstStep();
}

void WoodPaintLevelHandler::ClearLevel() {
    ClearSteps();
}

void WoodPaintLevelHandler::Release() {
    ReleaseSteps();
}

void WoodPaintLevelHandler::Start() {
    Initiate();
    StartLevel();
}

void WoodPaintLevelHandler::OnDestroy() {
    // Gives the bridge texture back to the pool when the board's object goes away.
    ClearLevel();
}

void WoodPaintLevelHandler::OnStepBegin(StepBase& step) {
    // By now the colouring step has put the brush away and taken the highlight off the areas, so
    // the listener finds the plain painting.
    if (&step == stepEvaluate && OnEvaluate) OnEvaluate();
}

Template MakeWoodPaintLevelHandlerTemplate(WoodPaintSetup setup) {
    // The setup is copied into the template, so it can be used after the caller's own is gone; the
    // boards made from it share one level.
    return [setup](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodPaintLevelHandler", parent);
        auto& handler = go.AddComponent<WoodPaintLevelHandler>();
        handler.levelProperty = setup.level;
        Transform* root = &go.transform();

        // The step's plane is the board's face: its x and y run along the world's x and z.
        GameObject& colorGo = world.CreateGameObject("stepColorPaint", root);
        colorGo.transform().SetLocalPosition({0, kAreaLift, 0});
        colorGo.transform().SetLocalEulerAngles({90, 0, 0});
        auto& coloring = colorGo.AddComponent<WoodPaintColoringStep>();
        coloring.camera = setup.camera;
        coloring.colorPaintView = &MakeColorPaintUIView(world, root, 15);
        coloring.drawScreenSpaceMaterial = std::make_shared<Material>("paint_dot");
        coloring.drawScreenSpaceMaterial->SetColor(DefaultPaintColors().front());
        auto areaMaterial = std::make_shared<Material>("paint_area");
        // Keeps the shared material alive for as long as the step may make areas, but holds the
        // world by reference, so the world must outlast it.
        coloring.colorPolygonSample = [&world, areaMaterial](Transform* under) -> GameObject& {
            GameObject& area = world.CreateGameObject("Area", under);
            area.AddComponent<MeshFilter>();
            area.AddComponent<MeshRenderer>(areaMaterial);
            area.AddComponent<ColorPolygon>().sortingOrder = kAreaSortingOrder;
            return area;
        };
        // There is a filter but no renderer here: the growing dots reach the screen through the
        // area's texture, not as a mesh of their own.
        coloring.dynamicMeshFilter = &world.CreateGameObject("Live Dots", &colorGo.transform()).AddComponent<MeshFilter>();
        // The brush hangs under the root and not under the turned step, because its positions are
        // along the world's axes.
        coloring.colorPainter = &MakeBrush(world, root, coloring.colorPainterTipMaterial);
        // Up and towards the player: the brush leans back at the hand that holds it.
        GameObject& lookAt = world.CreateGameObject("colorPainterLookAtPoint", root);
        lookAt.transform().SetLocalPosition({2, 14, -9});
        coloring.colorPainterLookAtPoint = &lookAt.transform();
        handler.stepColorPaint = &coloring;

        if (setup.level) {
            GameObject& ink = world.CreateGameObject("Outlines", &colorGo.transform());
            // After the turn of 90 degrees the step's z points down into the board, so a negative
            // z raises the ink: 0.02 + 0.01 = 0.03 over the root.
            ink.transform().SetLocalPosition({0, 0, -kOutlineLift});
            auto mesh = std::make_shared<Mesh>();
            BuildAreaOutlines(*setup.level, kOutlineWidth, *mesh);
            ink.AddComponent<MeshFilter>(mesh);
            auto inkMaterial = std::make_shared<Material>("paint_outline");
            inkMaterial->SetColor(kInk);
            ink.AddComponent<MeshRenderer>(inkMaterial).sortingOrder = kAreaSortingOrder + 100;
        }

        WoodPaintEvaluateStep& evaluate = MakeWoodPaintEvaluateStep(world, root, 16);
        evaluate.OnHome = setup.onHome;
        handler.stepEvaluate = &evaluate;
        return go;
    };
}

}  // namespace ws

#pragma once
// The collection screen: the kept lathe pieces one at a time on a turntable, each with its
// accuracy worked out afresh, paging between them, turning the current piece's target again, going
// on to the offers and taking the piece home as files. Two lathe objects take turns: the one on
// show and the one swinging out, so paging never makes or destroys a mesh.
//
// A kept record is shown only when its id is a safe file name, a target of that id exists and its
// edge has at least 2 points; the rest are left in the profile as they are.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level/pattern_collection.h"
#include "engine/component.h"
#include "engine/context.h"
#include "engine/event.h"
#include "engine/math/math.h"
#include "woodturning/collection/piece_export.h"

namespace ws {

class Button;
class GameObject;
class Text;
class Transform;
class WoodShapeController;
struct WoodturningProductData;

struct CollectionCounters {
    int enterCollectionCount = 0;
};

class WoodturningCollection : public Component {
public:
    static constexpr float kTransitionSeconds = 0.7f;
    static constexpr float kSpinDegreesPerSecond = 30;
    // Openings reported to analytics per run.
    static constexpr int kEnterCollectionReports = 20;
    static constexpr const char* kEnterCollectionEvent = "enter_collection";

    WoodShapeController* woodShapeController = nullptr;  // the piece on show
    std::shared_ptr<const PatternCollection> patternCollectionCommon;
    std::shared_ptr<const PatternCollection> patternCollectionSpecial;
    Text* textAccuracy = nullptr;
    Button* buttonNext = nullptr;
    Button* buttonPrevious = nullptr;
    GameObject* nonEmptyUI = nullptr;
    GameObject* emptyUI = nullptr;
    // The screen's own objects, switched on by Show and off by Hide: its canvas and its turntable.
    std::vector<GameObject*> screenObjects;
    // Each piece's holder on the turntable; the lathe object sits at its origin, because the mesh
    // reads the lathe object's own position as the lathe axis.
    Transform* woodTransform = nullptr;
    Transform* woodTransformSecond = nullptr;
    int currentIndex = 0;

    Event<> OnShown;
    Event<> OnHidden;
    // Plays `pattern` again; the action closes this screen once the level is under way.
    std::function<void(std::shared_ptr<const PatternConstructor> pattern, std::function<void()> done)>
        OnRepairProduct;
    std::function<void()> OnShowOffers;
    // Scores an outline (the lathe object's collider points) against a target, in percent.
    std::function<float(const std::vector<Vector2>& edge, const PatternConstructor& pattern)>
        calculateAccuracy;

    std::shared_ptr<const PatternConstructor> currentPattern;
    WoodShapeController* woodShapeControllerSecond = nullptr;
    Vector3 centerPosition{0};
    bool transitionDone = true;
    // Where the export button writes, and the blank the pieces were turned from.
    std::string exportFolder;
    PieceExportSize exportSize;

    // Visits reported this run.
    static constexpr ContextValue<CollectionCounters, &CollectionCounters::enterCollectionCount>
        enterCollectionCount{};

    void Show();
    void Hide();
    void NextProduct();
    void PrevProduct();
    // Puts shown piece `index` on `controller` and its accuracy on the label; false (nothing
    // loaded) when the record can't be shown.
    bool LoadIndex(int index, WoodShapeController& controller);
    void Retry();
    void Play();
    // Writes the current piece as OBJ + MTL + PNG and STL into exportFolder; false if it failed.
    bool ExportCurrent();

    // On a circle of radius 12 whose centre lies 12 behind `p`: angle 0 is `p`, -80 degrees to one
    // side (direction < 0 at lerp 0), +80 to the other.
    static Vector3 CalculateRadiusPosition(Vector3 p, float direction, float lerp);

    // Kept pieces the screen can show, as of the last Show.
    int shownCount() const { return static_cast<int>(shown_.size()); }
    // The record on show, or null.
    WoodturningProductData* CurrentProduct() const;

protected:
    void Update() override;

private:
    void SetScreenActive(bool active);
    void Page(int step);
    // The shown records' target, or null.
    std::shared_ptr<const PatternConstructor> FindPattern(const std::string& id) const;

    std::vector<WoodturningProductData*> shown_;
    float transitionT_ = 0;
    bool closing_ = false;
};

// What the screen needs from its scene.
struct WoodturningCollectionSetup {
    std::shared_ptr<const PatternCollection> patternCollectionCommon;
    std::shared_ptr<const PatternCollection> patternCollectionSpecial;
    PieceExportSize logSize;               // the blank log, as the lathe scene has it
    Vector3 centerPosition{0, 0, 0};       // where the piece on show turns, in the turntable's parent
    Transform* turntableParent = nullptr;  // null: under `parent`
    int sortingOrder = 30;
    // Empty: "exports" in the data folder.
    std::string exportFolder;
};

// The screen and its turntable, hidden until Show.
WoodturningCollection& MakeWoodturningCollection(World& world, Transform* parent,
                                                 const WoodturningCollectionSetup& setup);

}  // namespace ws

#pragma once
// The turned log on the lathe: the component around its WoodProfile. It keeps the profile's
// collider in step, sends the pieces a cut throws off flying, and tells the log's listeners when
// the shape changed; the geometry itself lives in the profile.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/math.h"
#include "woodturning/profile/wood_profile.h"

namespace ws {

class ChainCollider2D;
class Texture;

class WoodShapeController : public Component {
public:
    // The collider that follows the profile, closed down to the axis at both ends; may be absent.
    // Its object is switched off while the log is clear, so it sits on a child of the log.
    ChainCollider2D* edgeCollider2D = nullptr;
    // The collider outline last built from the edge (edge points mirrored back, plus the two axis
    // points), exact: the evaluation scores it. The physics chain gets a thinned copy.
    std::vector<Vector2> colliderPoints;
    // Closest spacing of the physics chain's points. Box2D's cost grows steeply with the number
    // of chain edges packed together, and the corner curves of the edge put four points within
    // 0.05; thinned to this the chain stays within about 0.01 of the edge, twice Box2D's slop.
    static constexpr float kColliderSpacing = 0.05f;

    // After the edge changed: raised by a reset, a restore, a written or re-derived edge, and by
    // HandOver for a cut; never from inside a cut.
    Event<> ShapeUpdateEvent;
    // After a cut left no usable wood, from HandOver; raised after ShapeUpdateEvent.
    Event<> ClearEvent;

    // Name of the log skin shown on this log (the material's name); GetSkinId lowers it.
    std::string skinName;

    // The blank log: its length along the axis, its radius, and the ring count of the turned mesh.
    // Template values, set before InitOrResetState.
    void Configure(float width, float height, int circumferenceSegmentCount);
    float Width() const { return width_; }
    float Height() const { return height_; }
    int CircumferenceSegmentCount() const { return circumferenceSegmentCount_; }

    // Starts or restarts with the blank log.
    void InitOrResetState();
    // Starts from a given outline instead (axis ends first and last, the wood below the axis), as
    // a saved cut does; the edge and collider follow and ShapeUpdateEvent is raised.
    void RestorePolygon(const ClipperLib::Path& outline);
    // Cuts the chisel's swept area out of the profile: the widest piece on the axis stays, every
    // other piece flies off (as objects of their own, made here). Nothing else happens inside: the
    // result says what the cut did, the shape revision moves on when the edge did, and whoever cut
    // passes the result to HandOver once its own cut is done.
    ClipResult Clip(const ClipperLib::Path& clipPolygon);
    // Tells the listeners what a cut did: ShapeUpdateEvent when the shape changed, then ClearEvent
    // when the wood is gone (a listener may put a fresh blank on the lathe).
    void HandOver(const ClipResult& result);
    // Moves on with every change of the edge; the mesh builders rebuild once a frame when it
    // differs from the one they built.
    int shapeRevision() const { return shapeRevision_; }

    // The profile's geometry, for reading.
    const WoodProfile& profile() const { return profile_; }
    // The smoothed edge in mirrored form, without the two axis points.
    const std::vector<Vector2>& Edge() const { return profile_.Edge(); }
    // Replaces the edge (a cached or loaded shape), rebuilds the collider and raises
    // ShapeUpdateEvent; the polygon stays as it is.
    void SetEdge(std::span<const Vector2> value);
    // The polygon's outline without its axis ends, as floats in mirrored form; simplified like the
    // edge but not smoothed. Empty when there is no polygon.
    std::vector<Vector2> Points() const { return profile_.Points(); }
    // The polygon, axis ends first and last; empty after a cut that left nothing.
    const ClipperLib::Path& Polygon() const { return profile_.Polygon(); }

    // Fewer than 2 edge points: nothing to turn.
    bool IsClear() const { return profile_.IsClear(); }

    // Re-derives the edge from the polygon and raises ShapeUpdateEvent; the collider stays.
    void ReverseSimplify();
    void BuildColliderPoints();

    // The painting of this log: "_PaintTex" of the log renderer's material.
    std::shared_ptr<Texture> GetPaintTexture() const;
    std::string GetSkinId() const;

protected:
    void OnDestroy() override;

private:
    void BuildCollider();
    // A "DetachedSubject" turned from `piece` beside the log, flung along the axis.
    void CreateDetachedObject(const DetachedPieceShape& piece);
    void ShapeChanged();
    Vector2 LocalPosition2D() const;

    float width_ = 1;
    float height_ = 1;
    int circumferenceSegmentCount_ = 50;
    WoodProfile profile_;
    int shapeRevision_ = 0;
};

}  // namespace ws

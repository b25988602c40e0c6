/*
 * Puts the player's kept pieces on a lathe object and swings between neighbours along an arc. Show
 * collects pointers to the profile records it can display, and LoadIndex, Page and ExportCurrent
 * work from that list until the next Show. Page swaps the two controllers together with their
 * holders, so the unsuffixed pair is the piece on show and the other is the one leaving.
 * transitionDone shuts out further page turns during a swing, and callbacks from ads and tweens
 * check a life token before they touch the screen.
 */
#include "woodturning/collection/woodturning_collection.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/item_data_collection.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/analytics_manager.h"
#include "services/remote_config_manager.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

constexpr float kTurntableRadius = 12;
// At the full swing a piece stands 12 * sin 80 = 11.8 to the side of the centre position and 12 -
// 12 * cos 80 = 9.9 further along z.
constexpr float kSwingDegrees = 80;

}  // namespace

Vector3 WoodturningCollection::CalculateRadiusPosition(Vector3 p, float direction, float lerp) {
    // A negative direction maps lerp 0..1 to -80..0 degrees, any other to 0..80: direction -1 at
    // lerp 0.25 gives -80 + 20 = -60. The clamp keeps a lerp outside 0..1 on the arc.
    const float angle = (direction < 0 ? -kSwingDegrees : 0) + std::clamp(lerp, 0.0f, 1.0f) * kSwingDegrees;
    // (0, 0, -12) turned about the downward axis: a positive angle swings it towards +x.
    const float a = angle * kDeg2Rad;
    const Vector3 v(kTurntableRadius * std::sin(a), 0, -kTurntableRadius * std::cos(a));
    // At angle 0 the added radius cancels v.z = -12, so the result is p itself; the height never
    // changes.
    return {p.x + v.x, p.y + v.y, p.z + kTurntableRadius + v.z};
}

WoodturningProductData* WoodturningCollection::CurrentProduct() const {
    // The upper bound also covers an empty list, where Show leaves currentIndex at 0.
    if (currentIndex < 0 || currentIndex >= shownCount()) return nullptr;
    return shown_[static_cast<size_t>(currentIndex)];
}

std::shared_ptr<const PatternConstructor> WoodturningCollection::FindPattern(const std::string& id) const {
    // The common collection is asked first, so an id present in both gives the common target.
    for (const auto& collection : {patternCollectionCommon, patternCollectionSpecial})
        if (collection)
            if (auto pattern = collection->GetPatternPrefab(id)) return pattern;
    return nullptr;
}

void WoodturningCollection::SetScreenActive(bool active) {
    for (GameObject* go : screenObjects)
        if (go) go->SetActive(active);
}

void WoodturningCollection::Show() {
    // Hide returns at once while this is set, so a reopened screen has to start with it clear.
    closing_ = false;
    SetScreenActive(true);
    OnShown();

    // The entries are addresses of the profile's own records, not copies, so a painting loaded for
    // display stays cached in the profile's record. Records that fail a test are left out, so an
    // index here is not an index into the profile.
    shown_.clear();
    if (UserData::current)
        for (WoodturningProductData& record : UserData::current->woodturningProductDatas)
            if (WoodturningSerializer::IsSafeProductId(record.id) && record.edges.size() >= 2 &&
                FindPattern(record.id))
                shown_.push_back(&record);
    // Pieces may have been kept (or a profile swapped) since the screen was last open.
    currentIndex = shown_.empty() ? 0 : std::clamp(currentIndex, 0, shownCount() - 1);

    const bool any = !shown_.empty();
    if (woodTransform) woodTransform->gameObject().SetActive(any);
    // The other piece waits out of sight until a page turns; at the side it would show at the
    // screen's edge.
    if (woodTransformSecond) woodTransformSecond->gameObject().SetActive(false);
    if (nonEmptyUI) nonEmptyUI->SetActive(any);
    if (emptyUI) emptyUI->SetActive(!any);
    if (any) {
        // Page refuses to turn with fewer than two pieces, so the buttons are hidden under the
        // same condition.
        const bool paging = shownCount() >= 2;
        if (buttonNext) buttonNext->gameObject().SetActive(paging);
        if (buttonPrevious) buttonPrevious->gameObject().SetActive(paging);
        if (woodTransform) woodTransform->SetLocalPosition(centerPosition);
        if (woodTransformSecond)
            woodTransformSecond->SetLocalPosition(CalculateRadiusPosition(centerPosition, -1, 0));
        if (woodShapeController) LoadIndex(currentIndex, *woodShapeController);
    }

    // The count stops rising at the limit: openings 1 to 20 are reported, the 21st is not.
    if (enterCollectionCount < kEnterCollectionReports) {
        AnalyticsManager::Instance(world()).LogEvent(kEnterCollectionEvent);
        ++enterCollectionCount;
    }
}

void WoodturningCollection::Hide() {
    // A second press while the ad is up must not ask for another ad or close the screen twice.
    if (closing_) return;
    AdsManager& ads = AdsManager::Instance(world());
    const int level = UserData::current ? UserData::current->woodturningLevel : 1;
    auto close = [this] {
        SetScreenActive(false);
        OnHidden();
    };
    // With a threshold of 5, a player at level 4 sees the screen close at once, followed by the
    // banner; at level 5 the screen closes only when the interstitial calls back.
    if (level < RemoteConfigManager::Values().levelShowInterOnClosePopup.Value) {
        close();
        ads.ShowCollapsibleBanner(AdPlacements::Placement_CloseCollection,
                                  AdsManagerExt::kBannerDelaySeconds);
        return;
    }
    // Set before the ad is requested: if the callback ran straight away, setting it afterwards
    // would leave the flag on and block later closes.
    closing_ = true;
    LifeToken life = lifeToken();
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        ads, AdPlacements::Placement_CloseCollection,
        [this, life, close] {
            // close uses this screen as well, so the check has to come before it.
            if (!IsAlive(life)) return;
            closing_ = false;
            close();
        },
        true, true);
}

bool WoodturningCollection::LoadIndex(int index, WoodShapeController& controller) {
    if (index < 0 || index >= shownCount()) return false;
    WoodturningProductData& record = *shown_[static_cast<size_t>(index)];
    std::shared_ptr<const PatternConstructor> pattern = FindPattern(record.id);
    if (!pattern) return false;
    // Kept for the scoring below and for Retry, which hands the same target back to be turned
    // again.
    currentPattern = pattern;
    // Loading comes before the scoring because it rebuilds the collider points that
    // calculateAccuracy reads.
    if (!WoodturningSerializer::Load(controller, record, ItemDataCollection::Instance(world()))) return false;
    if (textAccuracy) {
        if (calculateAccuracy) {
            // The floor is drawn again, so a poor piece may show another number than it did.
            const float accuracy = calculateAccuracy(controller.colliderPoints, *currentPattern);
            // In the default rounding mode halves go to the even number: 86.5 shows 86% and 87.5
            // shows 88%.
            textAccuracy->text = std::to_string(static_cast<int>(std::nearbyint(accuracy))) + "%";
        } else {
            // Without a scorer the label is emptied, so the previous piece's number does not stay
            // beside this one.
            textAccuracy->text.clear();
        }
    }
    return true;
}

void WoodturningCollection::Page(int step) {
    // A press during a swing is dropped, not queued.
    if (!transitionDone || shownCount() < 2 || !woodShapeController || !woodShapeControllerSecond) return;
    // After the swap the new piece is loaded onto the object that was out of sight, while the old
    // one stays visible to swing out.
    std::swap(woodShapeController, woodShapeControllerSecond);
    std::swap(woodTransform, woodTransformSecond);
    const int n = shownCount();
    // The remainder of a negative number is negative in C++, hence the added n. With 3 pieces,
    // stepping back from 0 gives -1, then 2; stepping on from 2 gives 0.
    currentIndex = ((currentIndex + step) % n + n) % n;
    woodTransform->SetLocalPosition(centerPosition);
    woodTransform->gameObject().SetActive(true);
    LoadIndex(currentIndex, *woodShapeController);
    // Forward: the new piece comes in from the -80 side and the old one leaves towards +80;
    // back: the mirror image, t running down from 1.
    const float incoming = step > 0 ? -1.0f : 1.0f, from = step > 0 ? 0.0f : 1.0f;
    woodTransform->SetLocalPosition(CalculateRadiusPosition(centerPosition, incoming, from));
    transitionDone = false;
    transitionT_ = from;
    LifeToken life = lifeToken();
    // One t drives both pieces and keeps them 80 degrees apart. Going back at t = 0.25, the new
    // piece is at 20 degrees and the old one at -60.
    auto place = [this, life, incoming] {
        if (!IsAlive(life)) return;
        woodTransform->SetLocalPosition(CalculateRadiusPosition(centerPosition, incoming, transitionT_));
        woodTransformSecond->SetLocalPosition(
            CalculateRadiusPosition(centerPosition, -incoming, transitionT_));
    };
    // The end value is the opposite of the start: t runs 0 to 1 going forward and 1 to 0 going
    // back.
    Tweens::To<float>(
        world(), [this] { return transitionT_; }, [this](float t) { transitionT_ = t; }, 1.0f - from,
        kTransitionSeconds)
        .SetTarget(*this)
        .OnUpdate(place)
        .OnComplete([this, life, place] {
            if (!IsAlive(life)) return;
            // Both pieces are placed once more from the final t, so their resting places don't
            // depend on a last update having run.
            place();
            woodTransformSecond->gameObject().SetActive(false);
            transitionDone = true;
        });
}

void WoodturningCollection::NextProduct() {
    Page(1);
}

void WoodturningCollection::PrevProduct() {
    Page(-1);
}

void WoodturningCollection::Retry() {
    // A piece whose target is gone has nothing to turn again.
    if (!currentPattern || !CurrentProduct()) return;
    LifeToken life = lifeToken();
    // The callback holds its own reference, so paging while the ad is up neither changes nor frees
    // the target that was asked for.
    std::shared_ptr<const PatternConstructor> pattern = currentPattern;
    AdsManager::Instance(world()).ShowInterAds(AdPlacements::Placement_CollectionRetry,
                                               [this, life, pattern](InterAdCloseReason) {
                                                   // The close reason is ignored: the replay starts
                                                   // however the ad ended.
                                                   if (!IsAlive(life)) return;
                                                   if (OnRepairProduct)
                                                       OnRepairProduct(pattern, [this, life] {
                                                           if (IsAlive(life)) Hide();
                                                       });
                                               });
}

void WoodturningCollection::Play() {
    // Hide can return with the screen still up, waiting on its interstitial; the offers are opened
    // without waiting for that.
    Hide();
    if (OnShowOffers) OnShowOffers();
}

bool WoodturningCollection::ExportCurrent() {
    WoodturningProductData* record = CurrentProduct();
    if (!record) return false;
    // The picture in memory comes first, as Save and Load both leave it on the record; the file is
    // read only when there is none.
    const Image paint = record->paintTexture ? record->paintTexture->image()
                                             : WoodturningSerializer::LoadPaintImage(record->id);
    const bool ok = PieceExport::ExportPiece(*record, paint, exportFolder, exportSize).has_value();
    Notifications::ShowNoti(Localized(ok ? Texts::kSavedToExports : Texts::kCouldNotSave));
    return ok;
}

void WoodturningCollection::Update() {
    // A hidden turntable does not spin.
    if (!woodShapeController || !woodTransform || !woodTransform->gameObject().activeInHierarchy()) return;
    Transform& piece = woodShapeController->transform();
    // Scaling by the frame time keeps the speed even: at 60 frames a second each step is 30 / 60 =
    // 0.5 degrees.
    piece.Rotate(Vector3(kSpinDegreesPerSecond * world().time().deltaTime, 0, 0), Space::Self);
    // The other piece copies the rotation, so both turn in step through a swing.
    if (woodShapeControllerSecond)
        woodShapeControllerSecond->transform().SetLocalRotation(piece.localRotation());
}

}  // namespace ws

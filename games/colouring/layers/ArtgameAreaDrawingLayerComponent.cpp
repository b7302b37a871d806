/*
 * A drawing layer split into regions, the entries of _areas, where each stroke hangs under the
 * region it was drawn in. Live input finds the region from the object under the finger, saved
 * strokes find it from their stored sub-index, and both end up as lines of the base layer. The
 * base class keeps the lines and the contour totals; this class passes set-up, thumbnails, order
 * changes and fades on to its regions. The alphas are stored here and pushed to the regions
 * together, so a new fade can start from where the last one stopped. Empty entries in _areas are
 * skipped.
 */
#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"

#include <algorithm>
#include <optional>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/IArtgameDrawingLayerHost.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Artgame {

using Quarn::Engine::EngineUtil;
using Quarn::Engine::TweenUtil;

namespace {

// A missing material counts as fully transparent, so a fade aimed at it ends at 0.
float MaterialAlpha(const Platform::Ref<Platform::Material>& material) {
  return material ? material->Color().a : 0.0f;
}

}  // namespace

ArtgameAreaDrawingLayerComponent::~ArtgameAreaDrawingLayerComponent() = default;

// ---- set-up ------------------------------------------------------------------------------------

void ArtgameAreaDrawingLayerComponent::Initialize(IArtgameDrawingLayerHost* drawingInformer,
                                                  int layerIndex, int indexAfterCompletion) {
  // A region's index is its position in _areas, and an empty entry still uses up its number. Saved
  // strokes refer to the same positions, so reordering _areas would move them into other regions.
  for (std::size_t i = 0; i < _areas.size(); ++i)
    if (_areas[i]) _areas[i]->Initialize(static_cast<int>(i), this);
  SetIsCompleted(false);
  ArtgameDrawingLayerComponent::Initialize(drawingInformer, layerIndex, indexAfterCompletion);
  for (const auto& area : _areas)
    if (area) area->GeneraterOutlinePointsFromCurve(false);
}

// No outline points are built here, unlike in Initialize; GenerateThumbnail builds them only when
// there are strokes to show.
void ArtgameAreaDrawingLayerComponent::InitializeThumbnail(
    IArtgameDrawingLayerHost* drawingInformer, int layerIndex, int indexAfterCompletion) {
  ArtgameDrawingLayerComponent::InitializeThumbnail(drawingInformer, layerIndex,
                                                    indexAfterCompletion);
  for (std::size_t i = 0; i < _areas.size(); ++i)
    if (_areas[i]) _areas[i]->InitializeThumbnail(static_cast<int>(i), this);
}

int ArtgameAreaDrawingLayerComponent::ContourCollisionLayer() const {
  return EngineUtil::ToLayer(ContourCollisionLayerMask().value);
}

// Stores the contour points of one region and corrects the layer's total by the difference: with a
// total of 100, a region that had 30 points and now brings 20 leaves 90. A negative index is
// ignored.
void ArtgameAreaDrawingLayerComponent::SetAreaCoverage(int index,
                                                       std::vector<Platform::Vector2> points) {
  if (index < 0) return;
  auto& contours = ContourPoints2DWorld();
  auto& painted = ContourPoints2DWorldPainted();
  const auto slot = static_cast<std::size_t>(index);
  // The first region to report makes room for all of them. Both lists are resized together because
  // they are read by the same slot and point index.
  if (contours.empty()) {
    contours.resize(_areas.size());
    painted.resize(_areas.size());
  }
  // An index past the end grows the lists instead of writing outside them.
  if (slot >= contours.size()) {
    contours.resize(slot + 1);
    painted.resize(slot + 1);
  }
  // A region built again replaces its own share of the total, so that a re-initialised layer can
  // still reach its completion share.
  const int total = ContourPointsTotalCount() - static_cast<int>(contours[slot].size()) +
                    static_cast<int>(points.size());
  // The flags are sized before the points are moved away in the next step; afterwards
  // points.size() could no longer be relied on. A rebuilt region starts with all its points
  // unpainted.
  painted[slot].assign(points.size(), false);
  contours[slot] = std::move(points);
  SetContourPointsTotalCount(total);
}

// ---- regions of strokes ------------------------------------------------------------------------

Platform::Ref<SubAreaLayerComponent> ArtgameAreaDrawingLayerComponent::SubAreaOf(
    const Platform::Ref<Platform::GameObject>& hit) const {
  if (!hit) return nullptr;
  // Only the direct parent is compared, so the collision object has to sit immediately under its
  // region. Anything else gives null, and OnLineDrawingStart then draws nothing.
  const auto parent = hit->Transform()->Parent();
  if (!parent) return nullptr;
  for (const auto& area : _areas)
    if (area && area->Transform() == parent) return area;
  return nullptr;
}

// Finds the region of a saved stroke and tolerates a bad index, so that the stroke is still drawn.
// The result can be null, for no regions or an empty entry, and the callers then fall back to the
// base layer.
Platform::Ref<SubAreaLayerComponent> ArtgameAreaDrawingLayerComponent::SubAreaAt(
    int subIndex) const {
  if (_areas.empty()) return nullptr;
  if (subIndex < 0) {
    Quarn::LogUtil::LogError("Colouring layer " + GameObject()->Name() +
                             ": saved stroke in sub-area " + std::to_string(subIndex) +
                             ", drawn in the first one");
    return _areas.front();
  }
  // An index that is too high falls to the last region without a log: with 3 regions, 7 becomes 2.
  const auto slot = std::min(static_cast<std::size_t>(subIndex), _areas.size() - 1);
  return _areas[slot];
}

void ArtgameAreaDrawingLayerComponent::OnLineDrawingStart(
    const Platform::Ref<Platform::GameObject>& hit, bool isEraseMode, bool isFirstPress,
    const Platform::Vector2& point) {
  // The region is looked up first, so a press outside the regions starts neither a sound nor a
  // stroke.
  const auto area = SubAreaOf(hit);
  if (!area) return;
  auto& drawSound = DrawSoundInfo();
  // A sound that is still playing is kept, so crossing into another region does not start it a
  // second time.
  if (!drawSound.IsPlaying() && DrawingInformer() != nullptr)
    drawSound = Quarn::Sound::SoundUtil::PlayInstance(DrawingInformer()->DrawSound(), {}, 0.0f,
                                                      std::nullopt, 0.0f);
  _currentSubArea = area;
  BeginLine(hit, isEraseMode, isFirstPress, point, area->Transform(), area->Index());
}

void ArtgameAreaDrawingLayerComponent::OnLineDrawingContinue(
    const Platform::Ref<Platform::GameObject>& hit, const Platform::Vector2& point) {
  // Still on the same collision object: the stroke just grows, if there is one.
  if (hit == CurrentCollisionObject()) {
    if (CurrentLine() != nullptr) AddPointToLine(*CurrentLine(), point);
    return;
  }
  // Into the next region: the stroke ends where it was (something is under the finger, so no
  // exit point) and a new one starts on the new region's edge.
  OnLineDrawingEnd(hit, point);
  // Ending the old stroke may have used up the last allowed line; then the finger moves on without
  // drawing.
  if (IsMaxLinesCount()) return;
  // The erase mode is asked from the host again because the continue call does not carry it. The
  // new stroke is marked as not being a first press.
  const bool isEraseMode = DrawingInformer() != nullptr && DrawingInformer()->IsEraseMode();
  OnLineDrawingStart(hit, isEraseMode, false, point);
}

void ArtgameAreaDrawingLayerComponent::LoadLine(const LineData& lineData, int index,
                                                int erasingLayer) {
  const auto area = SubAreaAt(lineData.SubIndex);
  if (!area) {
    ArtgameDrawingLayerComponent::LoadLine(lineData, index, erasingLayer);
    return;
  }
  // The points are used as saved: no origin, no offset, scale 1. The line keeps the saved
  // sub-index even when SubAreaAt chose another region, so a stroke saved with 7 and drawn in
  // region 2 still carries 7.
  LoadLineUnder(area->Transform(), lineData, index, erasingLayer, lineData.SubIndex, {0.0f, 0.0f},
                {0.0f, 0.0f}, 1.0f);
}

void ArtgameAreaDrawingLayerComponent::LoadThumbnailLine(const ArtgameLevelData& levelData,
                                                         const LineData& lineData, int index,
                                                         int erasingLayer, float scale) {
  const auto area = SubAreaAt(lineData.SubIndex);
  if (!area) {
    ArtgameDrawingLayerComponent::LoadThumbnailLine(levelData, lineData, index, erasingLayer,
                                                    scale);
    return;
  }
  // Here the points are first made relative to the drawing's position, and the thumbnail's
  // position and scale are handed on to the line. The sub-index passed is 0, whatever the region;
  // the parent transform alone places the stroke in it.
  LoadLineUnder(area->Transform(), lineData, index, erasingLayer, 0,
                levelData.DrawingPosition.ToVector2(), ThumbnailPosition(), scale);
}

void ArtgameAreaDrawingLayerComponent::LoadLineUnder(
    const Platform::Ref<Platform::Transform>& parent, const LineData& lineData, int index,
    int erasingLayer, int subIndex, const Platform::Vector2& origin,
    const Platform::Vector2& offset, float scale) {
  auto line = CreateSavedLine(lineData, parent, index, erasingLayer, subIndex);
  std::vector<Platform::Vector2> points;
  points.reserve(lineData.Points.size());
  // The origin is taken off before the line sees offset and scale: a point (5, 3) with origin (2,
  // 1) is passed on as (3, 2).
  for (const auto& p : lineData.Points) points.push_back(p.ToVector2() - origin);
  line->LoadLine(points, offset, scale);
  // The line is given away here, so it has to be loaded before this step.
  AppendLine(std::move(line));
}

// ---- geometry ----------------------------------------------------------------------------------

void ArtgameAreaDrawingLayerComponent::CreateAdditionalGeometry() {
  ArtgameDrawingLayerComponent::CreateAdditionalGeometry();
  for (const auto& area : _areas)
    if (area) area->CreateAdditionalGeometry();
}

// The base version is not called: for this layer the regions' outlines take its place.
void ArtgameAreaDrawingLayerComponent::CreateDrawingSiloutte() {
  for (const auto& area : _areas)
    if (area) area->CreateOutline();
}

void ArtgameAreaDrawingLayerComponent::GenerateThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                                                         const ArtgameLevelData& levelData,
                                                         const LayerData* layerData,
                                                         const Platform::Vector2& bottomLeftCorner,
                                                         float scale) {
  // A completed picture takes this way even without layer data, so GenerateDrawedLines can receive
  // null. An unfinished one with no lines, or no data at all, gets the regions' plain thumbnails
  // below.
  if (levelData.IsCompleted || (layerData != nullptr && !layerData->Lines.empty())) {
    for (const auto& area : _areas)
      if (area) area->GeneraterOutlinePointsFromCurve(true);
    GenerateDrawedLines(drawingInformer, levelData, layerData, bottomLeftCorner, scale);
    return;
  }
  for (const auto& area : _areas)
    if (area) area->GenerateThumbnail(scale);
}

// ---- fades -------------------------------------------------------------------------------------

void ArtgameAreaDrawingLayerComponent::KillFades() {
  TweenUtil::KillAndClear(_silhouetteTweener);
  TweenUtil::KillAndClear(_outlineTweener);
  TweenUtil::KillAndClear(_contourTweener);
}

// Runs one alpha from its present value to a target, writing each step to the stored member and to
// the regions. onComplete may be null; otherwise it is called on each region when the tween
// completes.
Platform::Tween ArtgameAreaDrawingLayerComponent::Fade(
    float from, float to, float duration, float& current,
    void (SubAreaLayerComponent::*setAlpha)(float), void (SubAreaLayerComponent::*onComplete)()) {
  Platform::Ref<ArtgameAreaDrawingLayerComponent> self(this);
  // The pointer outlives this call, so current has to be a member of this component and not a
  // local of the caller. The check of self guards it: once the component is gone, nothing is
  // written.
  float* stored = &current;
  auto tween = Platform::Tweens::To(
                   [self, stored, setAlpha](float alpha) {
                     if (!self) return;
                     *stored = alpha;
                     for (const auto& area : self->_areas)
                       if (area) ((*area).*setAlpha)(alpha);
                   },
                   from, to, duration)
                   .SetTarget(self);
  if (onComplete != nullptr) {
    tween.OnComplete([self, onComplete] {
      if (!self) return;
      for (const auto& area : self->_areas)
        if (area) ((*area).*onComplete)();
    });
  }
  return tween;
}

void ArtgameAreaDrawingLayerComponent::OnActivateDrawingMode(
    ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden) {
  // The old fades have to stop before new ones start, or two tweens would write the same alpha in
  // turn.
  KillFades();
  ArtgameDrawingLayerComponent::OnActivateDrawingMode(previousLayer, isUnhidden);
  for (const auto& area : _areas)
    if (area) area->OnActivateDrawingMode();
  const float duration = ToDrawingDuration();
  // The start value and the stored value are the same member, so switching modes in the middle of
  // a fade continues from the alpha reached, without a jump.
  _silhouetteTweener =
      Fade(_meshRendererSilhouetteColorAlpha, _drawingModeBackTransparency, duration,
           _meshRendererSilhouetteColorAlpha, &SubAreaLayerComponent::SetSilhouetteAlpha, nullptr);
  _outlineTweener =
      Fade(_meshRendererOutlineColorAlpha, MaterialAlpha(_areaOutlineMaterial), duration,
           _meshRendererOutlineColorAlpha, &SubAreaLayerComponent::SetOutlineAlpha, nullptr);
  // Each kind keeps its own current alpha, so that the outlines fade out later from where they
  // are and not from the contour lines' 1.
  _contourTweener = Fade(_contourAlpha, 1.0f, duration, _contourAlpha,
                         &SubAreaLayerComponent::SetContourAlpha, nullptr);
}

void ArtgameAreaDrawingLayerComponent::OnDeactivateDrawingMode(bool isHardExit) {
  ArtgameDrawingLayerComponent::OnDeactivateDrawingMode(isHardExit);
  for (const auto& area : _areas)
    if (area) area->OnDeactivateDrawingMode();
  KillFades();
  const float duration = ToCompleteDuration();
  // A hidden layer loses its silhouette completely; a visible one returns to the alpha of its
  // silhouette material.
  _silhouetteTweener =
      Fade(_meshRendererSilhouetteColorAlpha,
           IsHidden() ? 0.0f : MaterialAlpha(_areaSilhouetteMaterial), duration,
           _meshRendererSilhouetteColorAlpha, &SubAreaLayerComponent::SetSilhouetteAlpha, nullptr);
  // The outline geometry is destroyed only when the fade completes, so that it does not vanish
  // while still visible. The contour lines below follow the same rule.
  _outlineTweener =
      Fade(_meshRendererOutlineColorAlpha, 0.0f, duration, _meshRendererOutlineColorAlpha,
           &SubAreaLayerComponent::SetOutlineAlpha, &SubAreaLayerComponent::DestroyOutline);
  _contourTweener =
      Fade(_contourAlpha, 0.0f, duration, _contourAlpha, &SubAreaLayerComponent::SetContourAlpha,
           &SubAreaLayerComponent::DestroyContourLines);
}

void ArtgameAreaDrawingLayerComponent::StartAppearing() {
  ArtgameDrawingLayerComponent::StartAppearing();
  // Only the silhouette fade is replaced; outline and contour fades that are running go on.
  TweenUtil::KillAndClear(_silhouetteTweener);
  // The regions are set to the stored alpha at once, so they agree with the value the fade starts
  // from before its first step.
  for (const auto& area : _areas)
    if (area) area->SetSilhouetteAlpha(_meshRendererSilhouetteColorAlpha);
  _silhouetteTweener =
      Fade(_meshRendererSilhouetteColorAlpha, 1.0f, 5.0f, _meshRendererSilhouetteColorAlpha,
           &SubAreaLayerComponent::SetSilhouetteAlpha, nullptr);
}

// ---- moving between orders ---------------------------------------------------------------------

void ArtgameAreaDrawingLayerComponent::StartMovingToCompletedLayer() {
  ArtgameDrawingLayerComponent::StartMovingToCompletedLayer();
  for (const auto& area : _areas)
    if (area) area->StartMovingToCompletedLayer();
}

void ArtgameAreaDrawingLayerComponent::StartMovingToCompletedTweenerKilled() {
  ArtgameDrawingLayerComponent::StartMovingToCompletedTweenerKilled();
  for (const auto& area : _areas)
    if (area) area->StartMovingToCompletedTweenerKilled();
}

void ArtgameAreaDrawingLayerComponent::StartMovingToDrawingLayer(bool isUnhidden) {
  ArtgameDrawingLayerComponent::StartMovingToDrawingLayer(isUnhidden);
  for (const auto& area : _areas)
    if (area) area->StartMovingToDrawingLayer();
}

// The regions go first and the base last, the reverse of the three methods above, so the regions
// have done their part by the time the base layer does its own.
void ArtgameAreaDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled() {
  for (const auto& area : _areas)
    if (area) area->OnMoveToDrawingLayerTweenerKilled();
  ArtgameDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled();
}

}  // namespace Velmoor::App::Artgame

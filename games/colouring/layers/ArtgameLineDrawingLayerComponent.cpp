/*
 * Turns open Bezier curves into the line renderers and colliders of a drawing layer, and moves
 * them through activation, completion, return and deactivation. The renderer sets are optionals,
 * and an empty one means "not built", which the create methods test before building. Outlines and
 * guide lines fade through two tweens that must be killed before the sets are used again, because
 * a fade-out destroys its set at the end. Mask lines persist and change only their order or active
 * state, while short-lived copies of them cover a move between orders. Most hooks also call the
 * base class, at a point that differs from hook to hook.
 */
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"

#include <cmath>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/ArtgameLineThumbnail.h"
#include "games/common/strokes/StrokeGeometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Artgame {

using Common::StrokeGeometry;
using Quarn::Engine::EngineUtil;
using Quarn::Engine::TweenUtil;

namespace {

constexpr float kLineFadeDuration = 1.0f;

// The final reset matters as much as the destruction: CreateDrawingSiloutte, CreateMaskTransitions
// and OnActivateDrawingMode take a set that has a value as already built and would not make new
// lines. A set without a value is left alone, so calling this twice does no harm.
void DestroyLineRenderers(
    std::optional<ArtgameLineDrawingLayerComponent::LineRenderers>& renderers) {
  if (!renderers) return;
  for (const auto& renderer : *renderers)
    if (renderer) EngineUtil::DestroyWithGameObject(renderer);
  renderers.reset();
}

void SetLineRenderersAlpha(
    const std::optional<ArtgameLineDrawingLayerComponent::LineRenderers>& renderers, float alpha) {
  if (!renderers) return;
  for (const auto& renderer : *renderers) StrokeGeometry::SetAlpha(renderer, alpha);
}

// A missing or empty set counts as fully transparent, which gives Fade a starting value even when
// there is nothing to fade.
float FirstLineRendererAlpha(
    const std::optional<ArtgameLineDrawingLayerComponent::LineRenderers>& renderers) {
  if (!renderers || renderers->empty()) return 0.0f;
  return StrokeGeometry::Alpha(renderers->front());
}

}  // namespace

ArtgameLineDrawingLayerComponent::~ArtgameLineDrawingLayerComponent() = default;

// ---- geometry ----------------------------------------------------------------------------------

std::vector<Platform::Vector3> ArtgameLineDrawingLayerComponent::GuidePoints(
    Platform::BezierCurve& curve) const {
  return CreatePointsFromCurve(curve, GetLineSegments(curve), false);
}

void ArtgameLineDrawingLayerComponent::CreateDrawingSiloutte() {
  // Outlines still fading out from the last turn are kept and reused; a second set is built only
  // after the fade-out has dropped the first.
  if (_outlineRenderers) return;
  _outlineRenderers.emplace();
  _outlineRenderers->reserve(_lines.size());
  auto& contours = ContourPoints2DWorld();
  auto& painted = ContourPoints2DWorldPainted();
  // Coverage outlives the outlines, which go after each fade-out. Testing the contours rather than
  // the outlines keeps the painted flags and the total when only the outlines have to be rebuilt.
  const bool buildCoverage = contours.empty();
  int total = ContourPointsTotalCount();
  if (buildCoverage) {
    contours.resize(_lines.size());
    painted.resize(_lines.size());
    total = 0;
  }
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    const auto& curve = _lines[i];
    if (!curve) {
      // The null entry keeps outline i at the index of curve i; the coverage of that curve stays
      // empty and adds nothing to the total.
      _outlineRenderers->push_back(nullptr);
      continue;
    }
    const float length = curve->Length();
    // A length of 12.7 gives 12 segments. A length that is not finite gives 0, since converting
    // such a float to int is undefined in C++.
    const int segments = std::isfinite(length) ? static_cast<int>(std::trunc(length)) : 0;
    const auto samples = CreatePointsFromCurve(*curve, segments, false);
    if (buildCoverage) {
      contours[i].clear();
      contours[i].reserve(samples.size());
      for (const auto& p : samples) contours[i].emplace_back(p.x, p.y);
      painted[i].assign(samples.size(), false);
      total += static_cast<int>(samples.size());
    }
    auto outline = GenerateContour(Transform(), samples, OutlineSortingOrderWhenDrawing(), 1.0f);
    if (outline) {
      outline->GameObject()->SetName("Outline");
      outline->SetWidthMultiplier(OutlineWidth());
      outline->SetSharedMaterial(_areaOutlineMaterial);
      // Starts invisible; the fade in OnActivateDrawingMode brings it up.
      StrokeGeometry::SetAlpha(outline, 0.0f);
    }
    _outlineRenderers->push_back(outline);
  }
  if (buildCoverage) SetContourPointsTotalCount(total);
}

void ArtgameLineDrawingLayerComponent::CreateAdditionalGeometry() {
  ArtgameDrawingLayerComponent::CreateAdditionalGeometry();
  const int order = Orders().MaskCreated(IsDrawingMode());
  // Masks from an earlier turn are reused: deactivation may have switched their objects off and
  // lowered their order, so both are set again here.
  if (_stencilMaskRenderers) {
    for (const auto& mask : *_stencilMaskRenderers) {
      if (!mask) continue;
      mask->GameObject()->SetActive(true);
      mask->SetSortingOrder(order);
    }
    return;
  }
  _stencilMaskRenderers.emplace();
  _stencilMaskRenderers->reserve(_lines.size());
  for (std::size_t j = 0; j < _lines.size(); ++j) {
    Platform::Ref<Platform::LineRenderer> mask;
    if (_lines[j]) {
      const auto points = CreatePointsFromCurve(*_lines[j], _lines[j]->Resolution(), false);
      mask = GenerateContour(Transform(), points, order, _thumbnailScale);
    }
    if (mask) {
      mask->GameObject()->SetName("Stencil Mask " + std::to_string(j));
      // With a width of 40, an outline width of 5 and a thumbnail scale of 0.5 the mask is (20 +
      // 5) × 0.5 = 12.5 wide. Outside thumbnails the scale keeps its initial 1.
      mask->SetWidthMultiplier(OutlineWidth() * _thumbnailScale);
      StrokeGeometry::SetStencilMaterial(mask, MaskMaterial(), StrokeGeometry::StencilPathValue);
    }
    _stencilMaskRenderers->push_back(mask);
  }
}

void ArtgameLineDrawingLayerComponent::GenerateColliders(
    std::span<const Platform::Vector3> points) {
  auto made =
      StrokeGeometry::GenerateColliders(Transform(), GameObject()->Name(), points, OutlineWidth(),
                                        EngineUtil::ToLayer(ContourCollisionLayerMask().value));
  // Appends, because activation calls this once per curve. The list therefore has to be emptied by
  // DestroyColliders before a new round.
  _colliders.insert(_colliders.end(), made.begin(), made.end());
}

void ArtgameLineDrawingLayerComponent::DestroyColliders() {
  EngineUtil::ClearAndDestroyGameObjects(_colliders);
}

// ---- drawing mode ------------------------------------------------------------------------------

Platform::Tween ArtgameLineDrawingLayerComponent::Fade(RenderersMember member, float to,
                                                       bool destroyWhenDone) {
  // The callbacks hold the member pointer, not the set, so each tick works on whatever set exists
  // at that moment and does nothing once it is gone. The start value comes from the first line
  // alone and is then applied to the whole set. A fade interrupted at 0.4 goes on from 0.4, but
  // still takes the full duration.
  Platform::Ref<ArtgameLineDrawingLayerComponent> self(this);
  auto tween = Platform::Tweens::To(
                   [self, member](float alpha) {
                     if (self) SetLineRenderersAlpha((*self).*member, alpha);
                   },
                   FirstLineRendererAlpha(this->*member), to, kLineFadeDuration)
                   .SetTarget(self);
  if (destroyWhenDone) {
    tween.OnComplete([self, member] {
      if (self) DestroyLineRenderers((*self).*member);
    });
  }
  return tween;
}

void ArtgameLineDrawingLayerComponent::KillFades() {
  TweenUtil::KillAndClear(_outlineTweener);
  TweenUtil::KillAndClear(_dottedLineTweener);
}

void ArtgameLineDrawingLayerComponent::OnActivateDrawingMode(
    ArtgameDrawingLayerComponent* previousLayer, bool isUnhidden) {
  // Must come before the lines are reused: a fade-out left running from the last deactivation
  // would destroy them when it completes.
  KillFades();
  ArtgameDrawingLayerComponent::OnActivateDrawingMode(previousLayer, isUnhidden);
  // The guide lines still fading out from the last turn stay; only the colliders come back.
  const bool guidesExist = _dottedLineRenderers.has_value();
  DestroyColliders();
  // Guide lines are created only when the set was missing on entry. The flag is read before this
  // emplace, since the set has a value from here on.
  if (!guidesExist) _dottedLineRenderers.emplace();
  for (const auto& curve : _lines) {
    if (!curve) continue;
    const auto points = GuidePoints(*curve);
    if (!guidesExist)
      _dottedLineRenderers->push_back(
          GenerateContour(Transform(), points, ContourSortingOrderWhenDrawing(), 1.0f));
    GenerateColliders(points);
  }
  // Without an outline material the target is 0, so the outlines stay invisible.
  const float outlineAlpha = _areaOutlineMaterial ? _areaOutlineMaterial->Color().a : 0.0f;
  _outlineTweener = Fade(&ArtgameLineDrawingLayerComponent::_outlineRenderers, outlineAlpha, false);
  _dottedLineTweener = Fade(&ArtgameLineDrawingLayerComponent::_dottedLineRenderers, 1.0f, false);
}

void ArtgameLineDrawingLayerComponent::OnDeactivateDrawingMode(bool isHardExit) {
  ArtgameDrawingLayerComponent::OnDeactivateDrawingMode(isHardExit);
  DestroyColliders();
  const int inactive = Orders().MaskCreated(false);
  if (_stencilMaskRenderers)
    for (const auto& mask : *_stencilMaskRenderers)
      if (mask) mask->SetSortingOrder(inactive);
  // Stops a fade-in that may still be running, so that two tweens do not write opposite alphas to
  // the same lines. The fade-outs then start from the alpha reached so far.
  KillFades();
  _outlineTweener = Fade(&ArtgameLineDrawingLayerComponent::_outlineRenderers, 0.0f, true);
  _dottedLineTweener = Fade(&ArtgameLineDrawingLayerComponent::_dottedLineRenderers, 0.0f, true);
  if (IsHidden() && _stencilMaskRenderers)
    for (const auto& mask : *_stencilMaskRenderers)
      if (mask) mask->GameObject()->SetActive(false);
}

// ---- moving between orders ---------------------------------------------------------------------

void ArtgameLineDrawingLayerComponent::CreateMaskTransitions() {
  // Copies that already exist are kept, so starting a second move before the first has ended does
  // not stack them. Null masks are skipped, so positions in the copied set need not match those of
  // the curves.
  if (_stencilMaskRenderersTransition || !_stencilMaskRenderers) return;
  _stencilMaskRenderersTransition.emplace();
  for (const auto& mask : *_stencilMaskRenderers) {
    if (!mask) continue;
    auto copy = EngineUtil::Clone(mask, Transform(), false);
    copy->GameObject()->SetName(mask->GameObject()->Name() + " transition");
    copy->SetSortingOrder(Orders().MaskTransition());
    _stencilMaskRenderersTransition->push_back(copy);
  }
}

void ArtgameLineDrawingLayerComponent::DestroyMaskTransitions() {
  DestroyLineRenderers(_stencilMaskRenderersTransition);
}

void ArtgameLineDrawingLayerComponent::StartMovingToCompletedLayer() {
  ArtgameDrawingLayerComponent::StartMovingToCompletedLayer();
  // The copies hold the transition order while the originals go to their completed place at once:
  // a starting order of 200 puts the masks at 201. The copies last until
  // StartMovingToCompletedTweenerKilled.
  CreateMaskTransitions();
  if (_stencilMaskRenderers)
    for (const auto& mask : *_stencilMaskRenderers)
      if (mask) mask->SetSortingOrder(StartingSortingOrderAfterCompletion() + 1);
}

void ArtgameLineDrawingLayerComponent::StartMovingToCompletedTweenerKilled() {
  ArtgameDrawingLayerComponent::StartMovingToCompletedTweenerKilled();
  DestroyMaskTransitions();
}

void ArtgameLineDrawingLayerComponent::StartMovingToDrawingLayer(bool isUnhidden) {
  ArtgameDrawingLayerComponent::StartMovingToDrawingLayer(isUnhidden);
  CreateMaskTransitions();
}

void ArtgameLineDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled() {
  // The originals take over the order the copies had, so the copies go first. The base class is
  // called last here, unlike in the other hooks.
  DestroyMaskTransitions();
  if (_stencilMaskRenderers)
    for (const auto& mask : *_stencilMaskRenderers)
      if (mask) mask->SetSortingOrder(Orders().MaskTransition());
  ArtgameDrawingLayerComponent::OnMoveToDrawingLayerTweenerKilled();
}

// ---- thumbnail ---------------------------------------------------------------------------------

void ArtgameLineDrawingLayerComponent::GenerateThumbnail(IArtgameDrawingLayerHost* drawingInformer,
                                                         const ArtgameLevelData& levelData,
                                                         const LayerData* layerData,
                                                         const Platform::Vector2& bottomLeftCorner,
                                                         float scale) {
  // Stored before anything is drawn, because CreateAdditionalGeometry reads it for the size and
  // width of the mask lines.
  _thumbnailScale = scale;
  if (layerData != nullptr && !layerData->Lines.empty()) {
    GenerateDrawedLines(drawingInformer, levelData, layerData, bottomLeftCorner, scale);
    return;
  }
  // The curves as lines, kept as the guide lines.
  DestroyLineRenderers(_dottedLineRenderers);
  _dottedLineRenderers.emplace();
  for (const auto& curve : _lines) {
    if (!curve) continue;
    const auto points = CreatePointsFromCurve(*curve, curve->Resolution(), false);
    auto line = GenerateContour(Transform(), points, ContourSortingOrderWhenDrawing(), scale);
    if (!line) continue;
    if (auto material = ArtgameLineThumbnail::MaterialFor(ContourLinePrefab(), scale))
      line->SetMaterial(material);
    _dottedLineRenderers->push_back(line);
  }
}

}  // namespace Velmoor::App::Artgame

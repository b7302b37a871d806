// The sticker's drawing that does not follow the finger: contour lines, the moving highlight
// line, the outlines' reveal masks, the stroke flying into a revealed mask and the finale.
#include <algorithm>
#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/sticker/NumbersStickerBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "games/numbers/sticker/StickerMaskBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Numbers {

namespace {

using Quarn::LogUtil;
using Quarn::Engine::AssetProvider;

// The main contour is drawn at 51 and the fake contours take the numbers after it, so the first
// fake one is at 52 and the second at 53.
constexpr std::int32_t kContourSortingOrder = 51;
constexpr std::int32_t kHighlightSortingOrder = 60;
constexpr float kFakeContourStep = 0.05f;
// Serves as both the scroll distance and its duration, so changing it alters how long the scroll
// lasts but not its speed.
constexpr float kHighlightScrollSeconds = 1000.0f;
// A reveal waits 1.0 s, takes kMaskRevealHalf to reach the drawn colour and the same time to go
// back, which makes 2.0 s in all.
constexpr float kMaskRevealDelay = 1.0f;
constexpr float kMaskRevealHalf = 0.5f;
constexpr float kFlyDuration = 2.2f;
constexpr float kFinishScale = 3.0f;
// About half of the draws land inside a triangle, so running out of 64 is next to impossible. The
// limit is there to guarantee that the loop ends.
constexpr int kMaxTriangleDraws = 64;
// Both mask colours have zero alpha. The two states also differ in the material's _Stencil value,
// 0 for hidden and 1 for revealed, so switching a mask means setting both properties.
const Platform::Color kHiddenMaskColor{0.0f, 1.0f, 0.0f, 0.0f};
const Platform::Color kRevealedMaskColor{1.0f, 1.0f, 1.0f, 0.0f};

Platform::Ref<Platform::GameObject> LoadEffectTemplate(TemplateReference reference) {
  return AssetProvider::GetOrNull(reference);
}

Platform::Ref<Platform::AudioClip> LoadEffectClip(AudioReference& reference) {
  return AssetProvider::GetOrNull(reference);
}

Platform::Color EffectColorWithAlpha(Platform::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Half the length of the cross product of two edges. With c at the origin, a = (3, 0, 0) and b =
// (0, 4, 0) the product has length 12 and the area is 6.
float GetTriangleSquare(const Platform::Vector3& a, const Platform::Vector3& b,
                        const Platform::Vector3& c) {
  return 0.5f * Platform::Vector3::Cross(a - c, b - c).Magnitude();
}

// The sign tells on which side of u the vector v lies: (1, 0) with (0, 1) gives 1, and the reverse
// order gives -1. The z values are ignored.
float EffectCross2D(const Platform::Vector3& u, const Platform::Vector3& v) {
  return u.x * v.y - u.y * v.x;
}

// Whether p lies on a's side of the line through b and c.
bool IsPointInTriangle(const Platform::Vector3& p, const Platform::Vector3& a,
                       const Platform::Vector3& b, const Platform::Vector3& c) {
  // Testing this one edge is enough for the points of GetRandomPointAtTriangle, because its
  // positive steps from a already keep them within the other two sides. A product of zero counts
  // as inside, so a triangle with no area accepts its first draw.
  const Platform::Vector3 edge = b - c;
  return EffectCross2D(edge, p - c) * EffectCross2D(edge, a - c) >= 0.0f;
}

// Picks a point by rejection: draws fall evenly over the parallelogram spanned by the two edges
// from a, and those beyond the line through b and c are drawn again.
Platform::Vector3 GetRandomPointAtTriangle(const Platform::Vector3& a, const Platform::Vector3& b,
                                           const Platform::Vector3& c) {
  for (int draw = 0; draw < kMaxTriangleDraws; ++draw) {
    const float r1 = Platform::Random::Range(0.0f, 1.0f);
    const float r2 = Platform::Random::Range(0.0f, 1.0f);
    // A point is inside when r1 + r2 is at most 1: 0.3 and 0.4 are kept, while 0.8 and 0.7 fall in
    // the far half and are rejected.
    const Platform::Vector3 p = a + (b - a) * r1 + (c - a) * r2;
    if (IsPointInTriangle(p, a, b, c)) return p;
  }
  // The centroid lies within the triangle whatever its shape, so the caller gets a usable point
  // even when the draws run out.
  return (a + b + c) / 3.0f;
}

// The mask's collider outline in world space (its offset left out, as the masks were authored).
std::optional<StickerMaskBuilder::Path> MaskWorldPolygon(const Platform::PolygonCollider2D& collider) {
  const auto transform = collider.Transform();
  std::vector<Platform::Vector3> points;
  for (const Platform::Vector2& p : collider.Points())
    points.push_back(transform->TransformPoint({p.x, p.y, 0.0f}));
  return StickerMaskBuilder::ToPolygon(points);
}

}  // namespace

// Builds the contour lines first, then one mesh per outline mask. The masks are prepared even when
// the level shows no lines, because both parts depend on _contourPoints and not on each other.
void NumbersStickerController::GenerateCountourAndMaskMeshes() {
  if (!informer_) return;
  const auto level = CurrentLevel();
  _countourLineRenderers.clear();
  if (level && level->ShowLines && _initArgs) {
    const auto lineTemplate = LoadEffectTemplate(_initArgs->Config().CountourLinePrefab);
    if (!lineTemplate) {
      LogUtil::LogError("CountourLinePrefab is missing: the sticker has no contour lines");
    } else {
      // The main contour has to stay at index 0, since ShowHighlightRenderer takes its width from
      // there. A failed GenerateContour still adds a null entry, so readers of the list test each
      // element.
      _countourLineRenderers.push_back(
          GenerateContour(_contourPoints, lineTemplate, kContourSortingOrder));
      std::int32_t order = kContourSortingOrder;
      for (const auto& curve : informer_->FakeCountours()) {
        // The order is raised before the null check, so a missing curve leaves a gap in the
        // numbers and the later curves keep theirs.
        ++order;
        if (!curve) continue;
        // A curve too short for one step is drawn from its start to its end.
        const int steps =
            std::max(1, static_cast<int>(std::rint(curve->Length() / kFakeContourStep)));
        std::vector<Platform::Vector3> points;
        points.reserve(static_cast<std::size_t>(steps) + 1);
        // Both ends are included, so there is one point more than there are steps: a length of 1.0
        // gives 20 steps and 21 points.
        for (int j = 0; j <= steps; ++j)
          points.push_back(curve->GetPointAt(static_cast<float>(j) / static_cast<float>(steps)));
        _countourLineRenderers.push_back(GenerateContour(points, lineTemplate, order));
      }
    }
  }

  _maskPieces.clear();
  const auto contour = StickerMaskBuilder::ToPolygon(_contourPoints);
  const auto& silhouetteCollider = informer_->SilhouetteCollider2D();
  for (const StickerOutlineConfig& outline : informer_->StickerOulines()) {
    const auto& mask = outline.Mask();
    if (!mask) continue;
    // The material is hidden and the collider switched off before the checks below, so a mask that
    // ends up without a mesh is still put in its hidden state.
    if (const auto material = mask->Material()) {
      material->SetInt("_Stencil", 0);
      material->SetColor("_Color", kHiddenMaskColor);
    }
    const auto collider = mask->GameObject()->GetComponent<Platform::PolygonCollider2D>();
    if (collider) collider->SetEnabled(false);
    const auto filter = mask->GameObject()->GetComponent<Platform::MeshFilter>();
    if (!collider || !filter || !silhouetteCollider) {
      LogUtil::LogError(*mask,
                        "A sticker mask needs a polygon collider, a mesh filter and the "
                        "sticker's silhouette");
      continue;
    }
    // Mask, silhouette and contour go into the same operation, so they have to share one
    // coordinate space. The two colliders are therefore converted to world space here.
    const auto maskPolygon = MaskWorldPolygon(*collider);
    const auto silhouette = MaskWorldPolygon(*silhouetteCollider);
    if (!maskPolygon || !silhouette || !contour) continue;
    // The pieces kept from earlier outlines are passed in as well, so the result can depend on the
    // order of the outlines.
    const auto pieces = StickerMaskBuilder::BuildPieces(*maskPolygon, *silhouette, *contour,
                                                        StickerMaskBuilder::Unflatten(_maskPieces));
    if (!pieces) continue;

    const auto transform = mask->Transform();
    // The pieces are in world space while a mesh holds local vertices, so each point goes back
    // through the mask's own transform. PlayFlyParticles later makes the opposite conversion.
    const StickerMaskBuilder::MeshData data = StickerMaskBuilder::Triangulate(
        *pieces,
        [&transform](const Platform::Vector3& p) { return transform->InverseTransformPoint(p); });
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices(data.Vertices);
    mesh->SetTriangles(data.Triangles);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    filter->SetMesh(mesh);
    // Skipped masks add nothing here, so an index into _maskPieces need not match the index of an
    // outline.
    _maskPieces.push_back(StickerMaskBuilder::Flatten(*pieces));
  }
}

// Clones the template under the drawing panel and gives it the points. Returns null without a
// template, an informer or a line renderer, so callers have to test the result.
Platform::Ref<Platform::LineRenderer> NumbersStickerController::GenerateContour(
    const std::vector<Platform::Vector3>& points,
    const Platform::Ref<Platform::GameObject>& lineTemplate, std::int32_t sortingOrder) {
  if (!lineTemplate || !informer_) return nullptr;
  const auto clone = Platform::Object::Instantiate(lineTemplate, informer_->DrawingPanel());
  const auto line = clone->GetComponent<Platform::LineRenderer>();
  if (!line) {
    LogUtil::LogError(*lineTemplate, "A contour line template needs a line renderer");
    return nullptr;
  }
  // Without a current level the line keeps the colours of its template.
  if (const auto level = CurrentLevel()) {
    line->SetStartColor(level->LevelSettings.CountourColor);
    line->SetEndColor(level->LevelSettings.CountourColor);
  }
  line->SetPositionCount(static_cast<int>(points.size()));
  line->SetPositions(points);
  line->SetSortingLayerName("Objects");
  line->SetSortingOrder(sortingOrder);
  return line;
}

// Replaces any earlier highlight with one that runs from the start of the contour to the end of
// the current segment. As the old line is removed before the conditions are tested, a call that
// fails them just hides the highlight.
void NumbersStickerController::ShowHighlightRenderer() {
  HideHighlightRenderer();
  const auto level = CurrentLevel();
  if (_completed || !level || !level->ShowLines || !level->ShowMovingTipLine || !_initArgs) return;
  const std::int64_t middle = _initArgs->DifficultySetSetting().GameConfig.ControlMiddlePointCount;
  // If a segment has 40 points, index 2 asks for 120, and a contour of 100 points limits that to
  // 100. Index -1 gives 0, hence an empty line. The clamp keeps the iterator range below within
  // the vector.
  const std::int64_t end =
      std::clamp<std::int64_t>(MicroSegmentsInSegment * middle * (_currentSegmentIndex + 1), 0,
                               static_cast<std::int64_t>(_contourPoints.size()));
  const std::vector<Platform::Vector3> points(_contourPoints.begin(), _contourPoints.begin() + end);
  _highlightLineRenderer = GenerateContour(
      points, LoadEffectTemplate(_initArgs->Config().HighlightLinePrefab), kHighlightSortingOrder);
  if (!_highlightLineRenderer) return;
  if (!_countourLineRenderers.empty() && _countourLineRenderers[0])
    _highlightLineRenderer->SetWidthMultiplier(_countourLineRenderers[0]->WidthMultiplier());
  // The line stays visible without a material; it just does not scroll.
  const auto material = _highlightLineRenderer->Material();
  if (!material) return;
  // The texture scrolls one unit a second.
  _highlightLineRendererTween =
      Platform::Tweens::To(
          [material] { return material->MainTextureOffset(); },
          [material](Platform::Vector2 offset) { material->SetMainTextureOffset(offset); },
          Platform::Vector2(-kHighlightScrollSeconds, 0.0f), kHighlightScrollSeconds)
          .SetEase(Platform::Ease::Linear)
          .SetTarget(Platform::Ref<Platform::Object>(_highlightLineRenderer));
}

void NumbersStickerController::HideHighlightRenderer() {
  if (!_highlightLineRenderer) {
    _highlightLineRenderer = nullptr;
    return;
  }
  // The tween writes to the line's material, so it is stopped before the line's object is
  // destroyed.
  _highlightLineRendererTween.Kill();
  _highlightLineRendererTween = nullptr;
  const auto object = _highlightLineRenderer->GameObject();
  // Deactivating the object hides the line at once, without relying on the moment at which Destroy
  // takes effect.
  object->SetActive(false);
  Platform::Object::Destroy(object);
  _highlightLineRenderer = nullptr;
}

// Switches a mask to its revealed state, at once or through a colour flash. An index out of range,
// or an outline without a mask or material, changes nothing.
void NumbersStickerController::ShowStickerMask(std::int32_t maskIndex, bool withAnimation) {
  if (!informer_) return;
  const auto& outlines = informer_->StickerOulines();
  if (maskIndex < 0 || maskIndex >= static_cast<std::int32_t>(outlines.size())) return;
  const auto mask = outlines[static_cast<std::size_t>(maskIndex)].Mask();
  if (!mask) return;
  const auto material = mask->Material();
  if (!material) return;
  material->SetInt("_Stencil", 1);
  mask->GameObject()->SetActive(true);
  const auto level = CurrentLevel();
  // The flash takes its colours from the level, so without one the mask goes straight to the final
  // colour.
  if (!withAnimation || !level) {
    material->SetColor("_Color", kRevealedMaskColor);
    return;
  }

  const Platform::Color target = EffectColorWithAlpha(level->LevelSettings.CountourColor, 0.0f);
  const Platform::Color drawn = level->LevelSettings.DrawCountourColor;
  // The mask is lifted just above the background lines for the flash, and the callback in the
  // sequence puts this order back.
  const int notedOrder = mask->SortingOrder();
  const auto background =
      informer_->GameObject()->GetComponentInChildren<NumbersStickerBackgroundInformer>(true);
  if (background && background->LinesMeshRenderer())
    mask->SetSortingOrder(background->LinesMeshRenderer()->SortingOrder() + 1);
  material->SetColor("_Color", target);

  Platform::Ref<Platform::AudioClip> sound;
  if (_initArgs && _initArgs->NumbersContentBundleConfig())
    sound = LoadEffectClip(_initArgs->NumbersContentBundleConfig()->AllControlPointsCompletedSound);
  // The callbacks below hold copies of these references instead of the controller, so they do not
  // depend on its lifetime.
  const auto source = _numbersAudioSource;
  const auto fade = [material](Platform::Color from, Platform::Color to) {
    return Platform::Tweens::To(
        [material, from, to](float t) {
          material->SetColor("_Color", Platform::Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
        },
        0.0f, 1.0f, kMaskRevealHalf);
  };
  // The callback runs 1.5 s in, when the drawn colour is at its strongest: the order is restored
  // and the sound played there, before the colour fades back to zero alpha.
  _showShowStickerMaskTween = Platform::Tweens::Sequence()
                                  .AppendInterval(kMaskRevealDelay)
                                  .Append(fade(target, drawn))
                                  .AppendCallback([mask, notedOrder, source, sound] {
                                    if (mask) mask->SetSortingOrder(notedOrder);
                                    if (source && sound) source->PlayOneShot(sound);
                                  })
                                  .Append(fade(drawn, target))
                                  .SetTarget(Platform::Ref<Platform::Object>(mask));
}

// Sends each drawn point to a random place in the mask completed last, then fades it out. Targets,
// colours and times are fixed up front, and the tween merely evaluates them.
void NumbersStickerController::PlayFlyParticles() {
  if (!informer_) return;
  const auto& outlines = informer_->StickerOulines();
  // _completedCount must already include the outline just finished: a count of 1 selects outline
  // 0, and a count of 0 selects none.
  const std::int32_t completed = _completedCount - 1;
  Platform::Ref<Platform::MeshRenderer> mask;
  if (completed >= 0 && completed < static_cast<std::int32_t>(outlines.size()))
    mask = outlines[static_cast<std::size_t>(completed)].Mask();
  const auto filter = mask ? mask->GameObject()->GetComponent<Platform::MeshFilter>()
                           : Platform::Ref<Platform::MeshFilter>();
  const auto mesh = filter ? filter->SharedMesh() : Platform::Ref<Platform::Mesh>();
  const std::vector<int> triangles = mesh ? mesh->Triangles() : std::vector<int>{};
  const std::vector<Platform::Vector3> vertices =
      mesh ? mesh->Vertices() : std::vector<Platform::Vector3>{};

  // Running totals of the triangle areas, used to choose triangles in proportion to their size so
  // that the points spread evenly over the mask.
  std::vector<float> cumulative;
  float total = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    total += GetTriangleSquare(vertices[static_cast<std::size_t>(triangles[i])],
                               vertices[static_cast<std::size_t>(triangles[i + 1])],
                               vertices[static_cast<std::size_t>(triangles[i + 2])]);
    cumulative.push_back(total);
  }

  for (DrawPoint& point : _drawPoints) {
    point.StartPosition = point.FinishPosition;
    // Without a mask to fly into, the point fades where it lies.
    if (!cumulative.empty()) {
      // Areas 1 and 3 give totals 1 and 4: r = 0.5 picks the first triangle and r = 1 or 2.5 the
      // second. When r equals the total no entry is larger, so the last triangle is taken.
      const float r = Platform::Random::Range(0.0f, total);
      const auto found = std::upper_bound(cumulative.begin(), cumulative.end(), r);
      const std::size_t triangle = found == cumulative.end()
                                       ? cumulative.size() - 1
                                       : static_cast<std::size_t>(found - cumulative.begin());
      const Platform::Vector3 local =
          GetRandomPointAtTriangle(vertices[static_cast<std::size_t>(triangles[triangle * 3])],
                                   vertices[static_cast<std::size_t>(triangles[triangle * 3 + 1])],
                                   vertices[static_cast<std::size_t>(triangles[triangle * 3 + 2])]);
      point.FinishPosition = mask->Transform()->TransformPoint(local);
    }
    // The colour the point had reached becomes the start of the fade, so its old value is read
    // before FinishColor is overwritten.
    point.StartColor = point.FinishColor;
    point.FinishColor = EffectColorWithAlpha(point.StartColor, 0.0f);
    // Times are fractions of the tween's 0 to 1 range, not seconds. The latest landing is at 0.2 +
    // 0.6 = 0.8, and the fade takes another 0.1, so each point is done by 0.9.
    point.StartTime = Platform::Random::Range(0.0f, 0.2f);
    point.FlyDurationTime = Platform::Random::Range(0.45f, 0.6f);
  }

  // The tween holds a weak pointer, so it does not keep the controller alive and does nothing once
  // the controller is gone.
  const std::weak_ptr<ControllerBase<NumbersStickerInformer>> weak = weak_from_this();
  // Two running tweens would write to the same stroke points, so the earlier one is stopped first.
  _flyParticlesTween.Kill();
  _flyParticlesTween =
      Platform::Tweens::To(
          [weak](float t) {
            const auto owner = weak.lock();
            if (!owner) return;
            auto& self = static_cast<NumbersStickerController&>(*owner);
            for (const DrawPoint& point : self._drawPoints) {
              if (!point.State) continue;
              // With a start of 0.2 and a duration of 0.6, t = 0.5 gives 0.5, halfway. Values
              // below 0 or above 1 are clamped for the position, so a point waits at its start and
              // then rests at its target.
              const float u = (t - point.StartTime) / point.FlyDurationTime;
              const auto index = static_cast<std::size_t>(point.IndexInDrawingState);
              auto& stroke = *point.State;
              if (index < stroke.Points.size()) {
                stroke.Points[index] =
                    point.StartPosition +
                    (point.FinishPosition - point.StartPosition) * std::clamp(u, 0.0f, 1.0f);
              }
              // Fading begins after landing. The factor 10 makes it last 0.1 of the tween: for a
              // landing at 0.8, t = 0.85 gives k = 0.5.
              if (u > 1.0f && index < stroke.Colors.size()) {
                const float k =
                    std::clamp((t - point.StartTime - point.FlyDurationTime) * 10.0f, 0.0f, 1.0f);
                stroke.Colors[index] =
                    Platform::Color::Lerp(point.StartColor, point.FinishColor, k);
              }
            }
            // Strokes are redrawn after all points have been updated, so each is drawn once per
            // step however many points it has.
            for (const auto& stroke : self._drawingStates)
              if (stroke) stroke->Draw(self._scale);
          },
          0.0f, 1.0f, kFlyDuration)
          .SetTarget(Platform::Ref<Platform::Object>(informer_));
}

// Ends the sticker with an animation when duration is positive and applies the end state at once
// otherwise. The completion callback runs first, even without an informer, and is told which of
// the two it is.
void NumbersStickerController::PlayObjectFinish(float duration) {
  if (_onCompleted) _onCompleted(*this, duration > 0.0f);
  if (!informer_) return;
  const auto& visual = informer_->VisualGameObject();
  if (visual) visual->SetActive(true);
  std::vector<Platform::Ref<Platform::SpriteRenderer>> sprites;
  if (const auto& background = informer_->Background())
    sprites = background->GetComponentsInChildren<Platform::SpriteRenderer>();

  if (duration > 0.0f) {
    if (visual) {
      const auto transform = visual->Transform();
      // The two scalings follow each other, so the visual needs twice the duration, while the fade
      // below is over after one.
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Scale(transform, kFinishScale, duration))
          .Append(Platform::Tweens::Scale(transform, 1.0f, duration));
    }
    if (_initArgs && _initArgs->NumbersContentBundleConfig() && _numbersAudioSource) {
      if (const auto sound =
              LoadEffectClip(_initArgs->NumbersContentBundleConfig()->ObjectCompletedSound))
        _numbersAudioSource->PlayOneShot(sound);
    }
    const auto level = CurrentLevel();
    const Platform::Color lineColor =
        level ? level->LevelSettings.CountourColor : Platform::Color::White();
    // The tween works on its own copy of the list, so clearing or refilling _countourLineRenderers
    // does not change which lines it fades.
    const auto lines = _countourLineRenderers;
    Platform::Tweens::To(
        [sprites, lines, lineColor](float alpha) {
          for (const auto& sprite : sprites)
            if (sprite) sprite->SetColor(EffectColorWithAlpha(sprite->Color(), alpha));
          for (const auto& line : lines) {
            if (!line) continue;
            line->SetStartColor(EffectColorWithAlpha(lineColor, alpha));
            line->SetEndColor(EffectColorWithAlpha(lineColor, alpha));
          }
        },
        1.0f, 0.0f, duration)
        .SetTarget(Platform::Ref<Platform::Object>(informer_));
    return;
  }

  // Zero alpha hides the strokes while their points are kept; the colours take effect through
  // Draw.
  for (const auto& stroke : _drawingStates) {
    if (!stroke) continue;
    for (auto& color : stroke->Colors) color.a = 0;
    stroke->Draw(_scale);
  }
  for (const auto& line : _countourLineRenderers)
    if (line) line->SetEnabled(false);
}

}  // namespace Velmoor::App::Numbers

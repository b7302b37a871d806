#pragma once
// A sticker's view, authored per sticker: the closed contour with its outlines (each with its dot
// offsets, direction and reveal mask), the silhouette, the zoom area, the picture shown when
// completed, the background with its animator, the event trigger that receives taps and drags,
// the drawing panel and the background-lines material.

#include <vector>

#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "games/numbers/level/PuzzleNumberInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventTrigger.h"

namespace Velmoor::App::Numbers {

// One tracing pass over the sticker's contour.
struct StickerOutlineConfig {
  // Fractions of the contour, increasing, where the outline's numbered dots sit.
  const std::vector<float>& ControlPointOffsets() const noexcept { return _controlPointOffsets; }
  bool InvertDrawingDirection() const noexcept { return _invertDrawingDirection; }
  // With a PolygonCollider2D on its object outlining the mask; may be none.
  const Platform::Ref<Platform::MeshRenderer>& Mask() const noexcept { return _mask; }
  // With excludeFirst: 0 for index 0, index + startNumber - 1 after; else index + startNumber.
  static std::int32_t GetNumberByIndex(std::int32_t index, std::int32_t startNumber,
                                       bool excludeFirst);

  // The document's fields.
  std::vector<float> _controlPointOffsets;
  bool _invertDrawingDirection = false;
  Platform::Ref<Platform::MeshRenderer> _mask;
};

struct StickerBackgroundConfig {
  const Platform::Ref<Platform::Material>& LinesMaterial() const noexcept { return _linesMaterial; }

  // The document's field.
  Platform::Ref<Platform::Material> _linesMaterial;
};

class NumbersStickerInformer final : public PuzzleNumberInformer {
 public:
  NumbersStickerInformer() = default;

  // RegenerateMeshes(false).
  void RegenerateInvoke();
  // The background lines quad, the paper and burn meshes from the silhouette and its inner
  // shadow. Stops at the first missing piece, logging it unless `fromUpdate`.
  void RegenerateMeshes(bool fromUpdate);
  // Developer check of the second outline's mask against the silhouette.
  void Test();

  const std::vector<DelayedEngineEvent>& OnLevelStarted() const noexcept { return _onLevelStarted; }
  const std::vector<DelayedEngineEvent>& OnLevelContinued() const noexcept {
    return _onLevelContinued;
  }
  const std::vector<DelayedEngineEvent>& OnCompleted() const noexcept { return _onCompleted; }
  const Platform::Ref<Platform::BezierCurve>& Contour() const noexcept { return _contour; }
  const std::vector<Platform::Ref<Platform::BezierCurve>>& FakeCountours() const noexcept {
    return _fakeCountours;
  }
  const Platform::Ref<Platform::BoxCollider2D>& ZoomArea() const noexcept { return _zoomArea; }
  const Platform::Ref<Platform::GameObject>& VisualGameObject() const noexcept {
    return _visualGameObject;
  }
  const Platform::Ref<Platform::GameObject>& Background() const noexcept { return _background; }
  const Platform::Ref<Platform::PolygonCollider2D>& SilhouetteCollider2D() const noexcept {
    return _silhouetteCollider2D;
  }
  const Platform::Ref<Platform::SpriteRenderer>& BackgroundLinesSpriteRenderer() const noexcept {
    return _backgroundLinesSpriteRenderer;
  }
  const Platform::Ref<Platform::EventTrigger>& EventTrigger() const noexcept {
    return _eventTrigger;
  }
  const Platform::Ref<Platform::Transform>& DrawingPanel() const noexcept { return _drawingPanel; }
  const Platform::Ref<Platform::MeshFilter>& PaperMeshFilter() const noexcept {
    return _paperMeshFilter;
  }
  const StickerBackgroundConfig& BackgroundConfig() const noexcept { return _backgroundConfig; }
  float ControlPointScale() const noexcept { return _controlPointScale; }
  const std::vector<StickerOutlineConfig>& StickerOulines() const noexcept {
    return _stickerOulines;
  }

  // The document's fields (each also readable through the Part's property names).
  std::vector<DelayedEngineEvent> _onLevelStarted;
  std::vector<DelayedEngineEvent> _onLevelContinued;
  std::vector<DelayedEngineEvent> _onCompleted;
  Platform::Ref<Platform::BezierCurve> _contour;
  std::vector<Platform::Ref<Platform::BezierCurve>> _fakeCountours;
  Platform::Ref<Platform::BoxCollider2D> _zoomArea;
  Platform::Ref<Platform::GameObject> _visualGameObject;
  Platform::Ref<Platform::GameObject> _background;
  Platform::Ref<Platform::PolygonCollider2D> _silhouetteCollider2D;
  Platform::Ref<Platform::SpriteRenderer> _backgroundLinesSpriteRenderer;
  Platform::Ref<Platform::EventTrigger> _eventTrigger;
  Platform::Ref<Platform::Transform> _drawingPanel;
  Platform::Ref<Platform::MeshFilter> _paperMeshFilter;
  StickerBackgroundConfig _backgroundConfig;
  float _controlPointScale = 1.0f;
  std::vector<StickerOutlineConfig> _stickerOulines;
  bool Regenerate = false;
  bool Testing = false;
};

}  // namespace Velmoor::App::Numbers

#pragma once
// The raycaster of a canvas, on the canvas's object: the canvas's own graphics (those whose
// nearest canvas it is) that are raycast targets, drawn (not culled, with a depth) and hit by
// the point (their rect and every raycast filter above them: canvas groups, masks, image alpha)
// are hits, deepest first. Overlay canvases sort by their sorting order and render order before
// other raycasters; camera canvases by their camera. With ignoreReversedGraphics, graphics that
// face away are skipped; blocking objects (2D and/or 3D colliders of the blocking mask, camera
// canvases only) hide the graphics behind the nearest such collider.

#include <cstdint>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventTypes.h"

namespace Platform {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  bool IgnoreReversedGraphics() const noexcept { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool value) noexcept { ignoreReversedGraphics_ = value; }
  BlockingObjects GetBlockingObjects() const noexcept { return blockingObjects_; }
  void SetBlockingObjects(BlockingObjects value) noexcept { blockingObjects_ = value; }
  LayerMask BlockingMask() const noexcept { return blockingMask_; }
  void SetBlockingMask(LayerMask mask) noexcept { blockingMask_ = mask; }

  // Overlay canvases: the canvas's sorting order / its root canvas's render order.
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;
  // None for overlay canvases and camera canvases without a camera; else the canvas's camera,
  // or the main camera.
  Ref<Camera> EventCamera() const override;
  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;

 private:
  friend void RegisterEventTypes(Base::Reflection::Registry& registry);
  Ref<Platform::Canvas> OwnCanvas() const;
  // The graphics whose nearest enabled canvas is `canvas`, in hierarchy order.
  static void CollectGraphics(Platform::Canvas& canvas, std::vector<Graphic*>& out);

  bool ignoreReversedGraphics_ = true;
  BlockingObjects blockingObjects_ = BlockingObjects::None;
  LayerMask blockingMask_{-1};
  // A drawn candidate and where it may be hit on the screen (canvases without a camera): the
  // box around its padded rect's corners, kept while its transform's world version holds.
  struct Candidate {
    Graphic* graphic = nullptr;
    const Platform::Transform* transform = nullptr;
    std::uint64_t version = 0;
    Vector4 padding;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool bounded = false;
  };
  // The graphics of `canvas` (CollectGraphics), kept while nothing in the hierarchy changes,
  // their boxes brought up to date when something moved.
  std::vector<Candidate>& Candidates(Platform::Canvas& canvas);
  static void UpdateBounds(Candidate& candidate);

  std::vector<Graphic*> graphics_;  // scratch
  std::vector<Candidate> candidates_;
  const Platform::Canvas* candidatesCanvas_ = nullptr;
  std::uint64_t candidatesStructure_ = 0;
  std::uint64_t candidatesPlacement_ = 0;
  std::vector<Graphic*> hits_;  // scratch
};

}  // namespace Platform

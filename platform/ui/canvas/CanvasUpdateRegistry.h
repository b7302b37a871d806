#pragma once
// The queues of UI elements to rebuild before the canvases draw. Once a frame, in the engine's
// layout phase (and at once through Canvas::ForceUpdateCanvases), the registry runs the layout
// queue, shallowest element first, through Prelayout, Layout and PostLayout, then lets the
// RectMask2D clippers cull and clip, then runs the graphic queue through PreRender and
// LatePreRender. Elements added while a queue runs are taken in the same pass. An element is in
// a queue at most once.

#include "platform/engine/Object.h"

namespace Platform {

class Transform;

enum class CanvasUpdate {
  Prelayout = 0,
  Layout = 1,
  PostLayout = 2,
  PreRender = 3,
  LatePreRender = 4,
  MaxUpdateValue = 5
};

class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate executing) = 0;
  // Its transform; an element whose transform is gone is dropped from the queues.
  virtual Ref<Platform::Transform> ElementTransform() const = 0;
  virtual void LayoutComplete() = 0;
  virtual void GraphicUpdateComplete() = 0;
  virtual bool IsDestroyed() const = 0;
  // Elements in a queue compare by this (layout rebuilders of the same root are the same).
  virtual const void* ElementKey() const { return this; }
};

struct CanvasUpdateRegistry {
  // Owners must unregister before they go away (graphics do on disable).
  static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  // False when the element was already queued or the layout queue is running.
  static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static void RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  // False when the element was already queued or the graphic queue is running (then it logs
  // an error: a graphic may not dirty itself while graphics rebuild).
  static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
  static void UnRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static void UnRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();
  // Runs both queues now (what Canvas::ForceUpdateCanvases does).
  static void PerformUpdate();
};

}  // namespace Platform

#pragma once
// Rebuilds the layout of a subtree: horizontal inputs (children before parents), horizontal
// sizes (parents before children; self controllers before groups on one object), then the same
// for the vertical axis. MarkLayoutForRebuild walks up from a rect through the enabled layout
// groups above it to the layout root and queues that root once for the layout phase;
// ForceRebuildLayoutImmediate rebuilds a root now.

#include "platform/engine/Object.h"
#include "platform/ui/canvas/CanvasUpdateRegistry.h"

namespace Platform {

class RectTransform;

class LayoutRebuilder final : public ICanvasElement {
 public:
  explicit LayoutRebuilder(Ref<Platform::RectTransform> root);

  static void MarkLayoutForRebuild(const Ref<Platform::RectTransform>& rect);
  static void ForceRebuildLayoutImmediate(const Ref<Platform::RectTransform>& layoutRoot);
  // Rebuild passes run since the engine started (each queued root or immediate rebuild is one).
  static int RebuildCount();

  void Rebuild(CanvasUpdate executing) override;
  Ref<Platform::Transform> ElementTransform() const override;
  void LayoutComplete() override;
  void GraphicUpdateComplete() override {}
  bool IsDestroyed() const override;
  const void* ElementKey() const override;

 private:
  Ref<Platform::RectTransform> root_;
};

}  // namespace Platform

#pragma once
// The base of the UI components: a MonoBehaviour told when its rect transform's size changes,
// when its object moves to another parent (and so possibly to another canvas), and when a canvas
// group above it changes.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class GameObject;
class RectTransform;
class Transform;

class UIBehaviour : public MonoBehaviour {
 public:
  // Enabled and on an active object.
  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  // The destruction of this component has taken effect (or is under way).
  bool IsDestroyed() const noexcept { return destroyedFlag_; }

  // Raised by CanvasGroup setters for the UI components below the group.
  virtual void OnCanvasGroupChanged() {}
  virtual void OnDidApplyAnimationProperties() {}

  // Tells the UI components of `object` and below that the canvases above them changed (a
  // canvas was enabled, disabled or changed mode), or that a canvas group did.
  static void BroadcastCanvasHierarchyChanged(const Platform::GameObject& object);
  static void BroadcastCanvasGroupChanged(const Platform::GameObject& object);

 protected:
  UIBehaviour() = default;

  // Derived classes that override these call the base first.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnCanvasHierarchyChanged() {}

  // The object's RectTransform (none for a plain transform).
  RectTransform* OwnRect() const;

 private:
  void DimensionsChanged();
  Base::Subscription dimensionsSubscription_;
  const Platform::Transform* lastParent_ = nullptr;
  bool destroyedFlag_ = false;
};

}  // namespace Platform

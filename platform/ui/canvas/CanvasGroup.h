#pragma once
// Alpha, interactivity and raycast blocking for a subtree. The effective values at an object
// come from the enabled groups on it and above it: alphas multiply, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups ends the walk (itself counted).

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class GameObject;

class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  CanvasGroup() = default;

  float Alpha() const noexcept { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool Interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const noexcept { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const noexcept { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // Raycasts pass this group's objects only while it blocks raycasts.
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

  // The effective values at `object` (1 / true when no group applies).
  static float EffectiveAlpha(const Platform::GameObject& object);
  static bool EffectiveInteractable(const Platform::GameObject& object);
  static bool EffectiveBlocksRaycasts(const Platform::GameObject& object);

 protected:
  // A group switched on or off (or destroyed) changes what counts below it.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void Changed();

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Platform

#pragma once
// Buoy: a numbered buoy of the buoys lesson, a text number (-1 until it is given one) with a
// body, an animation controller whose bool "Active" lifts or lowers it, and a highlight outline.
// A loose buoy is dragged onto the path; the path's own places are PathBuoys.
//
// The number text draws one sorting order above the body, so a buoy lifted over another stays
// readable.

#include <cstdint>

#include "classroom/numbers/TextNumber.h"

namespace Platform {
class Animator;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Buoy : public TextNumber {
 public:
  Buoy() = default;

  bool IsActive() const noexcept { return _isActive; }
  // A change sets the animator's bool "Active" (when there is one) and refreshes the look.
  void SetIsActive(bool value);
  // The body's sorting order (0 without a body).
  int SortingOrder() const;
  // A change sets it on the body and value + 1 on the number text.
  void SetSortingOrder(int value);
  // Back to the body's order at creation.
  void ResetSortingOrder();
  const Platform::Ref<Platform::SpriteRenderer>& Outline() const noexcept { return _outline; }
  int DefaultSortingOrder() const noexcept { return _defaultSortingOrder; }

  // Refreshes the look after a state change; nothing to refresh on a loose buoy.
  virtual void SetValue() {}

  // ---- the view template's fields ---------------------------------------------------------
  // The buoy's body (required for the sorting order; absent: order 0, nothing drawn).
  Platform::Ref<Platform::MeshRenderer> _buoy;
  // Its animation controller with the bool "Active" (may be absent).
  Platform::Ref<Platform::Animator> _animator;
  // Its highlight, the sprite renderer of its child "Outline" (may be absent: no blink).
  Platform::Ref<Platform::SpriteRenderer> _outline;
  // (`_text`, the number's text, comes from TextNumber.)

 protected:
  void Awake() override;

  int _defaultSortingOrder = 0;
  bool _isActive = false;
};

}  // namespace Velmoor::App::Classroom

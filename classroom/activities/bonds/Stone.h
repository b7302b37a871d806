#pragma once
// Stone: a numbered stepping stone of the stones lesson, a lightable number with a picture, a
// glowing outline and a collider that takes drags and taps. A loose stone is at rest while
// IsActive; DropPointStone (a gap of the path) reuses the flag for "still empty".
//
// The number text draws one sorting order above the picture and the outline one below it, so a
// stone lifted over another stays readable.

#include <cstdint>

#include "classroom/numbers/LightableTextNumber.h"

namespace Platform {
class Collider2D;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Stone : public LightableTextNumber {
 public:
  Stone() = default;

  const Platform::Ref<Platform::SpriteRenderer>& Outline() const noexcept { return _outline; }
  bool IsActive() const noexcept { return _isActive; }
  // A change refreshes the look (SetValue).
  void SetIsActive(bool value);
  // The collider is off (a stone without a collider counts as blocked).
  bool IsBlocked() const;
  void SetIsBlocked(bool value);
  // The picture's order (0 without a picture).
  int SortingOrder() const;
  // A change gives the picture v, the number text v + 1 and the outline v − 1.
  void SetSortingOrder(int value);
  void ResetSortingOrder();
  int DefaultSortingOrder() const noexcept { return _defaultSortingOrder; }

  // Refreshes the look after a state change; nothing to refresh on a loose stone.
  virtual void SetValue() {}

  // ---- the view template's fields ---------------------------------------------------------
  // The stone's picture (may be absent: order 0, nothing drawn).
  Platform::Ref<Platform::SpriteRenderer> _stone;
  // The outline that glows in hints, hidden otherwise (may be absent: no glow).
  Platform::Ref<Platform::SpriteRenderer> _outline;
  // Takes drags and taps; disabled = blocked (may be absent: always blocked).
  Platform::Ref<Platform::Collider2D> _collider;
  // (`_text` and the two text materials come from the number bases.)

 protected:
  void Awake() override;

  // The picture's order when the stone woke.
  int _defaultSortingOrder = 0;
  bool _isActive = false;
};

}  // namespace Velmoor::App::Classroom

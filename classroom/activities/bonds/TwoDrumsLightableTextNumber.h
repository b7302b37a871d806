#pragma once
// TwoDrumsLightableTextNumber: the tile of the two-drum lessons. While its drum spins it sinks two
// sorting steps (MoveBack) and comes up again when the drum stops (MoveForward), so the tiles of
// a spinning drum pass under the frame.

#include "classroom/numbers/LightableTextNumber.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class TwoDrumsLightableTextNumber : public LightableTextNumber {
 public:
  TwoDrumsLightableTextNumber() = default;

  bool IsBack() const noexcept { return _isBack; }
  // When not back: background at _defaultSortingOrder, text one above.
  void MoveBack();
  // When back: background at _defaultSortingOrder + 2, text + 3.
  void MoveForward();
  int DefaultSortingOrder() const noexcept { return _defaultSortingOrder; }

  // ---- the view template's fields ---------------------------------------------------------
  // The tile's picture (may be absent: only the text moves).
  Platform::Ref<Platform::SpriteRenderer> _background;

 protected:
  void Awake() override;

  // The background's order when the tile woke, minus 2.
  int _defaultSortingOrder = 0;
  bool _isBack = false;
};

}  // namespace Velmoor::App::Classroom

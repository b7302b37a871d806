#pragma once
// SelectableTenFrame: a tappable ten frame that shows a number as its first dots and can be
// marked as chosen by a selection sprite around it. The frame template binds its button to
// ButtonClickHandler; the lesson that owns the frame sets OnTenFrameClick.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class SelectableTenFrame : public Platform::MonoBehaviour {
 public:
  SelectableTenFrame() = default;

  // Shows or hides the selection sprite's object.
  void Select(bool selected);
  // -1 until a number was set.
  std::int32_t CurrentNumber() const noexcept { return _currentNumber; }
  // Ignored when equal to the current number, negative or above the number of dots; otherwise
  // the first value dots are enabled and the others disabled.
  void SetCurrentNumber(std::int32_t value);
  // Bound to the frame's button in the template.
  void ButtonClickHandler();

  const Platform::Ref<Platform::SpriteRenderer>& SelectedTenFrame() const noexcept {
    return _selectedTenFrame;
  }
  const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Crystals() const noexcept {
    return _crystals;
  }

  // Called with the frame on a tap; may be empty.
  Base::Action<const Platform::Ref<SelectableTenFrame>&> OnTenFrameClick;

  // ---- the frame template's fields --------------------------------------------------------
  // The dots of the cells in counting order; each may have an "Outline" child for the hints.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _crystals;
  // The frame's own sprite; may be absent.
  Platform::Ref<Platform::SpriteRenderer> _tenFrame;
  // The selection sprite around the frame; absent means the frame never shows as chosen.
  Platform::Ref<Platform::SpriteRenderer> _selectedTenFrame;

 private:
  std::int32_t _currentNumber = -1;
};

}  // namespace Velmoor::App::Classroom

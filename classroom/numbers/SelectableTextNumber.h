#pragma once
// SelectableTextNumber: a text number the child can select: selected, it shows its marker and
// takes the selected text colour. A tap (ButtonClickHandler, wired by the template) raises
// OnButtonClick; the lesson decides what selecting means.

#include "base/Event.h"
#include "classroom/numbers/TextNumber.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class SelectableTextNumber : public TextNumber {
 public:
  SelectableTextNumber() = default;

  // Nothing when the state does not change.
  void Select(bool selected);
  bool IsSelected() const noexcept { return _isSelected; }
  void ButtonClickHandler() { OnButtonClick.Raise(*this); }

  Base::Event<SelectableTextNumber&> OnButtonClick;

  Platform::Color _normalColor = Platform::Color::White();
  Platform::Color _selectedColor = Platform::Color::White();
  Platform::Ref<Platform::GameObject> _selected;
  Platform::Ref<Platform::SpriteRenderer> _outline;

 private:
  bool _isSelected = false;
};

}  // namespace Velmoor::App::Classroom

#pragma once
// A key of the key puzzle, on a 3D collider. The primary pointer chooses it by a click that is
// not the end of a drag, or by starting a drag on it: a drag chooses once, at its start.

#include "base/Event.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/3d/Collider.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::App::Numbers {

class NumbersSelectVariantButton : public Platform::MonoBehaviour,
                                   public Platform::IPointerDownHandler,
                                   public Platform::IPointerUpHandler,
                                   public Platform::IPointerClickHandler,
                                   public Platform::IBeginDragHandler,
                                   public Platform::IDragHandler,
                                   public Platform::IEndDragHandler {
 public:
  NumbersSelectVariantButton() = default;

  bool IsCorrectAnswer() const noexcept { return _isCorrectAnswer; }
  // Raised with IsCorrectAnswer at a choice, before the editor's slot.
  Base::Event<bool> OnClick;
  // The collider takes the pointer only while enabled.
  void SetEnabled(bool enabled);

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

 protected:
  friend void detail::RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder& module);

  bool _isCorrectAnswer = false;
  Platform::Ref<Platform::Collider> _collider;
  Platform::InspectorEvent<> _onClick;

 private:
  void Choose();
};

}  // namespace Velmoor::App::Numbers

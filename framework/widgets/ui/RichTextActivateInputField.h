#pragma once
// Fixes around the rich-text package's controls. RichTextActivateInputField: when started, its
// object becomes the event system's selected object and the rich-text input field on it is
// activated (focus, on-screen keyboard). RichText_DropdownFixLayer: on a click, the first canvas
// below the drop-down on its object (its opened list) is put on sortingLayerName.

#include <string>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class RichTextDropdown;
}

namespace Quarn::Engine::UI {

class RichTextActivateInputField : public Platform::MonoBehaviour {
 public:
  RichTextActivateInputField() = default;

 protected:
  void Start() override;
};

class RichText_DropdownFixLayer : public Platform::MonoBehaviour,
                                  public Platform::IPointerClickHandler {
 public:
  RichText_DropdownFixLayer() = default;

  std::string sortingLayerName = "UI";
  void OnPointerClick(Platform::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Platform::Ref<Platform::RichTextDropdown> _dropdown;
};

}  // namespace Quarn::Engine::UI

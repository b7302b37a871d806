#pragma once
// BackKeyButton: the platform's back key (the desktop's Escape) presses the button it sits on,
// as a tap would: pointer down, up and click on its object, so whatever listens to the button
// at that moment (its click, its press or its release) runs.
//
// Of the back-key buttons that are active and enabled, the one enabled last takes the key, at
// most once a frame: a window or screen opened over another takes the key from the one beneath.
// When that one is not interactable (its selectable is locked, or a canvas group above it
// forbids interaction), the key does nothing: a back button locked during an animation is not
// bypassed, and the screen beneath is not reached either.
//
//   Quarn::Engine::UI::BackKeyButton::Attach(view->_backButton->GameObject());

#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class GameObject;
}

namespace Quarn::Engine::UI {

class BackKeyButton : public Platform::MonoBehaviour {
 public:
  BackKeyButton() = default;

  // Adds the component to the object unless it has one; none for an empty handle.
  static Platform::Ref<BackKeyButton> Attach(const Platform::Ref<Platform::GameObject>& object);
  // The button that takes the key now (the last one enabled), if any.
  static Platform::Ref<BackKeyButton> Current();

  // Presses the button as a tap would; nothing when it is not interactable.
  void Press();
  bool Interactable() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Quarn::Engine::UI

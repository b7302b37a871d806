#pragma once
// HiddenObject: one number hidden in a search picture. A tap (ButtonClickHandler, bound in the
// view template to the object's Button2D or event trigger) marks it found the first time and
// raises OnFound every time, so a lesson can speak the number again on a repeated tap.
//
// Setting IsFound to a new value calls the virtual Found, which shows or hides the "found"
// marker; the animated variant (LiveHiddenObject) plays its tap animation and flies instead.
// Main thread only.

#include <optional>
#include <string>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Collider2D;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class HiddenObject : public Platform::MonoBehaviour {
 public:
  HiddenObject() = default;

  bool IsFound() const noexcept { return _isFound; }
  // A different value is stored and passed to Found; the same value does nothing.
  void SetIsFound(bool value);
  // The tap area's enabled flag: false without a collider.
  bool Interactable();
  void SetInteractable(bool value);

  // Bound to the object's tap in the view template.
  void ButtonClickHandler();

  // The text of the first text component below the object (inactive ones included); empty when
  // there is none.
  std::string NumberText() const;

  // Raised on every tap, with the tapped object.
  Base::Event<HiddenObject&> OnFound;

  // ---- the view template's fields ---------------------------------------------------------
  // The marker shown while the object counts as found. May be absent (nothing is shown).
  Platform::Ref<Platform::GameObject> _found;

 protected:
  virtual void Found(bool value);

  bool _isFound = false;

 private:
  // Looked up on the object at first use.
  Platform::Ref<Platform::Collider2D> Collider();

  Platform::Ref<Platform::Collider2D> _collider;
  bool _colliderLookedUp = false;
};

}  // namespace Velmoor::App::Classroom

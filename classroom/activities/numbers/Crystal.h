#pragma once
// Crystal: one tappable crystal of the crystal counter's row. Its button's click is bound to
// ButtonClickHandler in the crystal template. A crystal counts once: the click lights it, tells the
// handler the lesson gave it and makes it untappable again, so only the crystal the lesson armed
// next reacts.

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Button2D;

class Crystal : public Platform::MonoBehaviour {
 public:
  Crystal() = default;

  // Enables or disables the button and keeps the handler (none clears it).
  void SetInteractable(bool interactable, Base::Action<> handler);
  // Bound to the button's click in the template: lights the crystal, calls the handler when one
  // is set, then disarms itself.
  void ButtonClickHandler();
  // The plain picture, untappable, and the renderer on or off.
  void SetCrystalVisible(bool visible);
  // The lit picture when true, the plain one when false.
  void SetLighting(bool lighting);

  bool IsInteractable() const;
  bool IsLit() const;

  // ---- the crystal template's fields ------------------------------------------------------
  // The crystal's button (a Button2D on a 2D collider); absent: the crystal cannot be tapped.
  Platform::Ref<Button2D> _button;
  // The plain and the lit picture.
  Platform::Ref<Platform::Sprite> _crystal;
  Platform::Ref<Platform::Sprite> _crystalLight;
  // The renderer that shows them.
  Platform::Ref<Platform::SpriteRenderer> _sprite;

 private:
  void ShowSprite(const Platform::Ref<Platform::Sprite>& sprite);

  Base::Action<> _crystalClickHandler;
};

}  // namespace Velmoor::App::Classroom

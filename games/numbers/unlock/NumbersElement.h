#pragma once
// One bridge slot or drifting tile of the bridge puzzle: its scene object, the number its label
// shows, and two states that decide whether it can be tapped and where it is drawn. A tile is
// tappable only while it drifts and is not flying; a flying tile is drawn over everything
// ("UI"), a placed one with the bridge ("Ground"), a drifting one in "Default".
//
// Reference type: the puzzle and a tap handler share it. A wrapped object destroyed elsewhere
// leaves the element inert.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class Collider2D;
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Numbers {

class NumbersElement {
 public:
  // Writes the number's caption and switches the particles off.
  NumbersElement(std::int32_t number, Platform::Ref<Platform::GameObject> sceneObject);

  // Unset until first written.
  std::optional<bool> IsDragging() const noexcept { return _isDragging; }
  void SetIsDragging(bool value);
  std::optional<bool> IsMoving() const noexcept { return _isMoving; }
  void SetIsMoving(bool value);

  std::int32_t Number() const noexcept { return _number; }
  const Platform::Ref<Platform::GameObject>& GameObject() const noexcept { return _gameObject; }
  Platform::Ref<Platform::Transform> Transform() const;
  // Where a flying tile returns to; it drifts on while the tile flies.
  Platform::Vector3 ReturningPosition;
  // The tile's tap, held for as long as the element.
  Base::Subscription Tap;

  void Show();
  void Hide();
  void HideAndDestroy();

  // "<sprite=d>" for each decimal digit: the label draws digits as inline sprites.
  static std::string GetCaption(std::int32_t number);

 private:
  void Refresh();
  void SetParticlesActive(bool active);

  Platform::Ref<Platform::GameObject> _gameObject;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Collider2D> _collider;
  std::vector<Platform::Ref<Platform::Renderer>> _renderers;
  std::optional<bool> _isDragging;
  std::optional<bool> _isMoving;
  std::int32_t _number = 0;
};

}  // namespace Velmoor::App::Numbers

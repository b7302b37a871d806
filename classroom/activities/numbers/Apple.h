#pragma once
// Apple: one apple of the ten frame with colours, on a basket (the basket's colour, always
// shown) or on a plate (hidden while the plate is empty). Its picture shows its colour; its
// collider is its input area, so a blocked apple (collider off) takes no tap and no drop. A lit
// apple shows its glow and is unblocked; an unlit one is blocked.
//
// Awake applies the authored colour and records the transform and the world position, which
// is where the apple goes back to (DefaultPosition).

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

// The order of the equation's terms; the values index Apple::_apples.
enum class AppleColor : std::int32_t { Red = 0, Green = 1, Yellow = 2 };

class Apple : public Platform::MonoBehaviour {
 public:
  Apple() = default;

  AppleColor CurrentAppleColor() const noexcept { return _appleColor; }
  // The picture is enabled; false without a picture.
  bool Visible() const;
  // The collider is disabled; true without a collider.
  bool Blocked() const;
  const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }
  const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& DraggableObject() const noexcept {
    return _draggableObject;
  }
  const Platform::Ref<Platform::SpriteRenderer>& SpriteRenderer() const noexcept {
    return _spriteRenderer;
  }
  const Platform::Vector3& DefaultPosition() const noexcept { return _defaultPosition; }
  // The apple's own transform (cached at Awake).
  Platform::Ref<Platform::Transform> Transform() const;

  // The colour and its picture from _apples (a colour without a picture keeps the old one;
  // Awake logged it).
  void SetColor(AppleColor color);
  void SetVisible(bool visible);
  // Blocked: the collider is off.
  void SetBlock(bool block);
  // Lit: glow shown, unblocked; unlit: glow hidden, blocked.
  void SetLight(bool light);
  bool Lit() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The apple picture; its enabled flag is the apple's visibility. Required.
  Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
  // One picture per colour, indexed by AppleColor (red, green, yellow). Entries may be absent.
  std::vector<Platform::Ref<Platform::Sprite>> _apples;
  // The colour the apple starts with (a basket's colour).
  AppleColor _appleColor = AppleColor::Red;
  // The input area (the drop area of a plate apple). Required.
  Platform::Ref<Platform::Collider2D> _collider;
  // The glow shown while lit, on its own object. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _light;
  // The drag handle (a DraggableObject on the apple). Required for dragging.
  Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject> _draggableObject;

 protected:
  void Awake() override;

 private:
  Platform::Vector3 _defaultPosition;
  Platform::Ref<Platform::Transform> _transform;
};

}  // namespace Velmoor::App::Classroom

#pragma once
// An eye of a picture's character whose pupil looks toward the child's finger while a stroke is
// drawn: the pupil's local position glides (smooth damping over _focusSpeed s) to _eyeRadius in
// the finger's direction, seen from the eye, and back to its rest position once the stroke ends,
// stopping when its squared speed falls to 0.001 or less.
//
// It finds the picture view in the scene before its first frame and the game root's camera on
// the first frame it needs it; without either it does nothing.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Camera;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Artgame {

class ArtgameDrawingInformer;

namespace detail {
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class EyeFingerFollower final : public Platform::MonoBehaviour {
 public:
  EyeFingerFollower() = default;

  // Squared speeds at or below this end the glide back.
  static constexpr float kRestSpeedSqr = 0.001f;

  const Platform::Vector3& Velocity() const noexcept { return _velocity; }
  const Platform::Vector2& InitialPosition() const noexcept { return _initialPosition; }
  bool WasShifted() const noexcept { return _wasShifted; }

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void detail::RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);

  // The pointer's direction from the eye, times _eyeRadius (z 0); zero on the eye's centre.
  Platform::Vector3 FingerTarget() const;
  void MovePupilToward(const Platform::Vector3& target);

  // Serialized.
  float _eyeRadius = 0.0f;
  float _focusSpeed = 0.0f;
  Platform::Ref<Platform::GameObject> _pupil;

  // Runtime.
  Platform::Vector3 _velocity;
  Platform::Vector2 _initialPosition;
  Platform::Ref<ArtgameDrawingInformer> _artgameDrawingInformer;
  bool _wasShifted = false;
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Velmoor::App::Artgame

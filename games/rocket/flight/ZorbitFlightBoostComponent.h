#pragma once
// Flight objects that act as soon as the rocket's 2D shape overlaps them, each a component beside
// the object's ZorbitFlightObjectComponent on its template:
// - SpeedModifierBoostComponent: a timed boost of the camera speed (start sound, then a loop
//   sound shared by every timed boost; removed after its duration of unscaled time);
// - SpeedModifierColliderBoostComponent: a speed zone, in force while the rocket is inside;
// - BlackHoleBoostComponent: stops the flight, pulls the rocket in, jumps to another pattern in
//   the dark and lets the rocket out of that pattern's black hole, on its lane.
// Each applies once per component (a pooled object reused does not apply again). Contacts of
// other shapes are ignored. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/ModifiablePropertySingle.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
class GameObject;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightInformer;
class ZorbitFlightObjectComponent;
class ZorbitFlightRocketComponent;
enum class FlightObjectType : std::int32_t;

// Holds the camera speed at 0 over every other modifier while a black hole runs.
class ForcedZeroModifier final : public Quarn::IModifier {
 public:
  std::string Name() const override { return {}; }
  std::int32_t Priority() const override { return 9999; }
  Quarn::ModifyMode Mode() const override { return Quarn::ModifyMode::OneBasedCoef; }
  Quarn::ReplaceMode Replace() const override { return Quarn::ReplaceMode::HigherAndLower; }
  float Modifier() const override { return 0.0f; }
};

class ZorbitFlightBoostComponent : public Platform::MonoBehaviour,
                                   public Platform::IPhysicsMessages2D {
 public:
  const Platform::Ref<ZorbitFlightInformer>& FlightInformer() const noexcept {
    return _flightInformer;
  }
  const Platform::Ref<ZorbitFlightObjectComponent>& ObjectComponent() const noexcept {
    return _objectComponent;
  }

 protected:
  ZorbitFlightBoostComponent() = default;
  // Finds the scene and the rocket (the first active of each) and the own flight object.
  void Awake() override;
  // Whether the other shape is the rocket's.
  bool IsRocket(const Platform::Ref<Platform::Collider2D>& other) const;
  // The object's kind (None without a flight-object component).
  FlightObjectType Kind() const;
  // The scene's first tip for this kind, once per tutorial run (the flight run decides).
  void PlayTutorialMessageIfNeeded();

  Platform::Ref<ZorbitFlightInformer> _flightInformer;
  Platform::Ref<ZorbitFlightRocketComponent> _rocketComponent;
  Platform::Ref<ZorbitFlightObjectComponent> _objectComponent;
};

// A boost as a modifier of the camera speed: named by its scene object, ZeroBasedCoef. The
// modifier object is shared with the speed property, which keeps it by identity.
class SpeedModifierBoostComponentModifier;

class SpeedModifierBoostComponent final : public ZorbitFlightBoostComponent {
 public:
  SpeedModifierBoostComponent();
  ~SpeedModifierBoostComponent() override;

  // Stops the loop sound shared by every timed boost.
  static void StopLoopSound();

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;

  bool IsApplied() const noexcept { return _isApplied; }
  const std::shared_ptr<Quarn::IModifier>& AsModifier() const noexcept { return _asModifier; }

  // Serialized fields.
  float _modifier = 0.0f;
  float _duration = 0.0f;
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _loopSound;
  std::int32_t Priority = 0;
  Quarn::ReplaceMode Replace = Quarn::ReplaceMode::Auto;

 protected:
  void OnDestroy() override;

 private:
  void OnStartSoundEnded();
  void Expire();

  bool _isApplied = false;
  Platform::Tween _waitRoutine;
  Base::Subscription _startSoundEnd;
  std::shared_ptr<Quarn::IModifier> _asModifier;
  static inline Quarn::Sound::AudioInfo _loopSoundInfo;
};

class SpeedModifierColliderBoostComponent final : public ZorbitFlightBoostComponent {
 public:
  SpeedModifierColliderBoostComponent();
  ~SpeedModifierColliderBoostComponent() override;

  // Stops the loop sound shared by every speed zone.
  static void StopLoopSound();

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void OnTriggerExit2D(Platform::Ref<Platform::Collider2D> other) override;

  bool IsInside() const noexcept { return _isInside; }
  bool IsApplied() const noexcept { return _isApplied; }
  const std::shared_ptr<Quarn::IModifier>& AsModifier() const noexcept { return _asModifier; }

  // Serialized fields.
  float _modifier = 0.0f;
  Platform::Ref<Quarn::Sound::Sound> _loopSound;
  std::int32_t Priority = 0;
  Quarn::ReplaceMode Replace = Quarn::ReplaceMode::Auto;

 protected:
  void OnDestroy() override;

 private:
  bool _isInside = false;
  bool _isApplied = false;
  std::shared_ptr<Quarn::IModifier> _asModifier;
  static inline Quarn::Sound::AudioInfo _audioInfo;
};

class BlackHoleBoostComponent final : public ZorbitFlightBoostComponent {
 public:
  static constexpr float FlyInDuration = 2.0f;
  static constexpr float FlyOutDuration = 3.0f;
  static constexpr float JumpYDelta = -1.5f;
  static constexpr const char* HelperName = "BlackHole helper";

  BlackHoleBoostComponent() = default;

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void Update() override;

  // A black-hole sequence is between its start and its pattern jump (one at a time).
  static bool IsFlyingIn() noexcept { return _isFlyingIn; }
  // Clears the shared mark; the flight does it when its scene goes.
  static void ResetShared();
  bool IsCollided() const noexcept { return _isCollided; }

  // Serialized fields.
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _endSound;

 protected:
  void OnDestroy() override;

 private:
  bool CanStart() const;
  void FlyIntoBlackHole();
  void OnFlownIn();
  void OnDark();
  void OnClear();
  void OnFlownOut();

  Platform::Tween _transitionTween;
  bool _isCollided = false;
  Platform::Ref<Platform::GameObject> _helper;
  Platform::Vector3 _helperPosition;
  float _exitX = 0.0f;
  static inline bool _isFlyingIn = false;
  static std::shared_ptr<ForcedZeroModifier> ZeroModifier();
};

}  // namespace Velmoor::App::Zorbit

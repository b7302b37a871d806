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

#include "base/Event.h"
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

class SpeedModifierBoostComponent final : public ZorbitFlightBoostComponent {
 public:
  SpeedModifierBoostComponent();
  ~SpeedModifierBoostComponent() override;

  // Stops the loop sound shared by every timed boost.
  static void StopLoopSound();

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;

  bool IsApplied() const noexcept { return _isApplied; }
  // The modifier it added (named by its scene object, ZeroBasedCoef); none before its contact.
  const std::shared_ptr<Quarn::IModifier>& AsModifier() const noexcept { return _asModifier; }
  static const Quarn::Sound::AudioInfo& LoopSoundInfo() noexcept { return _loopSoundInfo; }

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
  bool _expired = false;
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
  static const Quarn::Sound::AudioInfo& LoopSoundInfo() noexcept { return _audioInfo; }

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

// The sequence: the camera stops, the rocket is pulled in (2 s), the screen fades to dark, every
// object goes and another pattern continues from its last black-hole line (its black holes made
// harmless), the screen clears and the rocket flies out (3 s) on the exit black hole's lane. It
// waits for a hit slow-down to end, and only one sequence can be in its first half at a time.
// The second half outlives this component, whose object goes with the jump.
class BlackHoleBoostComponent final : public ZorbitFlightBoostComponent {
 public:
  static constexpr float FlyInDuration = 2.0f;
  static constexpr float FlyOutDuration = 3.0f;
  static constexpr float JumpYDelta = -1.5f;
  static constexpr const char* HelperName = "BlackHole helper";

  BlackHoleBoostComponent() = default;
  ~BlackHoleBoostComponent() override;

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void Update() override;

  // A black-hole sequence is between its start and its pattern jump.
  static bool IsFlyingIn() noexcept { return _isFlyingIn; }
  // The shared camera stop.
  static const std::shared_ptr<ForcedZeroModifier>& ZeroModifier();
  // Clears the shared mark and hides a fade image a sequence left on; the flight does it when
  // its scene goes.
  static void ResetShared();
  bool IsCollided() const noexcept { return _isCollided; }
  bool IsStarted() const noexcept { return _started; }

  // Serialized fields.
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _endSound;

 protected:
  void OnDestroy() override;

 private:
  struct Sequence;

  bool CanStart() const;
  void FlyIntoBlackHole();
  static void OnFlownIn(const std::shared_ptr<Sequence>& sequence);
  static void OnDark(const std::shared_ptr<Sequence>& sequence);
  static void OnClear(const std::shared_ptr<Sequence>& sequence);
  static void OnFlownOut(const std::shared_ptr<Sequence>& sequence);

  std::shared_ptr<Sequence> _sequence;
  bool _isCollided = false;
  bool _started = false;
  static inline bool _isFlyingIn = false;
  static inline bool _fadeImageShown = false;
};

}  // namespace Velmoor::App::Zorbit

#pragma once
// The English game's delivery saucer: one UFO object cloned from the general description's
// UfoGameObject template, flown by tween sequences. It comes in at the start position, picks an
// object up with its rays, carries it, drops it and leaves by the finish position, its hum
// swelling and fading and the saucer leaning up to 5 degrees toward where it flies.
//
// Every motion builds and returns a new sequence that the caller owns (and may nest in its own);
// the controller keeps none. Set the start and finish positions before any motion. The award
// view brings its gift box with it; locations carry goods and steer it directly (highlight, rays,
// hum). Main thread only.

#include <cstdint>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class SortingGroup;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

// On the UFO template's root.
class UfoHierarchy final : public Platform::MonoBehaviour {
 public:
  UfoHierarchy() = default;

  // Raised when an editor draws gizmos; nothing here raises it.
  Base::Event<> DrawGizmos;

  Platform::Ref<Platform::Animator> RayAnimator;        // bool "FX": the tractor rays
  Platform::Ref<Platform::Animator> HighlightAnimator;  // float "Highlight"
  Platform::Ref<Platform::AudioSource> FlyAudioSource;  // the hum
  Platform::Ref<Platform::AudioSource> RayAudioSource;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
};

class UfoController final : public Base::IDisposable {
 public:
  // Animator hashes of "Highlight" and "FX".
  static std::int32_t Highlight();
  static std::int32_t Fx();

  // Reads the template's volumes: the hum's is the base fly volume, the rays' the max ray volume.
  explicit UfoController(Platform::Ref<UfoHierarchy> hierarchy);
  ~UfoController() override = default;

  const Platform::Ref<UfoHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

  // Places the UFO at the start position at once.
  void SetStartAndFinishPositions(const Platform::Vector3& start, const Platform::Vector3& finish);
  void SetHighlight(float value);
  // The hum at max fly volume × volume, started when it is not playing.
  void SetFlySoundVolume(float volume);
  void SetMaxFlyVolume(float value) noexcept { _maxFlyVolume = value; }
  void SetRaysEnabled(bool enabled);
  void SetSortingOrder(std::int32_t order);
  // Destroys the UFO's object.
  void Dispose() override;

  // Fly-in over 0.3·d, carry over 0.4·d (rays off), the drop, fly-away over 0.3·d: d + 0.1 s.
  Platform::Sequence DoMove(const Platform::Ref<Platform::Transform>& object,
                            const Platform::Vector3& target, float duration,
                            Base::Action<> dropCallback);
  // To the start position in 0.1 s, then to the object's position now in `duration`, rays on at
  // 70%; the hum starts from 0 at once and swells.
  Platform::Sequence DoFlyIn(const Platform::Ref<Platform::Transform>& object, float duration);
  // The object to the target, the UFO over it at its start position's depth.
  Platform::Sequence DoCarry(const Platform::Ref<Platform::Transform>& object,
                             const Platform::Vector3& target, float duration, bool enableRays);
  // From `target` to the finish position, the hum fading out and stopped at the end.
  Platform::Sequence DoFlyAway(const Platform::Vector3& target, float duration);
  // The object appears under the UFO at the start position and is carried to the target in
  // 0.7·d (the drop), then the UFO leaves in 0.3·d and both sounds stop.
  Platform::Sequence DoBring(const Platform::Ref<Platform::Transform>& object,
                             const Platform::Vector3& target, float duration,
                             Base::Action<> dropCallback);

 private:
  // Lean toward the flight from `from` to `to` in 0.3·d, hold 0.4·d, rays to `rays`, level out
  // in 0.3·d.
  Platform::Sequence TiltSequence(const Platform::Vector3& from, const Platform::Vector3& to,
                                  float duration, bool rays) const;
  // The hum from the start at volume 0, to swell with FlyVolumeTo.
  void StartHumSilent();
  Platform::Tween FlyVolumeTo(float volume, float duration) const;
  Platform::Ref<Platform::Transform> UfoTransform() const;

  Platform::Ref<UfoHierarchy> _hierarchy;
  float _baseFlyVolume = 0;
  float _maxRayVolume = 0;
  float _maxFlyVolume = 1;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _finishPosition;
};

}  // namespace Velmoor::App::Wordvale

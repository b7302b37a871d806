#pragma once
// Hydrogen's experiment: a water tank with two valves, both on at the start. Each valve click
// toggles one valve; a hint hand points at a valve still on after _helpDelay, and once both are
// off the hint moves to the hydrogen after 6 s and stays until OnCatch (valve clicks then
// schedule no more hints). The water's width (its local scale x) follows the average of the
// element animator's floats named in _aggregatedParameters, every frame; its touch area is on
// only while there is water. A finger on the water bubbles there; dragged away, the bubbles stay
// on the water's edge and stop once the finger is _autoPressEffectOffDistance (squared) away.
// The hydrogen's catch is the asset's: its tap calls OnCatch and leads to the host's
// CommandFinish. Only the mouse or the first finger bubbles the water.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

class ChemistryWater final : public Platform::MonoBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IPointerUpHandler,
                             public Platform::IBeginDragHandler,
                             public Platform::IDragHandler,
                             public Platform::IEndDragHandler {
 public:
  static constexpr float HydrogenHintDelay = 6.0f;
  static constexpr float HandScale = 0.005f;
  // Above this level there is water to touch.
  static constexpr float WaterThreshold = 0.0001f;

  ChemistryWater() = default;

  void OnClickedValve(bool isLeft);
  void OnCatch();

  bool LeftValveIsOn() const noexcept { return _leftValveIsOn; }
  bool RightValveIsOn() const noexcept { return _rightValveIsOn; }
  bool HelpOnLeft() const noexcept { return _helpOnLeft; }
  const Platform::Ref<Platform::GameObject>& ValveHand() const noexcept { return _valveHandObject; }
  const Platform::Ref<Platform::GameObject>& HydrogenHand() const noexcept {
    return _hydrogenHandObject;
  }

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnPointerUp(Platform::PointerEventData& data) override;
  void OnBeginDrag(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnEndDrag(Platform::PointerEventData& data) override;

  // The document's fields.
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  Platform::Ref<Platform::Animator> _elementAnimator;
  std::vector<std::string> _aggregatedParameters;
  Platform::Ref<Platform::ParticleSystem> _pressOnWaterEffect;
  Platform::Ref<Platform::AudioSource> _pressOnWaterAudioSource;
  float _autoPressEffectOffDistance = 0.0f;
  Platform::Ref<Platform::Renderer> _waterRenderer;
  Platform::Ref<Platform::Collider2D> _clickWaterCollider;
  float _helpDelay = 6.0f;
  Platform::Ref<Platform::Transform> _leftValve;
  Platform::Ref<Platform::Transform> _rightValve;
  Platform::Ref<Platform::GameObject> _helpHandPrefab;
  Platform::Ref<Platform::Transform> _hydrogenPosition;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static bool RandomSideIsLeft();
  void StartWaitingForValveHand(bool isLeft);
  void ShowHandOnValve(bool isLeft);
  void ShowHandOnHydrogen();
  bool PointerWorld(const Platform::PointerEventData& data, Platform::Vector3& world) const;
  void PlayBubbles();
  void StopBubbles();
  float WaterLevel() const;

  Platform::Ref<Platform::Transform> _effectTransform;
  Platform::Tween _helpWaitingTween;
  Platform::Ref<Platform::GameObject> _valveHandObject;
  Platform::Ref<Platform::GameObject> _hydrogenHandObject;
  bool _leftValveIsOn = true;
  bool _rightValveIsOn = true;
  bool _helpOnLeft = false;
};

}  // namespace Velmoor::App::Chemistry

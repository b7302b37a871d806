#pragma once
// Phosphorus' experiment: fuses lead to rockets and one of them, drawn at random, to the rocket
// that holds the element ("RocketNumber" = its place + 1). The child strikes a match on the box
// (a tap, or a drag from the box that takes the new match along under the same finger), drags
// the burning match to a fuse and lights it; the match is then thrown (it falls for 2 s and is
// destroyed) and a new one may be struck, one at a time. A lit fuse cannot be lit again. The right
// fuse ends the striking and sends the element down ("FlyDown", _charJumpOutDelay later); the tap
// on the element (OnPhosphorusClick, "Catch") leads through the asset to the host's
// CommandFinish. The box area's pointer events come here; objects named "...Collider" over it
// never strike a match, and only the mouse or the first finger counts.

#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class AudioClip;
class Camera;
class Collider2D;
class GameObject;
class Transform;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}
namespace Velmoor::Lib::Util {
class BaseDraggableObject;
class DraggableObject;
}  // namespace Velmoor::Lib::Util
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

class PhosphorusChemistryMiniGame final : public Platform::MonoBehaviour,
                                          public Platform::IPointerDownHandler,
                                          public Platform::IPointerUpHandler,
                                          public Platform::IDragHandler {
 public:
  struct WireDescriptor {
    Platform::Ref<Platform::Collider2D> _collider;
    std::string _triggerName;
    const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }
    const std::string& TriggerName() const noexcept { return _triggerName; }
  };

  static constexpr const char* RocketNumber = "RocketNumber";
  static constexpr const char* TapTrigger = "Tap";
  static constexpr const char* FlyDown = "FlyDown";
  static constexpr const char* Catch = "Catch";
  static constexpr const char* Petard1 = "Hlopushka_1";
  static constexpr const char* Petard2 = "Hlopushka_2";
  static constexpr const char* FlameIntensity = "flame_intensity";
  static constexpr const char* FlamePoint = "Match_Light";
  static constexpr const char* FiredStick = "Chem_P_StickFired";
  static constexpr float MatchFall = 50.0f;
  static constexpr float MatchFallDuration = 2.0f;
  static constexpr float FuseHintDelay = 8.0f;
  static constexpr float CatchHintDelay = 10.0f;
  static constexpr float ArrowMoveTime = 2.0f;
  static constexpr float ArrowHideTime = 1.0f;

  PhosphorusChemistryMiniGame() = default;

  void OnMatchBoxClick();
  void OnToFastDrag();
  void OnPhosphorusClick();
  void OnPetard1Click();
  void OnPetard2Click();

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnPointerUp(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;

  // The fuse that leads to the element; none without fuses.
  const WireDescriptor* PhosphorDescriptor() const noexcept;
  const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& Match() const noexcept {
    return _matchClone;
  }
  bool CanNotLightUpMatch() const noexcept { return _canNotLightUpMatch; }
  bool ElementClicked() const noexcept { return _elementClicked; }

  // The document's fields.
  Platform::Ref<Quarn::Sound::Sound> _notSoFast;
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _match;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Animator> _matchBoxAnimator;
  Platform::Ref<Platform::Collider2D> _charCollider;
  Platform::InspectorEvent<> _onMatchFireOnEvent;
  Platform::InspectorEvent<> _onMatchFireOffEvent;
  Platform::InspectorEvent<> _onWickFireOnEvent;
  float _charJumpOutDelay = 2.0f;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _arrowHand;
  Platform::Ref<Platform::AudioClip> _petardBangSound;
  std::vector<WireDescriptor> _wireDescriptors;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CheckFuses(Velmoor::Lib::Util::BaseDraggableObject& match);
  void MatchThrow(Velmoor::Lib::Util::BaseDraggableObject& match);
  bool OverBox(const Platform::PointerEventData& data) const;
  bool RightFuseBurns() const;
  void ShowFuseHint();
  Platform::Routine ProcessTutorial();

  Platform::Ref<Platform::Camera> _camera;
  int _phosphorIndex = -1;
  bool _canNotLightUpMatch = false;
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _matchClone;
  Platform::Ref<Platform::Transform> _flamePoint;
  Platform::Tween _matchThrowTween;
  Platform::Tween _flyDownTween;
  bool _elementClicked = false;
  bool _createdInDrag = false;
};

}  // namespace Velmoor::App::Chemistry

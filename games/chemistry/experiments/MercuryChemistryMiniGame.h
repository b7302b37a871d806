#pragma once
// Mercury's experiment: the character falls and breaks into drops scattered on the floor; the
// child drags a magnet over them and every drop within _magnetRadius of its pulling point flies
// onto its own bone of the magnet. Once all hang there the magnet goes home ("CharacterFall") and
// can no longer be dragged; the tap on the whole character again sets "Catch", whose animation
// calls the host's CommandFinish through the asset. The falling, breaking and catching are the
// asset's animations, which call PlayFallDownToDropsSound, OnBallsEndDropping and OnMercuryClick.
// Only the mouse or the first finger moves the magnet.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

#include "base/Delegate.h"

namespace Platform {
class Animator;
class AudioClip;
class Camera;
class Collider2D;
class GameObject;
class Transform;
}  // namespace Platform
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

class MercuryChemistryMiniGame final : public Platform::MonoBehaviour,
                                       public Platform::IPointerDownHandler,
                                       public Platform::IDragHandler,
                                       public Platform::IPointerUpHandler {
 public:
  enum class BallState : std::int32_t { Idle = 0, Magneting = 1, Magneted = 2 };

  struct BallDescritor {
    Platform::Ref<Platform::GameObject> _ball;
    Platform::Ref<Platform::GameObject> _shadow;
    Platform::Ref<Platform::GameObject> _bone;
    BallState State = BallState::Idle;
    Platform::Vector2 CurrentVelocity;
  };

  static constexpr const char* EnabledBool = "enabled";
  static constexpr const char* CharacterFall = "CharacterFall";
  static constexpr const char* Catch = "Catch";
  static constexpr float HintDelay = 6.0f;
  // Squared XY distance under which a flying drop sticks to its bone.
  static constexpr float StickDistanceSquared = 0.1f;

  MercuryChemistryMiniGame() = default;

  void PlayFallDownToDropsSound(float start);
  void OnBallsEndDropping();
  void OnMercuryClick();
  void ReturnMagnet(Base::Action<> onComplete = {});

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnPointerUp(Platform::PointerEventData& data) override;

  const std::vector<BallDescritor>& Balls() const noexcept { return _balls; }
  bool CanNotPullMagnet() const noexcept { return _canNotPullMagnet; }
  bool MercuryClicked() const noexcept { return _mercuryClicked; }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Collider2D> _charCollider;
  Platform::InspectorEvent<> _onBallsHideEvent;
  Platform::InspectorEvent<> _onBallStartMagneted;
  Platform::Ref<Platform::Animator> _magnetAnimator;
  Platform::Ref<Platform::Transform> _magnetCenter;
  std::vector<BallDescritor> _balls;
  Platform::Ref<Platform::AudioClip> _magnetMoveSound;
  Platform::Ref<Platform::AudioClip> _mercuryDropToBallsSound;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _arrowHand;
  Platform::Ref<Platform::Transform> _arrowHandTarget;
  float _magnetReturnTime = 0.5f;
  float _magnetRadius = 0.5f;
  float _magnetingSpeed = 0.5f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Platform::Ref<Platform::Transform> Magnet() const;
  bool MagnetActive() const;
  bool AllMagneted() const;
  std::optional<Platform::Vector3> WorldPoint(const Platform::PointerEventData& data);
  void ShowDropHint();
  Platform::Routine Tutorial();

  Platform::Vector3 _magnetInitialPosition;
  Platform::Ref<Platform::Camera> _camera;
  bool _mercuryClicked = false;
  bool _canNotPullMagnet = false;
  Platform::Vector2 _shift;
  Platform::Tween _magnetTween;
  Quarn::Sound::AudioInfo _magnetSoundInfo;
};

}  // namespace Velmoor::App::Chemistry

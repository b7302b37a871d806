#pragma once
// Iron's experiment: the child assembles a magnet from three parts (ChemistryMagnetPart, each
// dragged onto its place once the asset allows placing), then drags the magnet up and down. Held
// within _attractRange of the first working height it draws the hidden iron out of the pile, a
// particle stream flowing along its path (leaving the height pauses the stream, coming back
// continues it); once the stream has arrived the element hangs on the magnet and follows it, and
// at the second working height it is pulled free. The stages only go forward: 0 stream, 1
// attached, 2 free ("State" on the element's animator). The catch is the asset's: its tap calls
// OnCatched and leads to the host's CommandFinish. Only the mouse or the first finger drags.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Platform
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

// One part of the magnet: waits at _startTransform and snaps onto its place as laid out in the
// asset when released closer than _mistakeArea after AllowPlacing; otherwise it glides back in
// 0.5 s. A "Hint" wobble starts after _hintDelay unless a drag comes first.
class ChemistryMagnetPart final : public Platform::MonoBehaviour,
                                  public Platform::IPointerDownHandler,
                                  public Platform::IBeginDragHandler,
                                  public Platform::IDragHandler,
                                  public Platform::IEndDragHandler {
 public:
  static constexpr const char* HintBool = "Hint";
  static constexpr float ReturnDuration = 0.5f;
  static constexpr int DragSortingRaise = 100;

  ChemistryMagnetPart() = default;

  void AllowPlacing() { _isAllowPlacing = true; }
  bool IsAllowPlacing() const noexcept { return _isAllowPlacing; }
  bool IsDragging() const noexcept { return _isDragging; }
  const Platform::Vector3& TargetPosition() const noexcept { return _targetPosition; }

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnBeginDrag(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnEndDrag(Platform::PointerEventData& data) override;

  // The document's fields.
  Platform::Ref<Platform::Transform> _startTransform;
  float _mistakeArea = 0.3f;
  float _hintDelay = 5.0f;
  Platform::InspectorEvent<> _targetReached;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void MoveByPointer(const Platform::PointerEventData& data);
  void RaiseSorting(int by);

  Platform::Vector3 _targetPosition;
  Platform::Vector3 _startPosition;
  Platform::Ref<Platform::Animator> _hintAnimator;
  Platform::Tween _delayHintShow;
  Platform::Tween _returnTween;
  Platform::Ref<Platform::Camera> _camera;
  bool _isAllowPlacing = false;
  bool _isDragging = false;
};

class ChemistryMagnet final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* StateInt = "State";
  static constexpr float HintDelay = 6.0f;
  static constexpr float SoundFade = 0.1f;
  static constexpr float ArrowMoveTime = 2.0f;
  static constexpr float ArrowHideTime = 1.0f;
  static constexpr int PartsCount = 3;

  ChemistryMagnet() = default;

  void PartAdded();
  void OnJumpedInPile();
  void OnCatched() { _isCatched = true; }
  void MoveUp();
  void MoveDown();
  void Move(float dy);

  std::int32_t Stage() const noexcept { return _currentAttrackValueIndex; }
  float RelativeOffset() const noexcept { return _relativeOffset; }
  int PartAddedCount() const noexcept { return _partAddedCount; }
  bool IsCatched() const noexcept { return _isCatched; }
  const std::vector<Platform::Ref<ChemistryMagnetPart>>& Parts() const noexcept {
    return _magnetParts;
  }

  // The document's fields.
  float _minValue = 0.0f;
  float _maxValue = 0.0f;
  std::vector<float> _attractValues;
  float _attractRange = 1.0f;
  float _stepValue = 0.3f;
  Platform::Ref<Platform::Animator> _elementAnimator;
  Platform::Ref<Platform::ParticleSystem> _hiddenFePs;
  Platform::Ref<Platform::Transform> _startHiddenFePs;
  Platform::Ref<Platform::Transform> _endHiddenFePs;
  float _hiddenFePsSpeed = 0.0f;
  std::vector<Platform::Ref<Platform::ParticleSystem>> _magnetParticleSystems;
  Platform::InspectorEvent<> _allPartsAdded;
  Platform::Ref<Platform::AudioSource> _hiddenFeAudioSource;
  Platform::Ref<Platform::AudioSource> _magnetMoveAudioSource;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _arrowHand;
  Platform::Ref<Platform::Transform> _arrowHandTarget;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleDrag(Platform::PointerEventData& data);
  void SetStage(std::int32_t stage);
  void StopStream();
  bool Moving() const;
  float AttractValue(std::size_t index) const;
  void PointArrow(const Platform::Ref<Platform::Transform>& from, const Platform::Vector3& to);
  void HideArrow();
  Platform::Routine ProcessTutorial();

  int _partAddedCount = 0;
  std::int32_t _currentAttrackValueIndex = 0;
  float _relativeOffset = 0.0f;
  Platform::Tween _movePlaySequence;
  std::vector<Platform::Ref<ChemistryMagnetPart>> _magnetParts;
  std::vector<Base::Subscription> _dragSubscriptions;
  bool _isCatched = false;
  bool _tutorialStarted = false;
};

}  // namespace Velmoor::App::Chemistry

#pragma once
// Bromine's experiment: the element hides in the picture and the child searches for it with a
// magnifying glass. The glass glows the more the closer its lens centre comes to the element;
// holding the centre within _minDistance for one second (real time) catches it: the trigger
// "Catched" on the element's animator, whose animation leads to the host's CommandFinish through
// the asset. The glass can be dragged only once the asset calls CommandAllowDrag; after the catch
// every further drag is cancelled.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class Camera;
class Collider2D;
class GameObject;
class Transform;
}  // namespace Platform
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

class ChemistryMiniGameInformer;

class ChemistryFindBromineMagnifier final : public Platform::MonoBehaviour,
                                            public Platform::IPointerDownHandler,
                                            public Platform::IBeginDragHandler,
                                            public Platform::IDragHandler,
                                            public Platform::IPointerUpHandler {
 public:
  static constexpr const char* Glow = "Glow";
  static constexpr const char* ShowHint = "ShowHint";
  static constexpr const char* SkipHint = "SkipHint";
  static constexpr float HintDelay = 3.0f;

  ChemistryFindBromineMagnifier() = default;

  // Called from the asset once the experiment is ready; "ShowHint" follows after 3 s unless a
  // press comes first.
  void CommandAllowDrag();
  void CommandDenyDrag();
  // Back to the resting pose, glow 0.
  void MoveBack();
  void SetGlow(float glow);
  void MoveToScreenPosition(const Platform::PointerEventData& data);
  bool DragAllowed() const noexcept { return _dragAllowed; }

  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnBeginDrag(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnPointerUp(Platform::PointerEventData& data) override;

  // The lens centre's world position, on every move.
  Base::Event<const Platform::Vector3&> Drag;
  Base::Event<> PointerUp;

  // The document's fields.
  Platform::Ref<Platform::Transform> _center;
  Platform::Ref<Platform::GameObject> _camera;
  Platform::Ref<Platform::Collider2D> _dragCollider2D;
  Platform::Ref<ChemistryMiniGameInformer> _miniGameInformer;
  Platform::Ref<Platform::Animator> _magnifierAnimator;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DragStep(Platform::PointerEventData& data);

  Platform::Vector3 _startPosition;
  Platform::Vector3 _startScale{1.0f, 1.0f, 1.0f};
  Platform::Quaternion _startRotation;
  Platform::Ref<Platform::Transform> _cachedTransform;
  Platform::Ref<Platform::Camera> _chemistryCamera;
  Platform::Tween _hintTween;
  bool _dragAllowed = false;
};

class ChemistryFindBromine final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* Catched = "Catched";
  static constexpr float CatchSeconds = 1.0f;
  static constexpr float TutorialDelay = 7.0f;

  ChemistryFindBromine() = default;

  void HandleMagnifierDrag(const Platform::Vector3& lensCentre);
  void HandleMagnifierPointerUp();
  bool IsCatched() const noexcept { return _catched; }
  // 1 within _minDistance, falling linearly to 0 at _maxDistance.
  float GlowAt(float distance) const;

  // The document's fields.
  Platform::Ref<ChemistryFindBromineMagnifier> _magnifier;
  Platform::Ref<Platform::Transform> _bromineTransform;
  Platform::Ref<Platform::Animator> _bromineAnimator;
  float _minDistance = 0.2f;
  float _maxDistance = 1.0f;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _arrowHand;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Catch();
  Platform::Routine ProcessTutorial();

  Platform::Tween _catchDelay;
  bool _catched = false;
  bool _isDragging = false;
  Base::Subscription _dragSubscription;
  Base::Subscription _pointerUpSubscription;
};

}  // namespace Velmoor::App::Chemistry

#pragma once
// The feeding view of one meal, cloned under the scene root by the feeding state. Its life:
// Initialize places the guest → StartFeedingMeal: the plate slides to the table (0.4 s), the
// cutlery buttons come after `_startDelay` → the child picks spoon, fork or paw (a wrong one gets
// the meal's speech after 3 s and a hand on a right button after 15 s) → scoops from the plate and
// brings each portion to the mouth, `_eatStepsMax` bites, each followed 0.7 s later by a reaction
// that blocks bites for 1.5 s; the thought bubble shows with bite `_bubbleEatStep` and hides with
// `_bubbleEatStepEnd` → the napkin comes after 4 s and wipes the mouth clean, one entry per dirty
// level, over as many napkins as it takes → thanks, leaving (5 s) and the controller's
// OnMealEatingCompleted. Leaving with the back button destroys the view at any point.
//
// Callbacks that can fire later hold a Ref to the view and do nothing once it is gone. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/cafe/CafeGameData.h"
#include "games/cafe/Meal.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class Animator;
class Camera;
class Collider2D;
class GameObject;
class PointerEventData;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class CafeController;
class CafeCutleryItem;
class CutleryButton;
class FeedingMiniGameCafeController;
class Napkin;
class PlateOnConveyor;

class FeedingMiniGameCafeInformer final
    : public App::MonoControllerInformerBase<FeedingMiniGameCafeController> {
 public:
  struct MealUsageSprite {
    IngredientUsage Usage = IngredientUsage::None;
    Platform::Ref<Platform::Sprite> Sprite;
  };

  FeedingMiniGameCafeInformer() = default;
  ~FeedingMiniGameCafeInformer() override;

  // Binds the controller and places its guest.
  void Initialize(std::shared_ptr<FeedingMiniGameCafeController> controller) override;
  void StartFeedingMeal(const Platform::Ref<PlateOnConveyor>& plate);

  void OnSpoonClicked();
  void OnForkClicked();
  void OnPawClicked();
  // The cutlery's drag events (a drag cut short passes no data).
  void CutleryStartDrag(std::shared_ptr<Platform::PointerEventData> eventData);
  void CutleryDrag(std::shared_ptr<Platform::PointerEventData> eventData);
  void CutleryEndDrag(std::shared_ptr<Platform::PointerEventData> eventData);
  void OnLampClicked(const Platform::Ref<Platform::GameObject>& lamp);
  // The button of one of the cutleries in `flags`, picked at random among the set ones.
  Platform::Ref<Platform::GameObject> GetCutleryButton(std::uint8_t flags) const;

  void DragCutlery(const Platform::Ref<CafeCutleryItem>& cutlery);
  void ShowBubble();
  void FeedReaction();
  void PieceFlyBack();
  void OnFeedingCompleted();
  void StartNapkinCleaning();
  void NapkinThrow(const Platform::Ref<Lib::Util::BaseDraggableObject>& draggable);
  void OnCleaningFinished();

  std::uint8_t AllowedCutlery() const;
  bool IsTutorial() const;
  bool IsFeedingCompleted() const noexcept { return _eatStep >= _eatStepsMax; }
  std::int32_t EatStep() const noexcept { return _eatStep; }
  std::int32_t DirtyLevel() const noexcept { return _dirtyLevel; }
  std::uint8_t CurrentCutlery() const noexcept { return _currentCutlery; }
  const Platform::Ref<CafeCutleryItem>& ChosenCutlery() const noexcept { return _cutleryItem; }
  const Platform::Ref<PlateOnConveyor>& Plate() const noexcept { return _plate; }
  const Platform::Ref<Platform::GameObject>& Guest() const noexcept { return _guest; }
  const Platform::Ref<Platform::Collider2D>& MouthCollider() const noexcept { return _mouth; }
  const Platform::Ref<Platform::GameObject>& CutleryHand() const noexcept { return _cutleryHand; }
  const Platform::Ref<Napkin>& CurrentNapkin() const noexcept { return _currentNapkin; }
  bool IsReacting() const noexcept { return _notReady; }
  // The trigger of the guest's last feeding reaction; "" before the first.
  const std::string& LastReaction() const noexcept { return _lastReactionTrigger; }

  // The document's fields.
  float _startDelay = 2.0f;
  Platform::Ref<Platform::GameObject> _tutorialHand;
  float _cutleryButtonTipDelayTutorial = 7.0f;
  float _wrongCutleryTipDelay = 15.0f;
  float _wrongCutleryMessageDelay = 3.0f;
  Platform::Ref<App::TutorialArrowWithHand> _tutorialArrow;
  Platform::Ref<Platform::Transform> _characterPosition;
  Platform::Ref<CafeCutleryItem> _spoon;
  Platform::Ref<CafeCutleryItem> _fork;
  Platform::Ref<CafeCutleryItem> _paw;
  Platform::Ref<Napkin> _napkin;
  Platform::Ref<Platform::Animator> _napkinAnimator;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Platform::Transform> _mealPosition;
  Platform::Ref<CutleryButton> _spoonButton;
  Platform::Ref<CutleryButton> _forkButton;
  Platform::Ref<CutleryButton> _pawButton;
  Platform::Ref<Platform::SpriteRenderer> _bubbleRightPicture;
  Platform::Ref<Platform::Transform> _bubbleLeftContainer;
  Platform::Ref<Platform::Animator> _bubbleAnimator;
  std::int32_t _bubbleEatStep = 3;
  std::int32_t _bubbleEatStepEnd = 4;
  std::int32_t _eatStepsMax = 5;
  Platform::Ref<Platform::Collider2D> _plateCollider;
  MealQuality _positiveQualityStart = MealQuality::Medium;
  std::vector<MealUsageSprite> _mealUsageSprites;
  Platform::Ref<Quarn::Sound::Sound> _napkinTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _napkinWipeSound;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ChooseCutlery(std::uint8_t cutlery, const Platform::Ref<CafeCutleryItem>& item);
  void ShowHandOnRightButton();
  void Bite();
  Platform::Routine TutorialRoutine();
  bool IsAllowed() const;
  std::shared_ptr<CafeController> GameController() const;
  Platform::Ref<Platform::Animator> GuestAnimator() const { return _guestAnimator; }
  void SetButtonsShown(bool shown);
  void OnNapkinDragStart(Lib::Util::BaseDraggableObject& draggable);
  void OnNapkinDrag(Lib::Util::BaseDraggableObject& draggable);
  void OnNapkinDragEnd(Lib::Util::BaseDraggableObject& draggable);
  void SetGuestDirty();
  Platform::Vector3 PointerWorld(
      const std::shared_ptr<Platform::PointerEventData>& eventData) const;

  Platform::Ref<Platform::Camera> _camera;
  Platform::Ref<Platform::GameObject> _guest;
  Platform::Ref<Platform::Animator> _guestAnimator;
  Platform::Ref<CafeCharacterDescriptor> _guestDescriptor;
  Platform::Ref<Platform::Collider2D> _mouth;
  Platform::Ref<PlateOnConveyor> _plate;
  Platform::Ref<Platform::GameObject> _cutleryHand;
  std::uint8_t _currentCutlery = Meal::None;
  Platform::Ref<CafeCutleryItem> _cutleryItem;
  std::int32_t _eatStep = 0;
  std::int32_t _dirtyLevel = 0;
  std::int32_t _napkinDirtyLevel = 0;
  bool _canDrag = false;
  bool _dragging = false;
  bool _inPlate = false;
  bool _inMouth = false;
  bool _onMouth = false;
  bool _notReady = false;
  Platform::Vector3 _dragTarget;
  Platform::Vector3 _dragVelocity;
  std::int32_t _lastReaction = -1;
  std::string _lastReactionTrigger;
  Platform::Ref<Napkin> _currentNapkin;
  Platform::Vector3 _napkinHome;
  Platform::Tween _startDelayTween;
  Platform::Tween _wrongCutleryMessageTween;
  Platform::Tween _tutorialWaitTween;
  Platform::Tween _feedReactionTween;
  Platform::Tween _mealBackTween;
  Platform::Tween _napkinTween;
  Platform::Tween _currentTween;
};

}  // namespace Velmoor::Cafe

#pragma once
// MathMakeTraysOneMoreOneLess: three trays of apples in front of monkeys. The centre tray holds
// "number" apples; the child takes apples from the basket and puts them on the left tray until it
// holds one less and on the right tray until it holds one more. Apples can be pulled off the left
// and right trays again (the nearest visible apple to the press comes off).
//
// Exactly one basket apple waits at a time: a new one at every reset and after the basket apple
// was dropped. A dropped apple goes to the first of [left, right] whose collider holds it and that
// has fewer than 10 apples; otherwise it falls away (and an apple pulled off a tray is lost from
// it). Dropped apples stay where they were dropped until the accept or a hint re-lays the tray.
//
// Accept: the side trays re-lay (1 s), then after 1 s the monkeys cheer ("Fun") or are sad
// ("Sad"), 2 s later the base's result. First mistake: one phrase. Second (locked): the centre
// apples are counted along the number strip, then the child fills the right tray and the left one
// (unlocked while waiting), then the rewind. The tutorial is the base's.
//
// Bad input: missing trays, template or basket point are logged; the lesson shows what it has.
// A "number" outside 1–9 leaves no right answer. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioClip;
class GameObject;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class DraggableEventTrigger;
}

namespace Velmoor::App::Classroom {

class Dice;
class Mathpath;

class MathMakeTraysOneMoreOneLess : public ClassroomActivityBase {
 public:
  using DragTrigger = Velmoor::Lib::Util::DraggableEventTrigger;
  using PointerData = std::shared_ptr<Platform::PointerEventData>;

  static constexpr std::int32_t TrayCapacity = 10;
  static constexpr float RelayDuration = 1.0f;
  static constexpr float GrowDuration = 0.3f;
  static constexpr float ReactionDelay = 1.0f;
  static constexpr float ReactionWait = 2.0f;
  static constexpr float HintPause = 0.3f;
  static constexpr const char* BasketAppleName = "Apple draggable from Basket";
  static constexpr const char* TrayAppleName = "Apple draggable from Tray";

  MathMakeTraysOneMoreOneLess();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;

  // ---- apple handling ------------------------------------------------------------------------
  // A new basket apple at the basket point, its sprite hidden until it is taken.
  void CreateAppleFromBasket();
  void Apple_BasketBeginDrag();
  // Takes the apple of tray `trayIndex` (0 left, 2 right) nearest to `position` into a new
  // dragged apple there.
  void Apple_TrayBeginDrag(std::int32_t trayIndex, const Platform::Vector3& position);
  void RemoveAppleFromTray(const Platform::Ref<Dice>& tray, const Platform::Vector3& position);
  void OnDragEnd(const Platform::Ref<DragTrigger>& apple);
  void AddToTray(const Platform::Ref<Dice>& tray, const Platform::Ref<DragTrigger>& apple);
  void AppleThrow(const Platform::Ref<DragTrigger>& apple);
  void UpdateDiceNumber(const Platform::Ref<Dice>& tray);

  std::int32_t Number() const noexcept { return _number; }
  // Tray `index`'s apple count; 0 for a missing tray.
  std::int32_t TrayCount(std::int32_t index) const;

  // ---- the view template's fields ---------------------------------------------------------
  // All monkeys, triggers "Fun" and "Sad". May be empty.
  std::vector<Platform::Ref<Platform::Animator>> _monkeys;
  // Three Dice: 0 left (one less), 1 centre (the number), 2 right (one more). Each has an
  // "Outline" child, a text child showing its count and a box collider. Missing ones: logged.
  std::vector<Platform::Ref<Dice>> _trays;
  // A draggable apple: a DraggableEventTrigger (added when missing) and a child "Sprite".
  // Required for taking apples (absent: logged, nothing can be taken).
  Platform::Ref<Platform::GameObject> _appleTemplate;
  // Where the waiting basket apple lies. May be absent (the lesson's root).
  Platform::Ref<Platform::Transform> _appleInBasketPosition;
  // Each may be absent (silent).
  Platform::Ref<Platform::AudioClip> _monkeyFunClip;
  Platform::Ref<Platform::AudioClip> _monkeySadClip;
  Platform::Ref<Platform::AudioClip> _fruitTrayClip;
  Platform::Ref<Platform::AudioClip> _fruitPutClip;
  Platform::Ref<Platform::AudioClip> _traySelectedClip;
  // The number strip of the second hint; hidden when the lesson is created. May be absent.
  Platform::Ref<Mathpath> _mathPath;
  // Phrase ids; the defaults are the ids themselves.
  std::string _youNeedToGiveApplesToMonkeysAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis1";
  std::string _letsCountApplesInCenterAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis2";
  std::string _andOneMoreAudioName = "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2";
  std::string _excellentThisIsExactCountAudioName =
      "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_Mis2_2";
  std::string _letsPutApplesOnTheRightAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis2_1";
  std::string _nowLetSeeHowManyApplesLeftMonkeyWantsAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis2_2";
  std::string _whatNumberIsOneLessAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis2_3";
  // Formatted with the number one less.
  std::string _someNumberIsOneLessThanAudioNameTemplate = "classroom_make_mathrack_oneLess_{0}";
  std::string _letsPutApplesOnTheLeftAudioName =
      "Classroom_Math_Block2_Make_Trays_OneMoreOneLess_Mis2_4";

  // ---- kept by the lesson (not in the template) ----------------------------------------------
  // [tray 0, tray 2]: the trays that accept apples, tested in this order.
  std::vector<Platform::Ref<Dice>> _droppableTrays;
  Platform::Ref<DragTrigger> _appleDraggedFromTray;
  Platform::Ref<DragTrigger> _appleDraggedFromBasket;

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  void ResetStateInternal() override;

 private:
  Platform::Ref<Dice> Tray(std::int32_t index) const;
  std::int32_t IndexOf(const Platform::Ref<Dice>& tray) const;
  void AttachTrayHandlers(std::int32_t index);
  Platform::Ref<DragTrigger> CloneApple(const char* name);
  bool WorldPoint(const PointerData& data, Platform::Vector3& world) const;
  void PlayClip(const Platform::Ref<Platform::AudioClip>& clip) const;
  void SetMonkeysTrigger(const char* trigger);
  void RelaySideTrays();
  Platform::Routine AfterAnswer(bool right, Base::Action<> onComplete);
  Platform::Routine CountCentre();
  Platform::Routine FillTray(std::int32_t index, std::int32_t target);
  Platform::Routine SpeakNumber(std::int32_t tile, std::int32_t number);

  std::int32_t _number = 0;
  std::vector<Platform::Tween> _tweens;
};

}  // namespace Velmoor::App::Classroom

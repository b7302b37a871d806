#pragma once
// MathChooseTraysBase: the base of the lessons in which the child drags trays of apples onto tray
// places in front of hungry monkeys. At every show it clones one tray per tray place from the tray
// template (a Dice widget whose items are the apples, carrying a draggable), puts each at its
// place's world position and hands them to a choice set with the plain drop rule: a tray lifted
// from its start lands on the first free tray place, a second tray on a single full place pushes
// the first one home, a tray lifted off a place goes home.
//
// Taking a tray plays the take clip and stops the accept-button hand; setting it on a place plays
// the place clip, lets the lesson react (OnTrayPlacedCorrectPosition) and, when every place is
// filled and no mistake is being worked on, arms the accept-button hand (10 s, shown 1.5 s); a
// tray sent home plays the place clip and stops that hand. HighlightApplesOnTrays counts the
// apples on the chosen trays aloud along the number strip. Main thread only.

#include <cstdint>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Animator;
class AudioClip;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Dice;
class Mathpath;

class MathChooseTraysBase : public ClassroomActivityBase {
 public:
  using ChoiceSet = MathChooseVariantActivity::ChoiceSet;
  using Draggable = MathChooseVariantActivity::Draggable;
  // (tray index) → its apples are counted.
  using TrayPredicate = Base::Func<bool, std::int32_t>;

  static constexpr float AcceptHandDelay = 10.0f;
  static constexpr float AcceptHandShowTime = 1.5f;
  static constexpr float CountPause = 0.4f;

  MathChooseTraysBase();

  // For i from 0 to count − 1: lights and pings strip tile i, pings and outlines apple i of every
  // tray the predicate accepts (trays with fewer apples are passed over), speaks i + 1, waits 0.4
  // s.
  Platform::Routine HighlightApplesOnTrays(TrayPredicate predicate, std::int32_t count);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  // The trays of the current show, in tray-place order (choice index i = tray i).
  const std::vector<Platform::Ref<Draggable>>& Trays() const noexcept { return _trays; }
  // The count widget of tray `index`; none out of range.
  Platform::Ref<Dice> TrayWidget(std::int32_t index) const;
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }

  // ---- the view template's fields ---------------------------------------------------------
  // Template of one tray: a Dice whose items are the apples, with a draggable on its object (or
  // a child), an "Outline" child (sprite) and a text child that shows the count. Required
  // (absent: logged, no trays).
  Platform::Ref<Dice> _tray;
  // One start position per tray; the number of trays is its length. Absent entries: logged,
  // that tray is left out.
  std::vector<Platform::Ref<Platform::Transform>> _trayPlaces;
  // The monkeys' happy and sad sounds; lifting a tray; setting a tray down (on a place or back
  // at its start). Each may be absent (silent).
  Platform::Ref<Platform::AudioClip> _monkeyFunClip;
  Platform::Ref<Platform::AudioClip> _monkeySadClip;
  Platform::Ref<Platform::AudioClip> _takeTrayClip;
  Platform::Ref<Platform::AudioClip> _placeTrayClip;
  // The number strip of the counting hint; hidden when the lesson is created. May be absent
  // (logged when a hint needs it; the count is spoken without it).
  Platform::Ref<Mathpath> _mathPath;
  // Start points of the moving help hand (the equal trays' tutorial). May be absent (the hand
  // starts at the lesson's root).
  Platform::Ref<Platform::Transform> _handStartLeft;
  Platform::Ref<Platform::Transform> _handStartRight;

 protected:
  void Awake() override;
  // Runs once when the component is created: hides the number strip.
  virtual void OnCreated();
  // Destroys the trays of an earlier show, clones the new ones and initialises the choice set
  // (set its drop points first).
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  // Called after every placement of a tray on a tray place.
  virtual void OnTrayPlacedCorrectPosition() = 0;

  // The trays as the choice set's choice objects.
  std::vector<Platform::Ref<Platform::Component>> TrayObjects() const;
  // Writes value into the tray's text and lays out that many apples.
  void SetTrayValue(const Platform::Ref<Platform::Component>& tray, std::int32_t value);
  // The outline child of tray `index` (none when absent).
  Platform::Ref<Platform::GameObject> TrayOutline(std::int32_t index) const;
  // Hides the outlines of apple `index` of every tray that has one.
  void HideAppleOutlines(std::int32_t index);
  // The first sprite renderer under `place` glows (2 s, minimum alpha 0.4) and stays shown.
  static void GlowPlace(const Platform::Ref<Platform::Transform>& place);
  static void PlayClip(const Platform::Ref<Platform::AudioClip>& clip);
  // Sets `trigger` on the monkey; logs when the monkey or its trigger is missing.
  void SetMonkeyTrigger(const Platform::Ref<Platform::Animator>& monkey, const char* trigger);
  // Logs when the strip is missing; a routine that ends at once then.
  Platform::Routine ShowMathPath();
  Platform::Routine HideMathPath();

  ChoiceSet _choiceSet;
  std::vector<Platform::Ref<Draggable>> _trays;

 private:
  void DestroyTrays();
  void OnTrayLifted();
  void OnTrayPlaced();
  void OnTrayReturned();

  std::vector<Platform::Ref<Dice>> _trayWidgets;
};

}  // namespace Velmoor::App::Classroom

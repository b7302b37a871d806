#pragma once
// MathChooseVariantActivity: the base of the lessons in which the child drags one of a few answer
// objects (the choices: beads, turtles, cards, rods) onto a place in the scene (a drop point). It
// reads the lesson's target ("number") and the range of the wrong choices ("minNumber",
// "maxNumber"), and judges the answer on drop point 0 of a ChoiceSet.
//
// A ChoiceSet gives every choice of one group the same handling: lifted, it grows 1.22 times in
// 0.2 s and draws 100 orders higher; released, it flies (0.42 s, in-out cubic) to a drop point or
// home, and the set knows which choice stands on which point. Two drop rules:
// - plain (InitializeChoices): a choice from the tray lands on the first free point wherever it
//   is let go (with a single, full point it pushes the one there home); a choice taken off a
//   point goes home;
// - swappable (InitializeSwappableChoices): every choice stands on a point; a choice released
//   over another point (its box collider holds the point, or the lesson's extra test says so)
//   changes places with the choice standing there.
// Main thread only. The set must outlive neither its choices' draggables' subscriptions nor its
// tweens: it drops both when it is destroyed or initialised again.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Component;
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class MathChooseVariantActivity : public ClassroomActivityBase {
 public:
  using Draggable = Velmoor::Lib::Util::BaseDraggableObject;
  // (choice index, its draggable).
  using ChoiceCallback = Base::Action<std::int32_t, Platform::Ref<Draggable>>;
  // (drop point index, the released draggable) → it hits the point (swappable rule only).
  using CollisionCheck = Base::Func<bool, std::int32_t, Platform::Ref<Draggable>>;
  // (choice object, value): shows the value on the choice.
  using SetDataCallback = Base::Action<Platform::Ref<Platform::Component>, std::int32_t>;
  // (choice object, choice index): brings the choice to its start place at a reset.
  using ResetCallback = Base::Action<Platform::Ref<Platform::Component>, std::int32_t>;
  // The choice objects, in choice order; each has a draggable on itself or among its children.
  using ChoiceObjects = std::span<const Platform::Ref<Platform::Component>>;

  static constexpr float LiftScale = 1.22f;
  static constexpr float LiftDuration = 0.2f;
  static constexpr int LiftSortingOrderOffset = 100;
  static constexpr float FlightDuration = 0.42f;
  static constexpr float ResetMoveDuration = 0.6f;
  static constexpr int ValueDrawTries = 100;

  class ChoiceSet {
   public:
    ChoiceSet();
    ~ChoiceSet();
    ChoiceSet(const ChoiceSet&) = delete;
    ChoiceSet& operator=(const ChoiceSet&) = delete;

    // Per choice: its running move or scale tween (a lesson may replace it in its callbacks).
    std::vector<Platform::Tween> Choicetweens;
    // Per choice: its home (local position at initialisation; the swappable rule makes it the
    // position of the point the choice stands on).
    std::vector<Platform::Vector3> InitialPositions;
    std::vector<Platform::Vector3> InitialScales;
    // The sorting order every renderer of every choice had when first recorded.
    std::unordered_map<Platform::Ref<Platform::Renderer>, int> InitialSortingOrders;
    // Per choice: the value it carries.
    std::vector<std::int32_t> ChoiceVariants;
    // Per drop point (one entry per choice): accepts nothing (swappable rule only).
    std::vector<bool> DisabledDropPoints;
    // Per drop point: the choice standing on it, or -1.
    std::vector<std::int32_t> PlacedDropPoints;
    std::int32_t CorrectAnswerIndex = 0;
    // Set by the lesson.
    std::int32_t CorrectAnswer = 0;

    const std::vector<Platform::Ref<Platform::Transform>>& DropPoints() const noexcept {
      return dropPoints;
    }
    // Stores the points and makes PlacedDropPoints as long (all 0 until the next Reset). Set it
    // before initialising the set.
    void SetDropPoints(std::vector<Platform::Ref<Platform::Transform>> points);

    // Every point empty, none disabled; the choices are not moved.
    void Reset();
    // The value on point `index`; -1 when it is empty (or there is no such point).
    std::int32_t GetValueInDropPoint(std::int32_t index) const;
    std::int32_t DropPoint1Value() const { return GetValueInDropPoint(0); }
    bool IsValueSelectedForDropPoint(std::int32_t index) const;
    bool IsAllSlotsSet() const;
    bool IsAnySlotSet() const;
    // The first choice carrying `value`, or -1.
    std::int32_t GetChoiceIndexForValue(std::int32_t value) const;
    // The first point choice `index` stands on, or -1.
    std::int32_t GetDropPointIndexFromChoiceIndex(std::int32_t index) const;

    // Plain rule. additionalCollisionCheck and collisionDistance play no part in the drop.
    void InitializeChoices(ChoiceObjects choiceObjects, ChoiceCallback onDragStart,
                           ChoiceCallback onEndDragCorrect, ChoiceCallback onEndDragNotCorrect,
                           CollisionCheck additionalCollisionCheck, float collisionDistance,
                           bool resetScaleOnEndDrag);

    // The choices (as given to the initialisation) and their draggables (none where a choice
    // has none: logged, that choice cannot be dragged).
    const std::vector<Platform::Ref<Platform::Component>>& Choices() const noexcept {
      return _choiceObjects;
    }
    Platform::Ref<Draggable> DraggableOf(std::int32_t index) const;
    bool IsLifted(std::int32_t index) const;

    // The drag reactions (the draggables' events call them; tests may too).
    void OnChoiceBeginDrag(std::int32_t index);
    void OnChoiceEndDrag(std::int32_t index);
    // Flies choice `index` home or onto drop point `point` (callbacks as for a release).
    void SendHome(std::int32_t index);
    void SendToDropPoint(std::int32_t index, std::int32_t point);

    // The current drop points (written through SetDropPoints).
    std::vector<Platform::Ref<Platform::Transform>> dropPoints;

   private:
    friend class MathChooseVariantActivity;

    void Initialize(ChoiceObjects choiceObjects, ChoiceCallback onDragStart,
                    ChoiceCallback onEndDragCorrect, ChoiceCallback onEndDragNotCorrect,
                    CollisionCheck additionalCollisionCheck, bool resetScaleOnEndDrag,
                    bool swappable);
    void Unsubscribe();
    bool ValidChoice(std::int32_t index) const;
    bool ValidPoint(std::int32_t index) const;
    void RecordSortingOrders(const Platform::Ref<Draggable>& draggable);
    void RestoreSortingOrders(std::int32_t index);
    Platform::Tween Fly(std::int32_t index, const Platform::Vector3& localTarget);
    Platform::Vector3 LocalPositionOf(std::int32_t choice, const Platform::Ref<Platform::Transform>& point) const;
    void SwapRelease(std::int32_t index);
    bool HitsDropPoint(std::int32_t index, std::int32_t point) const;

    std::vector<Platform::Ref<Platform::Component>> _choiceObjects;
    std::vector<Platform::Ref<Draggable>> _draggables;
    std::vector<bool> _lifted;
    // Per choice: the point its current drag started on, if any.
    std::vector<std::optional<std::int32_t>> _dragOrigins;
    ChoiceCallback _onDragStart;
    ChoiceCallback _onEndDragCorrect;
    ChoiceCallback _onEndDragNotCorrect;
    CollisionCheck _additionalCollisionCheck;
    bool _resetScaleOnEndDrag = false;
    bool _swappable = false;
    // Handlers on draggables and tweens check it: the set may be gone before they run.
    std::shared_ptr<ChoiceSet*> _alive;
  };

  MathChooseVariantActivity() = default;

  ResultType CheckResult() override = 0;

  // Completed when the value on drop point 0 is _correctAnswer (an empty point reads -1).
  ResultType CheckResult(const ChoiceSet& choiceSet) const;

  // Prepares the set for the swappable rule: choice i starts on drop point i (the set needs at
  // least as many points as choices; missing ones are logged and those choices start on none).
  static void InitializeSwappableChoices(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                                         ChoiceCallback onDragStart,
                                         ChoiceCallback onEndDragCorrect,
                                         ChoiceCallback onEndDragNotCorrect,
                                         CollisionCheck additionalCollisionCheck,
                                         bool resetScaleOnEndDrag);
  // Random values written in decimal into the choice's text.
  static void ResetVariants(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                            std::int32_t minNumber, std::int32_t maxNumber,
                            ResetCallback resetCallback,
                            std::optional<std::vector<std::int32_t>> usedNumbers);
  // One random choice carries CorrectAnswer; the others distinct values from minNumber to
  // maxNumber not in usedNumbers (absent: just CorrectAnswer). A choice for which no free value
  // is found keeps its old value (logged).
  static void ResetVariantsWithRandomChoices(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                                             std::int32_t minNumber, std::int32_t maxNumber,
                                             SetDataCallback setDataCallback,
                                             ResetCallback resetCallback,
                                             std::optional<std::vector<std::int32_t>> usedNumbers);
  // The given values, in order; CorrectAnswerIndex is drawn but the values are not moved for it.
  static void ResetVariants(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                            std::vector<std::int32_t> choiceVariants,
                            SetDataCallback setDataCallback, ResetCallback resetCallback);

  // Step one of a reset for choice `index`: resetCallback when given; else the choice glides home
  // (0.6 s) when it stands elsewhere, and is draggable again. For lessons that deal values
  // their own way.
  static void ResetChoice(ChoiceSet& choiceSet, const Platform::Ref<Platform::Component>& choice,
                          std::int32_t index, const ResetCallback& resetCallback);
  // Writes value in decimal into the text among the choice's children (none: nothing).
  static void WriteValue(const Platform::Ref<Platform::Component>& choice, std::int32_t value);

  // The choice objects of a lesson's typed array.
  template <class T>
  static std::vector<Platform::Ref<Platform::Component>> AsChoiceObjects(
      const std::vector<Platform::Ref<T>>& objects) {
    return {objects.begin(), objects.end()};
  }

  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  std::int32_t MinNumber() const noexcept { return _minNumber; }
  std::int32_t MaxNumber() const noexcept { return _maxNumber; }

  // ---- the view template's fields ---------------------------------------------------------
  // The lesson's drop point when it has one (may be absent in lessons that make their own).
  Platform::Ref<Platform::Transform> _dropPoint;

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;

  // "number", default 0.
  std::int32_t _correctAnswer = 0;
  // "minNumber", default max(number − 2, 0); "maxNumber", default number + 2.
  std::int32_t _minNumber = 0;
  std::int32_t _maxNumber = 0;

};

}  // namespace Velmoor::App::Classroom

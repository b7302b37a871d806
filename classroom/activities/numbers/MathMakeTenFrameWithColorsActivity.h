#pragma once
// MathMakeTenFrameWithColorsActivity: composing a number from parts. A row of plates (the cells
// of a ten frame) and two or three baskets of apples (red and yellow, or red, green and yellow).
// The child fills every plate in any mix of colours, by tapping a basket (the first free plate
// takes its colour) or dragging a basket apple onto a plate (replacing another colour, which
// flies home); a plate apple is dragged onto another plate (two filled plates swap colours) or
// tapped to send it home. The answer is right when every plate is filled, whatever the colours.
// The lesson's size is the number of plates in the view template; its number parameters are read
// and not used.
//
// Life of one showing: Awake counts the baskets and plates, makes one move slot per apple
// (baskets first, then plates) and adds two DragAndDropLogic components (basket apples and plate
// apples, both dropping onto the plate apples' colliders) → every reset empties the plates and
// unlocks everything → free filling, with the moving-hand tutorial until the plates are full and
// the accept hand after → on accept a success writes the equation in the apples' colours, sorts
// the plates by colour (red, green, yellow) with crossing flights and lets the monkeys cheer; a
// failure makes them sad.
//
// Mistakes: the first speaks _firstFailExplanationPhrase. From the second on, a guided exercise
// in two cycles (one apple per colour group but the last, then two): the lit basket and the lit
// plates alone take input, a live equation counts along (_tutorialText) and dots mark the
// groups; after each cycle the groups and their terms blink, the total blinks five times, the
// apples fly home and the scene is reset. While it runs the answer is never right.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/Apple.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class GameObject;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class MonkeySounds;

class MathMakeTenFrameWithColorsActivity : public MathNumberActivity {
 public:
  static constexpr float AppleMoveDuration = 0.2f;
  static constexpr float SortStepWait = 0.2f;
  static constexpr float BlinkFadeDuration = 0.3f;
  static constexpr float BlinkMinAlpha = 0.2f;
  static constexpr int GroupBlinks = 3;
  static constexpr int TotalBlinks = 5;
  // The success equations; the counts are red, (green,) yellow and the plate count.
  static constexpr const char* SuccessEquationThree =
      "<color=#DC0434>{0}</color> + <color=#BDFC3E>{1}</color> + <color=#FFD10D>{2}</color> = {3}";
  static constexpr const char* SuccessEquationTwo =
      "<color=#DC0434>{0}</color> + <color=#FFD10D>{1}</color> = {2}";
  // The guided help's live equations: (alpha, count) per term, then (alpha, total).
  static constexpr const char* TutorialEquationThree =
      "<color=#DC0434{0}>{1}</color> + <color=#BDFC3E{2}>{3}</color> + "
      "<color=#FFD10D{4}>{5}</color> = <color=#FFFFFF{6}>{7}</color>";
  static constexpr const char* TutorialEquationTwo =
      "<color=#DC0434{0}>{1}</color> + <color=#FFD10D{2}>{3}</color> = "
      "<color=#FFFFFF{4}>{5}</color>";

  MathMakeTenFrameWithColorsActivity() = default;

  using MathNumberActivity::StopMove;
  // Leaves the guided mode of an interrupted guided help before restarting.
  void ResetState(ResultType result) override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // ---- bound in the view template (the index is the basket's, plate's or monkey's) ---------
  void BasketClickHandler(std::int32_t index);
  void PlateClickHandler(std::int32_t index);
  void PlayMonkeyInteraction(std::int32_t index);

  // ---- the lesson's own operations -----------------------------------------------------------
  // A shown plate apple is hidden (visible false) or kept, and an apple of its colour flies from
  // the plate back to its basket.
  void MoveApple(Platform::Ref<Apple> plateApple, std::int32_t plateIndex, bool visible);
  // Swaps the two apples' colours with crossing flights; apple2 only takes the colour when it
  // has already moved there.
  void ChangeApple(Platform::Ref<Apple> apple1, Platform::Ref<Apple> apple2, std::int32_t slot1,
                   std::int32_t slot2, bool isApple2Moved);
  Platform::Routine MoveAppleCoroutine(std::int32_t slot, Platform::Ref<Apple> apple,
                                       AppleColor color, Platform::Vector3 start,
                                       Platform::Vector3 end, bool withSound);
  // Stops the slot's move and puts the apple at its default position.
  void StopMove(std::int32_t slot, const Platform::Ref<Apple>& apple);
  // Counts a new plate apple; in guided help also locks the plate and marks it with a dot.
  void Tutorial(const Platform::Ref<Apple>& basketApple, const Platform::Ref<Apple>& plateApple,
                std::int32_t plateIndex);
  void IncreaseAppleCounter(const Platform::Ref<Apple>& apple);
  void DecreaseAppleCounter(const Platform::Ref<Apple>& apple);
  // Rewrites _tutorialText; the term of colourIndex (0 red, then green with three baskets, then
  // yellow, then the total; -1 none) gets alpha (0..255), every other "FF".
  void SetTutorialText(std::int32_t colorIndex, std::int32_t alpha);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t ApplesCount() const noexcept { return _applesCount; }
  std::int32_t PlatesCount() const noexcept { return _platesCount; }
  std::int32_t AppleCounter() const noexcept { return _appleCounter; }
  std::int32_t RedApplesCount() const noexcept { return _redApplesCount; }
  std::int32_t GreenApplesCount() const noexcept { return _greenApplesCount; }
  std::int32_t YellowApplesCount() const noexcept { return _yellowApplesCount; }
  bool IsInTutorialHelpMode() const noexcept { return _isInTutorialHelpMode; }
  const Platform::Color& TutorialPointColor() const noexcept { return _tutorialPointColor; }
  const Platform::Ref<DragAndDropLogic>& BasketLogic() const noexcept { return _dragAndDropLogic; }
  const Platform::Ref<DragAndDropLogic>& PlateLogic() const noexcept {
    return _plateApplesDragAndDropLogic;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // One apple per basket, in basket order and in the equation's order (red, green, yellow, or
  // red, yellow); its colour is the basket's. Two or three entries.
  std::vector<Platform::Ref<Apple>> _draggableApples;
  // One apple per plate, in plate order; hidden while the plate is empty. Their colliders are
  // the drop areas.
  std::vector<Platform::Ref<Apple>> _dropPointApples;
  // The success equation (rich text). May be absent.
  Platform::Ref<Platform::RichTextLabel> _text;
  // The monkeys: state "Waiting_loop", triggers "Tap", "Result", "Idle", bool "Right". May be
  // empty.
  std::vector<Platform::Ref<Platform::Animator>> _monkeys;
  // The container of the guided help's display (live equation and dots). May be absent.
  Platform::Ref<Platform::GameObject> _tutorial;
  // One dot per plate, in plate order, shown (its object active) in its group's colour during
  // the guided help and hidden at every reset. Entries may be absent.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _tutorialPoints;
  // The dot colour per basket index.
  std::vector<Platform::Color> _tutorialPointColors;
  // The guided help's live equation (rich text). May be absent.
  Platform::Ref<Platform::RichTextLabel> _tutorialText;
  // Picking up and putting down an apple (volume 1). May be absent.
  Platform::Ref<Quarn::Sound::Sound> _appleTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _applePutSound;
  // HappySound, SadSound, InteractionSound. May be absent.
  Platform::Ref<MonkeySounds> _monkeySounds;
  // The first-mistake phrase id.
  std::string _firstFailExplanationPhrase;
  // Guided help, first cycle: basket count + 3 phrase ids (intro, cycle start, one per basket,
  // closing). Missing entries are skipped.
  std::vector<std::string> _secondFailExplanationPhrase1;
  // Guided help, second cycle: basket count + 1 phrase ids (one per basket, closing); the last
  // entry is also the try-it-yourself phrase. Missing entries are skipped.
  std::vector<std::string> _secondFailExplanationPhrase2;

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  void ResetStateInternal() override;

 private:
  Platform::Ref<Apple> BasketApple(std::int32_t index) const;
  Platform::Ref<Apple> PlateApple(std::int32_t index) const;
  std::int32_t BasketOf(AppleColor color) const;
  std::int32_t PlateSlot(std::int32_t plateIndex) const { return _applesCount + plateIndex; }
  std::int32_t PlatesFilled() const;
  // The plates the view has (a missing entry is none).
  std::int32_t PlatesToFill() const;
  Platform::Color PointColor(std::int32_t basket) const;
  // Stops the slot's move, then flies the apple in it.
  void StartMove(std::int32_t slot, const Platform::Ref<Apple>& apple, AppleColor color,
                 const Platform::Vector3& start, const Platform::Vector3& end, bool withSound);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  // The drag callbacks of the two logics.
  void BeginDrag(std::int32_t index);
  bool SkipDropPoint(std::int32_t index, std::int32_t plateIndex) const;
  void DropPointFound(std::int32_t index, std::int32_t plateIndex);
  void PlateAppleBeginDrag(std::int32_t index);
  bool PlateAppleSkipDropPoint(std::int32_t index, std::int32_t plateIndex) const;
  void PlateAppleDropPointFound(std::int32_t index, std::int32_t plateIndex);
  void EndDrag(std::int32_t index);
  Platform::Routine SortPlates();
  // The guided help's pieces.
  Platform::Routine GuidedCycle(std::int32_t groupSize, bool firstCycle);
  Platform::Routine PlatesRoutine(std::int32_t platesCount, Platform::Color color);
  Platform::Routine SpeakPhrase(const std::vector<std::string>& phrases, std::size_t index,
                                bool wait);
  Platform::Routine BlinkPlates(std::int32_t from, std::int32_t to, std::int32_t colorIndex);
  Platform::Routine BlinkTotal();
  void Fade(std::int32_t plateIndex, std::int32_t colorIndex, float start, float end);
  void KillFadeTweens();

  std::int32_t _applesCount = 0;
  std::int32_t _platesCount = 0;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  Platform::Ref<DragAndDropLogic> _plateApplesDragAndDropLogic;
  std::int32_t _redApplesCount = 0;
  std::int32_t _greenApplesCount = 0;
  std::int32_t _yellowApplesCount = 0;
  std::int32_t _appleCounter = 0;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Coroutine> _moveCoroutines;
  bool _isInTutorialHelpMode = false;
  Platform::Color _tutorialPointColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool _isBeginDrag = false;
  std::vector<Platform::Tween> _fadeTweens;
};

}  // namespace Velmoor::App::Classroom

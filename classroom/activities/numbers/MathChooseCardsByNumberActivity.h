#pragma once
// MathChooseCardsByNumberActivity: the gates show a number; cards arrive one at a time, each an
// amount as a ten frame, raised fingers or dice dots. The child puts the cards that show the
// gates' number onto three card places and throws the others into the bin; a card put onto a
// place that holds one replaces it. The answer is right when three correct cards lie on the
// places.
//
// Cards alternate: after a correct card the next is wrong; after a wrong one it is correct with
// chance 0.5, 0.4, 0.3 for 0, 1, 2 correct cards placed (never with 3). The three correct cards
// come in three different pictures unless the second hint forces one picture.
//
// Life of one showing: Awake adds a DragAndDropLogic (point mode: the three places 0–2 and the
// bin 3) for the dragged card → every reset closes the gates, hides the places, clears the
// correct cards and deals a fresh card → drags, taps (the card flies to the first empty place)
// and burns → on accept the gates' answer model (IsCompleted: three correct cards).
//
// Mistakes: the first clears the wrong cards and speaks the target; the second (locked) burns
// through cards 1..maxNumber in the first wrong card's picture, naming each, then waits for the
// right answer and rewinds. A "maxNumber" below 3 is logged and 3 is used.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/numbers/Card.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Material;
class RichTextWorld;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class DragAndDropLogic;

class MathChooseCardsByNumberActivity : public MathNumberGatesActivity {
 public:
  static constexpr std::int32_t PlacesCount = 3;
  static constexpr std::int32_t BinIndex = 3;
  static constexpr float TapMoveDuration = 0.4f;
  static constexpr float CardSlideDuration = 0.1f;
  static constexpr float NumberPingScale = 0.2f;
  static constexpr float PlaceBlinkDuration = 2.0f;
  static constexpr float PlaceBlinkMinAlpha = 0.3f;
  static constexpr float TextBlinkMinAlpha = 0.4f;
  static constexpr float HandScale = 0.7f;

  MathChooseCardsByNumberActivity();

  void GetProperties() override;
  bool IsCompleted() override;
  void OnTaskExplanationCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Bound in the view template: the card's tap, and the bin's button.
  void CardTapHandler();
  void DeleteCard();
  void DeleteCard(Base::Action<> onDeleteEnd);
  void BeginDrag(std::int32_t index);
  void StopCard();
  void DropPointFound(std::int32_t index, std::int32_t point);
  // Deals the waiting card from the target and the dragged card (see the header).
  void GenerateCard(Card& card);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  const std::vector<MixedNumber::Type>& CorrectCards() const noexcept { return _correctCards; }
  const std::vector<MixedNumber::Type>& IncorrectCards() const noexcept {
    return _incorrectCards;
  }
  std::optional<MixedNumber::Type> ForcedType() const noexcept { return _forcedType; }
  bool IsDropPointFound() const noexcept { return _isDropPointFound; }
  const Platform::Ref<DragAndDropLogic>& DragAndDrop() const noexcept { return _dragAndDropLogic; }
  bool IsExplanationCanceled() const noexcept { return _taskExplanationCanceled; }

  // ---- the view template's fields ---------------------------------------------------------
  // The gates' number; its renderer takes one of the two materials below. May be absent.
  Platform::Ref<Platform::RichTextWorld> _number;
  // The three card places' frames (they blink in the tutorial); three entries expected.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _cardPlaces;
  // The card the child drags (with a draggable on its object) and the waiting card. Required:
  // without either the lesson logs and deals nothing.
  Platform::Ref<Card> _draggableCard;
  Platform::Ref<Card> _nextCard;
  // The cards lying on the three places (hidden while a place is empty); three entries.
  std::vector<Platform::Ref<Card>> _cards;
  // The bin.
  Platform::Ref<Platform::Transform> _deleteButton;
  // Phrase id of the second part of the task explanation; may be empty (nothing said).
  std::string _taskExplanationPhrase2;
  // Burning, lifting and putting a card; each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _cardDestroySound;
  Platform::Ref<Quarn::Sound::Sound> _cardTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _cardPutSound;
  // Plain and highlighted look of _number; either may be absent (the look stays).
  Platform::Ref<Platform::Material> _titleTextDefaultMaterial;
  Platform::Ref<Platform::Material> _titleTextHighlightedMaterial;
  // Phrase ids, defaulting to themselves; the view template may replace them.
  std::string _placeOnlyCorrectCardsAudioName = "Classroom_Math_Block1_Choose_Cards_ByNumber_Mis1";
  std::string _letsWhatCardsAudioName = "Classroom_Math_Block1_Choose_Cards_ByNumber_Mis2";
  std::string _nowFindCardSameOnGateAudioName =
      "Classroom_Math_Block1_Choose_Cards_ByNumber_Mis2_2";
  std::string _throwIncorrectCardsAudioName = "Classroom_Math_Block1_Choose_Cards_ByNumber_2";
  // The chance that the next card is correct, by the number of correct cards placed (0..3).
  std::vector<float> _correctCardProbability{0.5f, 0.4f, 0.3f, -1.0f};
  float _taskExplanationPhrase2Delay = 3.0f;

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  bool HasCards() const;
  void PutCard(std::int32_t place);
  void UpdateCard();
  void CancelDelayedExplanation();
  void StopBlink();
  void SetNumberMaterial(bool highlighted);
  void ShowNumber(std::int32_t value, bool highlighted);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  float CorrectProbability() const;
  MixedNumber::Type RandomType() const;
  Platform::Routine TapMoveRoutine(std::int32_t place);
  Platform::Routine DelayedExplanationRoutine();
  Platform::Routine BlinkRoutine();

  Platform::Vector2 _defaultDraggableCardPosition{};
  Platform::Vector2 _nextCardPosition{};
  Platform::Tween _tween;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  Platform::Coroutine _taskExplanationCoroutine;
  bool _taskExplanationCanceled = false;
  Platform::Coroutine _movingCoroutine;
  bool _isDropPointFound = false;
  bool _placedSinceCheck = false;
  bool _explanationPhrase2PlayedInSession = false;
  std::optional<MixedNumber::Type> _forcedType;
  Platform::Coroutine _blinkCoroutine;
  std::array<Platform::Tween, 4> _blinkTweens{};
  std::vector<MixedNumber::Type> _correctCards;
  std::vector<MixedNumber::Type> _incorrectCards;
};

}  // namespace Velmoor::App::Classroom

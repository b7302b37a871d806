// The cards by number on a scene built like its view template: the gates and the mascot, the
// gates' number, three card places with a card on each, the dragged and the waiting card (each
// a mixed number whose forms show nothing, with a burn of 0.3 s) and the bin.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/activities/numbers/MathChooseCardsByNumberActivity.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace cards_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathChooseCardsByNumberActivity;
using Type = MixedNumber::Type;

// The length of each sentence clip. Tests step this plus 0.1 s to be just past a phrase, while the
// number clips last 0.2 s.
constexpr float kCardsPhraseSeconds = 0.5f;

// "Delete" takes the card from Idle to Burn, and Burn returns to Idle when its 0.3 s clip ends, so
// the same card can burn again.
const char* const kCardBurnController = R"({
  "parameters": [{"name": "Delete", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Burn", "length": 0.3}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Burn", "conditions": [{"mode": "If", "parameter": "Delete"}]}]},
    {"name": "Burn", "motion": "Burn", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// Builds one lesson per test with its fields set directly. A test calls Show to deal the cards,
// then Put in place of a real drag, and reads the outcome from the lesson and its cards.
class CardsTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Cards lesson");
    // The root stays inactive while the lesson is added and wired, and is activated at the end of
    // SetUp, so the lesson starts with its references in place.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    lesson->_camera = camera;
    lesson->_gates = Animated(CreateObject("Gates", root->Transform()), kNumberGatesController,
                              "Gates");
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()),
                               kNumberMascotController, "Mossel");
    lesson->_number = CreateWith<Platform::RichTextWorld>("Number", root->Transform());
    // The two materials have no shader and differ just by identity, which is enough for the tests
    // that ask which one the number wears.
    plain = Platform::Material::Create(Ref<Platform::Shader>{});
    highlighted = Platform::Material::Create(Ref<Platform::Shader>{});
    lesson->_titleTextDefaultMaterial = plain;
    lesson->_titleTextHighlightedMaterial = highlighted;
    for (int i = 0; i < 3; ++i) {
      auto place = CreateWith<Platform::SpriteRenderer>("Place" + std::to_string(i),
                                                        root->Transform());
      place->Transform()->SetPosition(PlaceAt(i));
      lesson->_cardPlaces.push_back(place);
      // Place and card share an index and a position: DropPointFound(0, i) is about _cardPlaces[i]
      // and _cards[i] alike.
      lesson->_cards.push_back(MakeCard("Card" + std::to_string(i), PlaceAt(i)));
    }
    lesson->_draggableCard = MakeCard("DraggedCard", kRest);
    // Of the cards built here, the dragged one alone gets the draggable component; the others are
    // shown or copied from, not dragged.
    lesson->_draggableCard->GameObject()->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    lesson->_nextCard = MakeCard("NextCard", kNext);
    lesson->_deleteButton = CreateObject("Bin", root->Transform())->Transform();
    lesson->_deleteButton->SetPosition({-6.0f, -5.0f, 0.0f});
    // This phrase name is set by the test; the names in the loop below are the lesson's own, and
    // they just need clips.
    lesson->_taskExplanationPhrase2 = "Cards_Explanation2";
    Phrase("Cards_Explanation2", kCardsPhraseSeconds);
    for (const std::string& phrase :
         {lesson->_placeOnlyCorrectCardsAudioName, lesson->_letsWhatCardsAudioName,
          lesson->_nowFindCardSameOnGateAudioName, lesson->_throwIncorrectCardsAudioName}) {
      Phrase(phrase, kCardsPhraseSeconds);
    }
    for (int n = 0; n <= 9; ++n) Phrase("classroom_number_" + std::to_string(n), 0.2f);
    Phrase("Cards_Task", kCardsPhraseSeconds);
    lesson->_cardPutSound = ClipSound("CardPut");
    root->SetActive(true);
  }

  // Places 0, 1 and 2 stand at x = 0, 3 and 6 on the line y = 0, above the dragged card's rest at
  // y = -5.
  static Vector3 PlaceAt(int i) { return {static_cast<float>(i) * 3.0f, 0.0f, 0.0f}; }
  static Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name) {
    auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
    sound->Data.Clip = Platform::AudioClip::Create(name, 100, 1, 1000);
    return sound;
  }
  Ref<Card> MakeCard(const std::string& name, const Vector3& at) {
    auto object = CreateObject(name, root->Transform());
    object->Transform()->SetPosition(at);
    const auto form = [&](const char* formName) -> Ref<NumberBase> {
      return CreateWith<DropPointNumber>(formName, object->Transform());
    };
    auto card = object->AddComponent<Card>();
    card->_tenFrame = form("TenFrame");
    card->_hands = form("Hands");
    card->_dice = form("Dice");
    card->_simpleNumber = form("Number");
    card->_collider = object->AddComponent<Platform::BoxCollider2D>();
    // The animator sits on the card's own object, next to its collider, so an inactive card has to
    // be activated before a test burns it.
    card->_animator = Animated(object, kCardBurnController, "Card");
    return card;
  }
  // The lesson takes its numbers as text properties. The step after Show lets one frame run before
  // the test looks at anything.
  void Show(int number, int maxNumber = 5) {
    lesson->Show(screen, {},
                 DataWith({{"number", std::to_string(number)},
                           {"maxNumber", std::to_string(maxNumber)}}));
    Step();
  }
  // The child puts the dragged card, made to show this, on place `place`.
  void Put(Type type, int number, int place) {
    // SetInfo overwrites whatever was dealt, so the test decides what lands. After the drop the
    // dragged card takes over the waiting one, so it no longer holds these values when Put
    // returns.
    lesson->_draggableCard->SetInfo(type, number);
    lesson->DropPointFound(0, place);
  }
  bool PlaceShown(int place) const {
    // An empty place is one whose card object is inactive; the card itself exists from SetUp on.
    return lesson->_cards[static_cast<std::size_t>(place)]->GameObject()->ActiveSelf();
  }

  // Rest and waiting positions share a height and lie 6 units apart, so the slide from one to the
  // other is purely horizontal.
  static constexpr Vector3 kRest{3.0f, -5.0f, 0.0f};
  static constexpr Vector3 kNext{9.0f, -5.0f, 0.0f};
  Ref<Platform::GameObject> root;
  Ref<Lesson> lesson;
  Ref<Platform::Material> plain;
  Ref<Platform::Material> highlighted;
};

// The chance of a correct next card is 0.5 with none placed, 0.4 with one, 0.3 with two and
// nothing with three. Each pair of draws sits on both sides of a limit, and a draw equal to the
// limit gives a wrong card: 0.39 is correct with one placed, 0.4 is not.
TEST_F(CardsTest, AfterACorrectCardTheNextIsWrongAfterAWrongOneCorrectByTheFallingOdds) {
  struct Case {
    int placed;
    float draw;
    bool correct;
  };
  // Placed in this order, so that each correct card has a different picture.
  const Type pictures[] = {Type::TenFrame, Type::Hands, Type::Dice};
  for (const Case c : {Case{0, 0.49f, true}, Case{0, 0.5f, false}, Case{1, 0.39f, true},
                       Case{1, 0.4f, false}, Case{2, 0.29f, true}, Case{2, 0.3f, false},
                       Case{3, 0.0f, false}}) {
    SCOPED_TRACE(testing::Message() << c.placed << " placed, draw " << c.draw);
    // Showing the lesson again empties the places, so each case starts from zero correct cards;
    // the assertion on the count below relies on it.
    Show(2);
    for (int i = 0; i < c.placed; ++i) Put(pictures[i], 2, i);
    ASSERT_EQ(lesson->CorrectCards().size(), static_cast<std::size_t>(c.placed));
    // The dragged card is made wrong on purpose: a correct one would make the next card wrong
    // whatever the draw, and the odds would not be tested.
    lesson->_draggableCard->SetInfo(Type::Hands, 4);
    // One draw is scripted, so the odds must be the first thing GenerateCard draws. The script is
    // cleared right after, to keep it out of the next case's deal.
    Platform::Random::Script({c.draw});
    lesson->GenerateCard(*lesson->_nextCard);
    Platform::Random::ClearScript();
    const Card& next = *lesson->_nextCard;
    if (c.correct) {
      EXPECT_EQ(next.CurrentNumber(), 2);
      EXPECT_EQ(std::count(lesson->CorrectCards().begin(), lesson->CorrectCards().end(),
                           next.CurrentType()),
                0)
          << "a picture not yet placed";
    } else {
      // A wrong card must differ from the gates' 2 and also from the dragged card's 4 and Hands,
      // so the child does not see the same card twice in a row.
      EXPECT_NE(next.CurrentNumber(), 2);
      EXPECT_NE(next.CurrentNumber(), 4) << "nor the dragged card's number";
      EXPECT_NE(next.CurrentType(), Type::Hands) << "nor its picture";
    }
  }
  // A correct dragged card: the next is wrong whatever the draw.
  for (int i = 0; i < 20; ++i) {
    lesson->_draggableCard->SetInfo(Type::Dice, 2);
    lesson->GenerateCard(*lesson->_nextCard);
    EXPECT_NE(lesson->_nextCard->CurrentNumber(), 2);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// With 3 on the gates: a 3 over a 3 still counts once, a 5 over a 3 takes the count from one to
// zero, a 3 over a 5 raises it to one, and a 4 over a 5 leaves it at zero.
TEST_F(CardsTest, ACardOnAFullPlaceReplacesItAndTheCountFollows) {
  struct Case {
    int lying;
    int put;
    int count;
  };
  for (const Case c : {Case{3, 3, 1}, Case{3, 5, 0}, Case{5, 3, 1}, Case{5, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << c.put << " onto " << c.lying);
    Show(3);
    // Both cards go to place 1 with different pictures, so the type check at the end tells which
    // of them stayed.
    Put(Type::TenFrame, c.lying, 1);
    Put(Type::Dice, c.put, 1);
    EXPECT_EQ(lesson->CorrectCards().size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(lesson->_cards[1]->CurrentNumber(), c.put);
    EXPECT_EQ(lesson->_cards[1]->CurrentType(), Type::Dice);
  }
}

TEST_F(CardsTest, ThreeCorrectCardsAreTheAnswerAndTheGatesOpen) {
  Show(4);
  EXPECT_FALSE(PlaceShown(0));
  EXPECT_EQ(lesson->_number->Text(), "4");
  Put(Type::TenFrame, 4, 0);
  // A wrong card is accepted and shown on its place. Its picture is kept in IncorrectCards, which
  // the second hint uses later.
  Put(Type::Hands, 1, 1);
  EXPECT_TRUE(PlaceShown(1));
  EXPECT_EQ(lesson->IncorrectCards(), (std::vector<Type>{Type::Hands}));
  Put(Type::Dice, 4, 2);
  // Three full places are not enough: two 4s and a 1 fail, and replacing the 1 on place 1 turns
  // the same board into the answer.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  Put(Type::Hands, 4, 1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  // The gates get their trigger within UpdateResult itself; the end callback comes later, within
  // the 6 s stepped below.
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
  StepSeconds(6.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

// The waiting card's values are read before the drop, because the drop deals a new waiting card
// over them.
TEST_F(CardsTest, ThePutCardTakesTheWaitingOneWhichSlidesToItsRest) {
  Show(2);
  const std::int32_t waiting = lesson->_nextCard->CurrentNumber();
  const Type waitingType = lesson->_nextCard->CurrentType();
  Put(Type::TenFrame, 2, 0);
  EXPECT_EQ(lesson->_draggableCard->CurrentNumber(), waiting);
  EXPECT_EQ(lesson->_draggableCard->CurrentType(), waitingType);
  // The dragged card jumps to the waiting card's position together with its values, so the two
  // seem to be one card that moves on.
  EXPECT_EQ(lesson->_draggableCard->Transform()->Position(), kNext);
  StepSeconds(0.2f);
  // Compared exactly, so the slide must finish on the rest position within 0.2 s and not merely
  // near it.
  EXPECT_EQ(lesson->_draggableCard->Transform()->Position(), kRest);
  EXPECT_TRUE(lesson->IsDropPointFound());
}

TEST_F(CardsTest, ATapFliesTheCardToTheFirstEmptyPlaceAndDoesNothingWhenAllAreFull) {
  Show(2);
  Put(Type::TenFrame, 2, 0);
  // Places 0 and 2 are filled and 1 is left open, so a tap that simply took the next place after
  // the last drop would not pass.
  Put(Type::Hands, 2, 2);
  // Waits for the slide to the rest position, so the tap starts from there.
  StepSeconds(0.2f);
  lesson->CardTapHandler();
  StepSeconds(0.2f);
  // After 0.2 s the card has left y = -5 but need not have arrived; after 0.5 s in all it lies on
  // place 1.
  EXPECT_GT(lesson->_draggableCard->Transform()->Position().y, kRest.y) << "on its way";
  StepSeconds(0.3f);
  EXPECT_TRUE(PlaceShown(1));
  const std::vector<int> shown{PlaceShown(0), PlaceShown(1), PlaceShown(2)};
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1}));
  // The landed card was replaced by the waiting one, which slides in turn; the wait makes `before`
  // a resting position.
  StepSeconds(0.2f);
  const Vector3 before = lesson->_draggableCard->Transform()->Position();
  const std::int32_t number = lesson->_draggableCard->CurrentNumber();
  lesson->CardTapHandler();
  StepSeconds(0.6f);
  EXPECT_EQ(lesson->_draggableCard->Transform()->Position(), before);
  EXPECT_EQ(lesson->_draggableCard->CurrentNumber(), number);
}

// A wrong card must avoid both the gates' number and the dragged card's number. With 1 on the
// gates and 2 dragged, a range ending at 2 leaves nothing to deal, while 3 leaves one number.
TEST_F(CardsTest, AMaxNumberOfTwoIsLoggedAndRaisedToThree) {
  Show(1, 2);
  EXPECT_EQ(lesson->MaxNumber(), 3);
  EXPECT_TRUE(ExpectLog(": неверный параметр _maxNumber 2 < 3"));
  for (int i = 0; i < 30; ++i) {
    // The dragged card is correct, so the next must be wrong: within 1 to 3 that leaves 2 and 3.
    // The draws are random, hence the thirty tries.
    lesson->_draggableCard->SetInfo(Type::TenFrame, 1);
    lesson->GenerateCard(*lesson->_nextCard);
    const std::int32_t n = lesson->_nextCard->CurrentNumber();
    EXPECT_TRUE(n == 2 || n == 3) << n;
  }
}

// The swap waits for the burn: during it the card keeps its old number and its collider is off, so
// it cannot be picked up.
TEST_F(CardsTest, TheBinBurnsTheCardThenItTakesTheWaitingOne) {
  Show(2);
  const std::int32_t waiting = lesson->_nextCard->CurrentNumber();
  const std::int32_t burnt = lesson->_draggableCard->CurrentNumber();
  lesson->DropPointFound(0, Lesson::BinIndex);
  EXPECT_TRUE(lesson->_draggableCard->IsDeleting());
  EXPECT_FALSE(lesson->_draggableCard->_collider->Enabled());
  EXPECT_EQ(lesson->_draggableCard->CurrentNumber(), burnt);
  // Twice the 0.3 s burn, which leaves room for entering the state and returning to Idle.
  StepSeconds(0.6f);
  EXPECT_FALSE(lesson->_draggableCard->IsDeleting());
  EXPECT_TRUE(lesson->_draggableCard->_collider->Enabled());
  EXPECT_EQ(lesson->_draggableCard->CurrentNumber(), waiting);
  // Binning a card counts as the child acting, so it cancels the rest of the explanation, as
  // putting a card does.
  EXPECT_TRUE(lesson->IsExplanationCanceled());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CardsTest, ASecondBurnRunsTheFirstOnesCallbackAtOnce) {
  Show(2);
  const Ref<Card> card = lesson->_cards[0];
  // The place cards are hidden after Show, so the card is switched on before it can burn.
  card->GameObject()->SetActive(true);
  std::vector<std::string> calls;
  card->Delete([&] { calls.push_back("first"); });
  // Two frames put the first burn under way without letting it finish.
  Step(2);
  card->Delete([&] { calls.push_back("second"); });
  // Checked with no step in between: the second Delete itself must run the first callback. The
  // final list shows that each callback ran once, in order.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  StepSeconds(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CardsTest, ACardWithoutItsBurnIsReplacedAtOnceAndLogged) {
  Show(2);
  const Ref<Card> card = lesson->_cards[0];
  card->GameObject()->SetActive(true);
  // With no animator there is nothing to wait for, yet the callback must still come, since the
  // lesson deals on from it.
  card->_animator = nullptr;
  bool called = false;
  card->Delete([&] { called = true; });
  Step();
  EXPECT_TRUE(called);
  EXPECT_TRUE(ExpectLog("replaced without burning"));
}

TEST_F(CardsTest, ABurnThatNeverLeavesIdleEndsAfterThreeSecondsLogged) {
  // It has the "Delete" trigger and a Burn state but no transitions, so the trigger is set and
  // Idle is never left.
  const char* const stuck = R"({
    "parameters": [{"name": "Delete", "type": "Trigger"}],
    "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Burn", "length": 1}],
    "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "motion": "Idle"}, {"name": "Burn", "motion": "Burn"}]}]})";
  Show(2);
  const Ref<Card> card = lesson->_cards[0];
  card->GameObject()->SetActive(true);
  card->_animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(stuck), "Stuck"));
  bool called = false;
  card->Delete([&] { called = true; });
  // The two steps enclose the 3 s limit: nothing at 2.5 s, finished by 3.5 s, with the collider
  // back on.
  StepSeconds(2.5f);
  EXPECT_FALSE(called);
  StepSeconds(1.0f);
  EXPECT_TRUE(called);
  EXPECT_TRUE(card->_collider->Enabled());
  EXPECT_TRUE(ExpectLog("waits at most 3 s"));
}

TEST_F(CardsTest, TheFirstHintForgetsTheWrongCardsAndNamesTheNumber) {
  Show(3);
  StepSeconds(kCardsPhraseSeconds + 0.1f);  // the explanation's second part
  Put(Type::Hands, 1, 0);
  ASSERT_FALSE(lesson->IncorrectCards().empty());
  // The counter chooses the hint that ResetState starts: 1 gives this one, 2 the burning one in
  // the next test. Setting it directly saves playing out real failures.
  lesson->FailureCounter = 1;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_TRUE(lesson->IncorrectCards().empty());
  EXPECT_EQ(Speaking(), lesson->_placeOnlyCorrectCardsAudioName);
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  EXPECT_EQ(Speaking(), "classroom_number_3");
  // The gates' number wears the highlighted material while its name is spoken.
  EXPECT_EQ(lesson->_number->SharedMaterial(), highlighted);
}

TEST_F(CardsTest, TheSecondHintBurnsThroughTheNumbersInTheWrongPictureThenWaitsForTheAnswer) {
  Show(2, 3);
  StepSeconds(kCardsPhraseSeconds + 0.1f);  // the explanation's second part
  // The order matters: Dice goes down first, so the hint must force Dice and not TenFrame.
  Put(Type::Dice, 3, 0);
  Put(Type::TenFrame, 1, 1);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_TRUE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(lesson->ForcedType(), Type::Dice) << "the first wrong card's picture";
  EXPECT_TRUE(ScreenLocked());
  std::vector<std::string> heard;
  std::vector<std::string> shown;
  // At most 600 frames, so a hint that stalls ends in a failed comparison instead of an endless
  // loop.
  for (int i = 0; i < 600 && lesson->IsWorkingOnMistakes; ++i) {
    const std::string now = Speaking();
    // Notes a phrase on the frame it starts, along with the number then on the gates, so heard[i]
    // and shown[i] belong together.
    if (!now.empty() && (heard.empty() || heard.back() != now)) {
      heard.push_back(now);
      shown.push_back(lesson->_number->Text());
    }
    // Stops as the last phrase starts; from there on the hint waits for the child.
    if (now == lesson->_throwIncorrectCardsAudioName) break;
    Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{
                       lesson->_letsWhatCardsAudioName, "classroom_number_1",
                       "classroom_number_2", "classroom_number_3",
                       lesson->_nowFindCardSameOnGateAudioName,
                       lesson->_throwIncorrectCardsAudioName}));
  // The gates show their own 2, count 1, 2, 3 up to the maximum number, and return to 2 for the
  // two closing phrases.
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "2", "3", "2", "2"}));
  StepSeconds(kCardsPhraseSeconds + 1.0f);
  EXPECT_FALSE(ScreenLocked()) << "the child answers";
  EXPECT_EQ(lesson->_draggableCard->CurrentType(), Type::Dice);
  // The child puts three correct cards; a wrong one makes the mascot say no.
  Put(Type::Dice, 1, 0);
  EXPECT_TRUE(lesson->_mossel->GetBool("Nonono"));
  // Replaces the wrong 1 on the same place. With the forced picture all three correct cards may be
  // Dice.
  Put(Type::Dice, 2, 0);
  Put(Type::Dice, 2, 1);
  Put(Type::Dice, 2, 2);
  // Long enough for the hint to end and rewind, which drops the forced picture, empties the places
  // and restores the plain material.
  StepSeconds(10.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_FALSE(lesson->ForcedType().has_value());
  EXPECT_TRUE(lesson->IncorrectCards().empty());
  EXPECT_FALSE(PlaceShown(0)) << "rewound";
  EXPECT_EQ(lesson->_number->SharedMaterial(), plain);
}

TEST_F(CardsTest, TheTutorialBlinksThePlacesThenMovesTheHandUntilACardIsPut) {
  lesson->TaskExplanationPhrase = "Cards_Task";
  // The hand is created outside the lesson, so the count below, which walks the lesson's children,
  // finds a hand the lesson put there and not this one.
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;
  Show(2);
  EXPECT_EQ(Speaking(), "Cards_Task");
  StepSeconds(0.5f);
  EXPECT_LT(lesson->_cardPlaces[0]->Color().a, 1.0f) << "the places blink";
  StepSeconds(kCardsPhraseSeconds + 0.5f);
  StepSeconds(6.0f);
  // About 7.5 s after Show the blink has ended, and it must leave the places fully opaque.
  EXPECT_FLOAT_EQ(lesson->_cardPlaces[0]->Color().a, 1.0f) << "the blink is over";
  StepSeconds(5.0f);
  const auto movingHands = [&] {
    int count = 0;
    for (const auto& child : lesson->Transform()->GetComponentsInChildren<Platform::Transform>())
      if (child->GameObject()->Name() == "MovingHand") ++count;
    return count;
  };
  // Exactly one hand: repeating the gesture must not pile up copies.
  EXPECT_EQ(movingHands(), 1);
  Put(Type::TenFrame, 2, 1);
  StepSeconds(4.0f);
  EXPECT_EQ(movingHands(), 0) << "a put card ends the moving hand";
}

// The delay applies from the second explanation on. Silence is checked about 2.6 s after the
// phrase ends and speech at about 3.2 s, on both sides of the 3 s wait.
TEST_F(CardsTest, TheSecondPartOfTheExplanationComesOnceAtOnceThenDelayedUnlessTheChildActed) {
  lesson->TaskExplanationPhrase = "Cards_Task";
  Show(2);
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  EXPECT_EQ(Speaking(), "Cards_Explanation2") << "the first time at once";
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  lesson->ResetState(ResultType::Passed);  // the explanation again
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  EXPECT_EQ(Speaking(), "");
  StepSeconds(2.5f);
  EXPECT_EQ(Speaking(), "");
  StepSeconds(0.6f);
  EXPECT_EQ(Speaking(), "Cards_Explanation2") << "3 s after";
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  lesson->ResetState(ResultType::Passed);
  StepSeconds(kCardsPhraseSeconds + 0.1f);
  // A wrong card is used here: any put card shows that the child acted.
  Put(Type::TenFrame, 1, 0);
  // Past the 3 s delay, so silence now means cancelled and not merely late.
  StepSeconds(4.0f);
  EXPECT_EQ(Speaking(), "") << "a put card cancels it";
}

TEST_F(CardsTest, WithoutTheWaitingCardTheLessonIsLoggedAndDealsNothing) {
  auto broken = CreateObject("Broken cards");
  broken->SetActive(false);
  auto lone = broken->AddComponent<Lesson>();
  lone->_camera = camera;
  lone->_gates = Animated(CreateObject("Gates", broken->Transform()), kNumberGatesController,
                          "Gates");
  lone->_mossel = Animated(CreateObject("Mossel", broken->Transform()), kNumberMascotController,
                           "Mossel");
  // The lesson gets a dragged card but no waiting card, number, places or bin.
  lone->_draggableCard = MakeCard("LoneCard", kRest);
  broken->SetActive(true);
  // The report comes on activation, before Show, so a badly wired view is noticed even if it is
  // never shown.
  EXPECT_TRUE(ExpectLog("no card is dealt"));
  lone->Show(screen, {}, DataWith({{"number", "2"}, {"maxNumber", "5"}}));
  Step();
  // A tap, the bin and a drop all lead to dealing a card, so each must cope with there being none
  // to take.
  lone->CardTapHandler();
  lone->DeleteCard();
  lone->DropPointFound(0, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(lone->CheckResult(), ResultType::Failed);
  bool done = false;
  // The end callback must still come, or whoever waits for the answer would be stuck on this
  // lesson.
  lone->UpdateResult([&] { done = true; });
  StepSeconds(6.0f);
  EXPECT_TRUE(done);
}

}  // namespace cards_tests
}  // namespace Velmoor::App::Classroom::Testing

// The placement test's amount-to-digit matching: parameters, drags and swaps, the details the
// placement analyzer reads, and the hands.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/placement/MathPreassesmentAmountDigitActivity.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using AmountDigitLesson = MathPreassesmentAmountDigitActivity;

// Index i runs from 0 to 2 and gives x of -4, 0 and 4. Card i, plate i and ten frame i so stand in
// one column, at y -4, 0 and 3.
Vector3 AmountDigitCardAt(int i) { return {4.0f * static_cast<float>(i) - 4.0f, -4.0f, 0.0f}; }
Vector3 AmountDigitPlateAt(int i) { return {4.0f * static_cast<float>(i) - 4.0f, 0.0f, 0.0f}; }

// Builds three cards, plates and ten frames in SetUp, then plays the child and the level runner:
// Show deals the numbers, Drag moves a card by its index, and Accept asks for the result that
// Details turns into plain flags. Unless a test gives other numbers the cards hold 1, 2 and 3, so
// card index 2 carries the number 3.
class AmountDigitTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Amount digit lesson");
    // The object stays inactive while its fields are filled, so the lesson does not wake until the
    // last line of SetUp switches it on with the whole scene in place.
    root->SetActive(false);
    lesson = root->AddComponent<AmountDigitLesson>();
    lesson->_camera = camera;
    lesson->_gates = Animated(CreateObject("Gates", root->Transform()), kNumberGatesController,
                              "Gates");
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                               "Mossel");
    // Both hands are created outside the lesson's object. A "MovingHand" that a test later finds
    // among the lesson's children is therefore one the lesson put there itself, not this inactive
    // template.
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      auto card = CreateWith<TextNumber>(Base::Format("Card{0}", i), root->Transform());
      card->_text = CreateWith<Platform::RichTextWorld>("Text", card->Transform());
      card->GameObject()->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      card->Transform()->SetPosition(AmountDigitCardAt(i));
      lesson->_textNumbers.push_back(card);
      auto plate = CreateWith<DropPointNumber>(Base::Format("Plate{0}", i), root->Transform());
      plate->Transform()->SetPosition(AmountDigitPlateAt(i));
      lesson->_plates.push_back(plate);
      auto frame = CreateWith<TenFrame>(Base::Format("TenFrame{0}", i), root->Transform());
      frame->Transform()->SetPosition({4.0f * static_cast<float>(i) - 4.0f, 3.0f, 0.0f});
      for (int c = 0; c < 10; ++c) {
        auto cell = CreateWith<Platform::SpriteRenderer>(Base::Format("Cell{0}", c),
                                                         frame->Transform());
        cell->SetEnabled(false);
        frame->_items.push_back(cell);
      }
      lesson->_tenFrames.push_back(frame);
    }
    root->SetActive(true);
  }

  // Shows the lesson; the ten frames take the numbers in order unless `draws` says otherwise.
  void Show(std::vector<std::pair<std::string, std::string>> properties = {},
            std::initializer_list<Platform::ScriptedRandomValue> draws = {0, 0, 0}) {
    // The draws are scripted before the lesson is shown because Show is what deals the numbers to
    // the ten frames. Three zeros pick the first number left each time, which gives 1, 2, 3.
    Platform::Random::Script(draws);
    lesson->Show(screen, {}, DataWith(std::move(properties)));
    Step();
  }
  // A drag of card `card` released at `at`, then the landing.
  void Drag(int card, const Vector3& at) {
    auto drag = lesson->_textNumbers[static_cast<std::size_t>(card)]
                    ->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
    // The release point is set between the two calls, as the drop is judged by where the card
    // stands when the drag ends. The full second stepped afterwards outlasts the landing of 0.43
    // s, so callers see plates and positions at rest.
    drag->CallBeginDrag(Base::DateTime::Now());
    drag->Transform()->SetPosition(at);
    drag->CallEndDrag(Base::DateTime::Now());
    StepSeconds(1.0f);
  }
  std::array<int, 3> Plates() const {
    return {lesson->_plates[0]->CurrentNumber(), lesson->_plates[1]->CurrentNumber(),
            lesson->_plates[2]->CurrentNumber()};
  }
  Vector3 CardPosition(int card) const {
    return lesson->_textNumbers[static_cast<std::size_t>(card)]->Transform()->Position();
  }
  // A result without details gives an empty map, the same as details with no entries. The map
  // sorts by key, so the order in which the lesson wrote its entries does not matter.
  std::map<std::string, bool> Details() const {
    std::map<std::string, bool> flags;
    if (!lesson->Result().Details) return flags;
    for (const auto& [key, value] : *lesson->Result().Details) flags[key] = value.Cast<bool>();
    return flags;
  }
  // Accepts as the level runner does; true once its callback ran.
  bool Accept() {
    bool done = false;
    lesson->UpdateResult([&done] { done = true; });
    for (int i = 0; i < 600 && !done; ++i) Step();
    return done;
  }
  bool MovingHandShown() const {
    const auto hand = lesson->Transform()->Find("MovingHand");
    return hand && hand->GameObject()->ActiveSelf();
  }
  // Without a hand this gives the origin, which is also where plate 1 stands, so the position
  // means something only while MovingHandShown is true.
  Vector3 MovingHandPosition() const {
    const auto hand = lesson->Transform()->Find("MovingHand");
    return hand ? hand->Position() : Vector3{};
  }

  Ref<Platform::GameObject> root;
  Ref<AmountDigitLesson> lesson;
};

// From maxNumber the lesson takes three numbers in a row that end there, with the end held between
// 3 and 10: 12 gives 8, 9, 10 and 2 gives 1, 2, 3. A list in "numbers" wins only when it has
// exactly three different readable entries. Otherwise the rule of maxNumber applies, so 6 gives 4,
// 5, 6 for each bad list.
TEST_F(AmountDigitTest, NumbersComeFromMaxNumberUnlessExactlyThreeDifferentAreGiven) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> properties;
    std::array<int, 3> numbers;
  };
  const std::vector<Case> cases = {
      {{}, {1, 2, 3}},
      {{{"maxNumber", "12"}}, {8, 9, 10}},
      {{{"maxNumber", "2"}}, {1, 2, 3}},
      {{{"maxNumber", "4"}}, {2, 3, 4}},
      {{{"maxNumber", "seven"}}, {1, 2, 3}},
      {{{"maxNumber", "6"}, {"numbers", "2,5,7"}}, {2, 5, 7}},
      {{{"maxNumber", "6"}, {"numbers", "2,5"}}, {4, 5, 6}},
      {{{"maxNumber", "6"}, {"numbers", "1,2,3,4"}}, {4, 5, 6}},
      {{{"maxNumber", "6"}, {"numbers", "1,x,3"}}, {4, 5, 6}},
      {{{"maxNumber", "6"}, {"numbers", "3,3,4"}}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    Show(c.properties);
    EXPECT_EQ(lesson->Numbers(), c.numbers) << testing::PrintToString(c.properties);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lesson->_textNumbers[static_cast<std::size_t>(i)]->CurrentNumber(),
                c.numbers[static_cast<std::size_t>(i)]);
      EXPECT_EQ(lesson->_plates[static_cast<std::size_t>(i)]->CurrentNumber(), -1);
    }
  }
  EXPECT_TRUE(ExpectLog("is not three numbers", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("repeats a number", Platform::LogType::Error));
}

TEST_F(AmountDigitTest, TenFramesDealTheNumbersInRandomOrder) {
  // Picks among the numbers left: the last of three, the first of two, the only one.
  Show({}, {2, 0, 0});
  EXPECT_EQ(lesson->_tenFrames[0]->CurrentNumber(), 3);
  EXPECT_EQ(lesson->_tenFrames[1]->CurrentNumber(), 1);
  EXPECT_EQ(lesson->_tenFrames[2]->CurrentNumber(), 2);
}

TEST_F(AmountDigitTest, RightCardsCompleteAndTheBaseAnalyzerWins) {
  Show({}, {2, 0, 0});  // frames 3, 1, 2
  // The draws shuffle the frames but not the cards: card 2 still holds 3 and belongs under frame
  // 0, card 0 holds 1 and belongs under frame 1.
  Drag(2, AmountDigitPlateAt(0));
  Drag(0, AmountDigitPlateAt(1));
  // An unfinished answer is judged as Failed, even with both filled plates right.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  Drag(1, AmountDigitPlateAt(2));
  EXPECT_EQ(Plates(), (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_EQ(Details(), (std::map<std::string, bool>{{"1", true}, {"2", true}, {"3", true}}));

  FakeNeighbours neighbours;
  FakeActivity accepted(neighbours, "Any");
  // The class name, properties and result are filled in before Create, which is handed the whole
  // activity. Passing on the lesson's own result checks that the analyzer can read the details as
  // the lesson writes them.
  accepted.className = "Velmoor.App.Classroom.MathPreassesmentAmountDigitActivity";
  accepted.data.Properties.Set("winLevel", "LW");
  accepted.data.Properties.Set("failLevel", "LF");
  accepted.result = lesson->Result();
  auto analyzer = PreassesmentActivityAnalyzerBase::Create(accepted);
  analyzer->Analyze(accepted);
  EXPECT_EQ(analyzer->Level, std::optional<std::string>("LW"));
  EXPECT_FALSE(analyzer->EndLevel);
}

TEST_F(AmountDigitTest, TwoRightPlatesFailAtOnceWithThreeEntries) {
  Show();  // frames 1, 2, 3
  Drag(0, AmountDigitPlateAt(0));
  Drag(1, AmountDigitPlateAt(1));
  EXPECT_TRUE(lesson->CanBeFailedComplete()) << "a placement answer is taken at once";
  bool goodbye = false;
  // No step runs between this call and the check, so the callback has to be called before
  // PlayGoodbyePhrase returns.
  lesson->PlayGoodbyePhrase([&goodbye] { goodbye = true; });
  EXPECT_TRUE(goodbye) << "no goodbye phrase: the runner goes on at once";
  EXPECT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  // The plate left empty gets a false entry of its own rather than being left out.
  EXPECT_EQ(Details(), (std::map<std::string, bool>{{"1", true}, {"2", true}, {"3", false}}));
  EXPECT_EQ(lesson->FailureCounter, 1);

  // A second showing starts over: cards home, plates empty, the details cleared.
  Show();
  EXPECT_EQ(Plates(), (std::array<int, 3>{-1, -1, -1}));
  EXPECT_TRUE(Details().empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CardPosition(i), AmountDigitCardAt(i));
}

TEST_F(AmountDigitTest, CardsSwapBetweenPlatesAndSendOccupantsHome) {
  Show();
  Drag(0, AmountDigitPlateAt(0));
  Drag(1, AmountDigitPlateAt(1));
  // From plate 0 onto plate 1: the two swap.
  Drag(0, AmountDigitPlateAt(1));
  // Card 0 came from plate 0, so card 1 has a plate to take in exchange: the numbers 1, 2 become
  // 2, 1.
  EXPECT_EQ(Plates(), (std::array<int, 3>{2, 1, -1}));
  EXPECT_EQ(CardPosition(1), AmountDigitPlateAt(0));
  EXPECT_EQ(CardPosition(0), AmountDigitPlateAt(1));
  // From its start onto plate 0: card 1 goes back to its start.
  Drag(2, AmountDigitPlateAt(0));
  // Card 2 came from its start and leaves no plate free, so the 2 is pushed off plate 0 instead of
  // swapped.
  EXPECT_EQ(Plates(), (std::array<int, 3>{3, 1, -1}));
  EXPECT_EQ(CardPosition(1), AmountDigitCardAt(1));
  // Let go elsewhere: home again, plates untouched.
  Drag(2, {20.0f, 20.0f, 0.0f});
  EXPECT_EQ(Plates(), (std::array<int, 3>{-1, 1, -1}));
  EXPECT_EQ(CardPosition(2), AmountDigitCardAt(2));
}

TEST_F(AmountDigitTest, AMissingCardIsLoggedAndTheAnswerIsStillTaken) {
  // The card goes after the lesson has woken with three, so it is the showing that has to notice
  // the mismatch.
  lesson->_textNumbers.pop_back();
  Show();
  EXPECT_TRUE(ExpectLog("The lesson needs 3 cards, plates and ten frames; the scene has 2, 3 and 3.",
                        Platform::LogType::Error));
  Drag(0, AmountDigitPlateAt(0));
  EXPECT_EQ(Plates(), (std::array<int, 3>{1, -1, -1}));
  EXPECT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(Details(), (std::map<std::string, bool>{{"1", true}, {"2", false}, {"3", false}}));
}

TEST_F(AmountDigitTest, HandPointsFromTheSecondCardToTheSecondPlateThenAtAccept) {
  Show();
  // A log of what the hands do, by time.
  std::vector<std::string> log;
  bool moving = false;
  bool next = false;
  float t = 0.0f;
  const auto sample = [&] {
    if (MovingHandShown() != moving) {
      moving = !moving;
      const Vector3 at = MovingHandPosition();
      log.push_back(moving ? Base::Format("{0:0.0} hand at {1:0.0} {2:0.0}", t, at.x, at.y)
                           : Base::Format("{0:0.0} hand off", t));
    }
    if (NextHandShown() != next) {
      next = !next;
      log.push_back(Base::Format("{0:0.0} accept hand {1}", t, next ? "on" : "off"));
    }
  };
  bool dragged = false;
  for (int frame = 1; frame <= 30 * 60; ++frame) {
    t = static_cast<float>(frame) / 60.0f;
    if (!dragged && t >= 10.0f) {
      // A card lands on a plate (0.43 s later): the moving hand is done, the accept hand waits.
      dragged = true;
      // The drag is written out here because Drag steps a whole second by itself, and changes of
      // the hands in that second would pass without a sample.
      auto drag = lesson->_textNumbers[2]->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
      drag->CallBeginDrag(Base::DateTime::Now());
      drag->Transform()->SetPosition(AmountDigitPlateAt(0));
      drag->CallEndDrag(Base::DateTime::Now());
    }
    Step();
    sample();
  }
  // The hand starts at 5.0 s on the second card, at (0, -4), and is gone at 8.0 s. It does not
  // return after the drag at 10.0 s. The accept hand comes about ten seconds after the landing at
  // 10.43 s and stays for 1.5 s.
  const std::vector<std::string> expected = {"5.0 hand at 0.0 -4.0", "8.0 hand off",
                                             "20.5 accept hand on", "22.0 accept hand off"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

// Trays one more and one less on a scene built like its view template: three trays (Dice with a
// box collider, an "Outline" child and a count text) at x −5, 0 and 5, a draggable apple template
// with a "Sprite" child, the basket point below, two monkeys, a ten-tile number strip.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathMakeTraysOneMoreOneLess.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/manipulatives/TraysFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace trays_one_more_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathMakeTraysOneMoreOneLess;
using Velmoor::Lib::Util::DraggableEventTrigger;

// The basket lies at y -5, well below the trays, whose boxes reach from y -1.5 to 1.5. An apple
// let go here is on no tray.
const Vector3 kOneMoreBasket{0.0f, -5.0f, 0.0f};

// Gives the centre of a tray, moved by dx and dy: tray 0 is at x -5, tray 1 at 0 and tray 2 at 5.
// TrayAt(2, -1) is therefore x 4.
Vector3 TrayAt(int i, float dx = 0.0f, float dy = 0.0f) {
  return {-5.0f + 5.0f * static_cast<float>(i) + dx, dy, 0.0f};
}

// Builds the scene and plays the child through pointer events. Apples from the basket and apples
// pulled off a tray go through the same press and release calls as real input.
class TraysOneMoreOneLessTest : public TraysTest {
 protected:
  void SetUp() override {
    TraysTest::SetUp();
    // With a half height of 8 the camera covers y -8 to 8, so the basket at -5 and the drop point
    // at 6 are both in view. PointerAt depends on this camera for its screen points.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8.0f);
    camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // A plain lesson object supplies the default audio names, so the clips registered here match
    // what the real lesson will ask for.
    const Lesson defaults;
    Phrases({defaults._youNeedToGiveApplesToMonkeysAudioName,
             defaults._letsCountApplesInCenterAudioName, defaults._andOneMoreAudioName,
             defaults._excellentThisIsExactCountAudioName,
             defaults._letsPutApplesOnTheRightAudioName,
             defaults._nowLetSeeHowManyApplesLeftMonkeyWantsAudioName,
             defaults._whatNumberIsOneLessAudioName, defaults._letsPutApplesOnTheLeftAudioName,
             "classroom_make_mathrack_oneLess_2"});
    root = CreateObject("Trays one more one less");
    // The root stays inactive until the first Show, so a test may still change the lesson's fields
    // before it starts.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    Fill(*lesson);
  }
  void Fill(Lesson& l) {
    l._camera = camera;
    l.TaskExplanationPhrase = kTraysTask;
    l._mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    // The hand is made outside the root, so it is not among the objects that Named finds below the
    // lesson.
    l._helpHand = CreateObject("HelpHand");
    l._helpHand->SetActive(false);
    l._monkeys = {Monkey("MonkeyLeft"), Monkey("MonkeyRight")};
    // The apple that the trays copy for their own counts. It is separate from the apple the child
    // drags, which is made further down.
    const auto dot = CreateObject("Apple", templates->Transform());
    dot->AddComponent<Platform::SpriteRenderer>();
    const auto dotOutline = CreateObject("Outline", dot->Transform());
    dotOutline->AddComponent<Platform::SpriteRenderer>();
    dotOutline->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      auto tray = CreateWith<Dice>(Base::Format("Tray{0}", i), root->Transform());
      tray->Transform()->SetPosition(TrayAt(i));
      tray->_prefab = dot;
      tray->_sizeX = 0.3f;
      tray->_sizeY = 0.3f;
      // Boxes 3 wide on trays 5 apart leave gaps of 2: tray 0 covers x -6.5 to -3.5 and the centre
      // tray -1.5 to 1.5. A drop can therefore hit one tray at most.
      tray->GameObject()->AddComponent<Platform::BoxCollider2D>()->SetSize({3.0f, 3.0f});
      const auto outline = CreateObject("Outline", tray->Transform());
      outline->AddComponent<Platform::SpriteRenderer>();
      outline->SetActive(false);
      CreateWith<Platform::TextMesh>("Text", tray->Transform());
      l._trays.push_back(tray);
    }
    const auto apple = CreateObject("DragApple", templates->Transform());
    apple->AddComponent<DraggableEventTrigger>();
    CreateWith<Platform::SpriteRenderer>("Sprite", apple->Transform());
    l._appleTemplate = apple;
    l._appleInBasketPosition = Point("Basket", kOneMoreBasket);
    const auto strip = CreateObject("Mathpath", root->Transform());
    l._mathPath = strip->AddComponent<Mathpath>();
    // Tile i carries the number i + 1, so the tile for 4 has index 3. The checks with IsSelected
    // use the index.
    for (int i = 0; i < 10; ++i) {
      const auto tile = CreateObject(Base::Format("Tile{0}", i), strip->Transform());
      CreateWith<Platform::RichTextWorld>("Label", tile->Transform())
          ->SetText(std::to_string(i + 1));
      CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
      l._mathPath->_numbers.push_back(tile);
    }
  }
  void Show(int number) {
    // Activates the root on the first call only. Later calls show a new number on the same lesson,
    // which must then clear the side trays itself.
    if (!root->ActiveSelf()) root->SetActive(true);
    lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}}));
    Step();
  }
  // Turns a world point into a pointer event at the matching screen point. The press position is
  // the same point, so the event by itself carries no drag distance.
  std::shared_ptr<Platform::PointerEventData> PointerAt(const Vector3& world) const {
    auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
    data->SetPointerId(-1);
    const Vector3 screenPoint = camera->WorldToScreenPoint(world);
    data->SetPosition({screenPoint.x, screenPoint.y});
    data->SetPressPosition({screenPoint.x, screenPoint.y});
    return data;
  }
  // The child takes the waiting basket apple and lets it go at `at`.
  void FromBasket(const Vector3& at) {
    // The apple is kept in a local before the press, because the lesson puts a new one into the
    // field for the basket.
    const auto apple = lesson->_appleDraggedFromBasket;
    // A failed ASSERT leaves only this helper, not the test that called it. The test goes on and
    // fails at its own checks.
    ASSERT_TRUE(apple);
    apple->OnPointerDown(*PointerAt(kOneMoreBasket));
    // The apple is put in place directly, without drag events. The release then decides by where
    // it lies.
    apple->Transform()->SetPosition(at);
    apple->OnPointerUp(*PointerAt(at));
  }
  void Fill(int tray, int count) {
    // The apples go down side by side at x offsets -0.2, -0.1, 0, 0.1 and 0.2, and the sixth
    // starts again at -0.2. All of them lie well inside the tray's box.
    for (int k = 0; k < count; ++k)
      FromBasket(TrayAt(tray, 0.1f * static_cast<float>(k % 5) - 0.2f, 0.3f));
  }
  // The child presses tray `tray` at `from` and lets go at `to`.
  void FromTray(int tray, const Vector3& from, const Vector3& to) {
    // A tray is pulled from through its own trigger, not through an apple. The press point picks
    // the apple, the drag carries it, and the release point decides where it lands.
    const auto trigger =
        lesson->_trays[static_cast<std::size_t>(tray)]->GetComponent<DraggableEventTrigger>();
    ASSERT_TRUE(trigger);
    trigger->OnPointerDown(*PointerAt(from));
    trigger->OnDrag(*PointerAt(to));
    trigger->OnPointerUp(*PointerAt(to));
  }
  int Count(int tray) const { return lesson->TrayCount(tray); }
  // Reads the count as the child sees it, so that the tests can compare it with the number the
  // lesson holds.
  std::string Text(int tray) const {
    return lesson->_trays[static_cast<std::size_t>(tray)]
        ->GetComponentInChildren<Platform::TextMesh>(true)
        ->Text();
  }
  // Counts the objects below the lesson by name. The tests use it to find apples that were left
  // behind or made twice.
  int Named(const std::string& name) const {
    int found = 0;
    for (const auto& t : lesson->Transform()->GetComponentsInChildren<Platform::Transform>(true))
      if (t->GameObject()->Name() == name) ++found;
    return found;
  }
  // Gives the places of the apples shown on a tray, measured from the tray's centre. Destroyed and
  // inactive apples are skipped.
  std::vector<Vector3> Apples(int tray) const {
    std::vector<Vector3> at;
    for (const auto& dot : lesson->_trays[static_cast<std::size_t>(tray)]->Items())
      if (dot && dot->GameObject()->ActiveSelf()) at.push_back(dot->LocalPosition());
    return at;
  }

  Ref<Lesson> lesson;
};

TEST_F(TraysOneMoreOneLessTest, TheSideTraysMustHoldOneLessAndOneMore) {
  struct Case {
    int number;
    int left;
    int right;
    ResultType result;
  };
  // The left tray needs number - 1 and the right one number + 1. For 3, the pair 4 and 2 has the
  // sides swapped and fails. For 9 the right tray takes ten, which is as many as it holds. For 0
  // the left would need -1, so even 0 and 1 fails.
  for (const Case c : {Case{1, 0, 2, ResultType::Completed}, Case{1, 1, 2, ResultType::Failed},
                       Case{3, 2, 4, ResultType::Completed}, Case{3, 2, 3, ResultType::Failed},
                       Case{3, 4, 2, ResultType::Failed}, Case{9, 8, 10, ResultType::Completed},
                       Case{0, 0, 1, ResultType::Failed}}) {
    SCOPED_TRACE(testing::Message() << c.number << ": " << c.left << ", " << c.right);
    Show(c.number);
    // The lesson is reused, so these checks also prove that Show empties the side trays left full
    // by the case before.
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Count(1), c.number);
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Text(1), std::to_string(c.number));
    Fill(0, c.left);
    Fill(2, c.right);
    EXPECT_EQ(Count(0), c.left);
    EXPECT_EQ(Count(2), c.right);
    EXPECT_EQ(Text(2), std::to_string(c.right));
    EXPECT_EQ(lesson->CheckResult(), c.result);
  }
}

TEST_F(TraysOneMoreOneLessTest, TwoLeftAndFourRightForThreeReLayTheTraysAndTheMonkeysCheer) {
  Show(3);
  Fill(0, 2);
  Fill(2, 4);
  // Fill put the apples at offsets -0.2, -0.1, 0 and 0.1, so the first and the fourth are known
  // and can be checked below.
  const std::vector<Vector3> dropped = Apples(2);
  ASSERT_EQ(dropped.size(), 4u);
  EXPECT_NEAR(dropped[0].x, -0.2f, 1e-4f) << "a dropped apple stays where it was dropped";
  EXPECT_NEAR(dropped[3].x, 0.1f, 1e-4f);
  StepSeconds(1.0f);
  EXPECT_NEAR(Apples(2)[3].x, 0.1f, 1e-4f) << "until the accept";

  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  // No cheer at 0.9 s, cheer by 1.1 s, and the callback between 2.9 s and 3.2 s after the answer.
  StepSeconds(0.9f);
  EXPECT_FALSE(lesson->_monkeys[0]->GetBool("Fun"));
  StepSeconds(0.2f);
  const auto& right = *lesson->_trays[2];
  for (int i = 0; i < 4; ++i) {
    // Asks the tray itself where apple i of four belongs, so the test does not repeat the layout
    // rule.
    const Vector3 laid = right.GetLocalPositionForItem(4, i);
    EXPECT_NEAR(Apples(2)[static_cast<std::size_t>(i)].x, laid.x, 1e-3f) << "apple " << i;
    EXPECT_NEAR(Apples(2)[static_cast<std::size_t>(i)].y, laid.y, 1e-3f) << "apple " << i;
  }
  for (const auto& monkey : lesson->_monkeys) EXPECT_TRUE(monkey->GetBool("Fun"));
  StepSeconds(1.8f);
  EXPECT_FALSE(done);
  StepSeconds(0.3f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TraysOneMoreOneLessTest, TheMonkeysCheerOnlyOnceTheTraysAreLaidAgain) {
  Show(3);
  Fill(0, 2);
  Fill(2, 4);
  lesson->UpdateResult([] {});
  // Goes frame by frame and stops in the first frame that has the cheer. The trays are then
  // checked at that very moment, where a longer step could hide apples that were still moving. The
  // limit of 300 frames keeps a missing cheer from hanging the test.
  for (int frame = 0; frame < 300 && !lesson->_monkeys[0]->GetBool("Fun"); ++frame) Step(1);
  ASSERT_TRUE(lesson->_monkeys[0]->GetBool("Fun"));
  // Only the side trays are checked, because the centre tray takes no apples from the child.
  for (const int tray : {0, 2}) {
    const auto& dice = *lesson->_trays[static_cast<std::size_t>(tray)];
    const int count = tray == 0 ? 2 : 4;
    EXPECT_FALSE(dice.IsMoving()) << "tray " << tray;
    for (int i = 0; i < count; ++i) {
      const Vector3 laid = dice.GetLocalPositionForItem(count, i);
      EXPECT_NEAR(Apples(tray)[static_cast<std::size_t>(i)].x, laid.x, 1e-4f) << tray << "/" << i;
      EXPECT_NEAR(Apples(tray)[static_cast<std::size_t>(i)].y, laid.y, 1e-4f) << tray << "/" << i;
    }
  }
}

TEST_F(TraysOneMoreOneLessTest, AWrongAnswerSaddensTheMonkeysAndCountsAFailure) {
  Show(3);
  // The right tray is correct with four, but the left one is empty where two are needed, so one
  // wrong side is enough to fail.
  Fill(2, 4);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  // The failure is counted at once, before the monkeys react.
  EXPECT_EQ(lesson->FailureCounter, 1);
  StepSeconds(1.1f);
  for (const auto& monkey : lesson->_monkeys) EXPECT_TRUE(monkey->GetBool("Sad"));
  StepSeconds(2.1f);
  EXPECT_TRUE(done);
}

TEST_F(TraysOneMoreOneLessTest, ATrayOfTenRefusesTheEleventhApple) {
  Show(5);
  Fill(2, 10);
  EXPECT_EQ(Count(2), 10);
  EXPECT_EQ(Text(2), "10");
  // The apple is remembered before the drop, because the field holds the next one afterwards and
  // the refused apple could no longer be followed.
  const auto eleventh = lesson->_appleDraggedFromBasket;
  FromBasket(TrayAt(2));
  EXPECT_EQ(Count(2), 10);
  EXPECT_TRUE(eleventh) << "falling";
  // A refused apple is disabled at once, so the child cannot catch it while it falls.
  EXPECT_FALSE(eleventh->Enabled());
  EXPECT_NE(lesson->_appleDraggedFromBasket, eleventh) << "a new apple waits";
  StepSeconds(1.0f);
  EXPECT_LT(eleventh->Transform()->Position().y, -5.0f);
  StepSeconds(1.1f);
  // The reference reads as empty once its object is destroyed, which happens between 1 s and 2.1 s
  // after the drop.
  EXPECT_FALSE(eleventh) << "gone";
  EXPECT_EQ(Named(Lesson::BasketAppleName), 1);

  // At y 6 the point lies above all the boxes, which end at 1.5.
  FromBasket({0.0f, 6.0f, 0.0f});
  EXPECT_EQ(Count(0) + Count(2), 10) << "a drop beside the trays adds nothing";
  FromBasket(TrayAt(1));
  EXPECT_EQ(Count(1), 5) << "the centre tray takes no apples";
}

TEST_F(TraysOneMoreOneLessTest, AnApplePulledOffTheRightTrayOntoTheLeftOneMoves) {
  Show(3);
  FromBasket(TrayAt(2, -1.0f));
  FromBasket(TrayAt(2, 1.0f));
  const auto basketApple = lesson->_appleDraggedFromBasket;
  // The press at 0.9 is 0.1 away from the apple at 1 and 1.9 away from the one at -1, so the one
  // at 1 comes off.
  FromTray(2, TrayAt(2, 0.9f), TrayAt(0));
  EXPECT_EQ(Count(2), 1);
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Text(2), "1");
  EXPECT_EQ(Text(0), "1");
  ASSERT_EQ(Apples(2).size(), 1u);
  EXPECT_NEAR(Apples(2)[0].x, -1.0f, 1e-4f) << "the apple nearest to the press came off";
  // An apple pulled off a tray is a separate one, so the apple waiting in the basket must neither
  // be used nor replaced.
  EXPECT_EQ(lesson->_appleDraggedFromBasket, basketApple) << "the basket apple still waits";

  FromTray(2, TrayAt(2), {0.0f, 6.0f, 0.0f});
  EXPECT_EQ(Count(2), 0) << "pulled off and dropped outside: lost";
  EXPECT_EQ(Count(0), 1);
  Step();
  // The apple lost above may still exist while it falls, so the count is compared before and after
  // instead of with zero.
  const int before = Named(Lesson::TrayAppleName);
  FromTray(2, TrayAt(2), TrayAt(0));
  EXPECT_EQ(Named(Lesson::TrayAppleName), before) << "an empty tray gives nothing";
  EXPECT_EQ(Count(0), 1);
}

TEST_F(TraysOneMoreOneLessTest, AResetRestoresTheTraysAndKeepsOneBasketApple) {
  Show(3);
  Fill(0, 2);
  Fill(2, 3);
  Step();
  // Five apples were taken and each was replaced, yet only one may be waiting.
  EXPECT_EQ(Named(Lesson::BasketAppleName), 1);
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_EQ(Count(0), 0);
  // The centre tray keeps the lesson's number through the reset; only the sides go back to 0.
  EXPECT_EQ(Count(1), 3);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Text(0), "0");
  EXPECT_EQ(Text(2), "0");
  EXPECT_EQ(Named(Lesson::BasketAppleName), 1);
  const auto apple = lesson->_appleDraggedFromBasket;
  ASSERT_TRUE(apple);
  EXPECT_FALSE(apple->Transform()->Find("Sprite")->GameObject()->ActiveSelf())
      << "hidden until taken";
  EXPECT_NEAR(apple->Transform()->Position().y, kOneMoreBasket.y, 1e-4f);
  // The press alone makes the apple visible, before any drag.
  apple->OnPointerDown(*PointerAt(kOneMoreBasket));
  EXPECT_TRUE(apple->Transform()->Find("Sprite")->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TraysOneMoreOneLessTest, TheFirstHintAsksToFeedTheMonkeys) {
  Show(3);
  // One failure before the reset selects the spoken hint, and two select the guided one.
  lesson->FailureCounter = 1;
  lesson->ResetState(ResultType::Passed);
  const auto heard = Listen(1.0f);
  EXPECT_NE(std::find(heard.begin(), heard.end(), lesson->_youNeedToGiveApplesToMonkeysAudioName),
            heard.end());
}

TEST_F(TraysOneMoreOneLessTest, TheSecondHintCountsAndWaitsForEachTrayToBeExact) {
  Show(3);
  StepSeconds(1.0f);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Step();
  ASSERT_TRUE(ScreenLocked());
  // Listens until the screen unlocks for the child, or for 15 s at most. The result holds the
  // names in the order they were heard.
  std::vector<std::string> heard = Listen(15.0f, [&] { return !ScreenLocked(); });
  EXPECT_EQ(heard,
            (std::vector<std::string>{lesson->_letsCountApplesInCenterAudioName, TraysNumber(1),
                                      TraysNumber(2), TraysNumber(3), lesson->_andOneMoreAudioName,
                                      TraysNumber(4), lesson->_excellentThisIsExactCountAudioName,
                                      lesson->_letsPutApplesOnTheRightAudioName}));
  // One more than 3 is 4, and the tile for 4 has index 3.
  EXPECT_TRUE(lesson->_mathPath->IsSelected(3)) << "tile 4 marked";
  ASSERT_FALSE(ScreenLocked());
  EXPECT_TRUE(OutlineShown(lesson->_trays[2]->Transform()));
  // With three apples the right tray matches the centre but is still one short, so the hint keeps
  // waiting. The fourth apple ends the step within two frames.
  Fill(2, 3);
  StepSeconds(1.0f);
  EXPECT_FALSE(ScreenLocked()) << "three is not one more";
  Fill(2, 1);
  Step(2);
  EXPECT_TRUE(ScreenLocked());
  heard = Listen(15.0f, [&] { return !ScreenLocked(); });
  EXPECT_FALSE(OutlineShown(lesson->_trays[2]->Transform()));
  // The second half says the number 3, asks for one less and answers 2, before the child's turn at
  // the left tray.
  EXPECT_EQ(heard,
            (std::vector<std::string>{lesson->_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName,
                                      TraysNumber(3), lesson->_whatNumberIsOneLessAudioName,
                                      TraysNumber(2), "classroom_make_mathrack_oneLess_2",
                                      lesson->_excellentThisIsExactCountAudioName,
                                      lesson->_letsPutApplesOnTheLeftAudioName}));
  ASSERT_FALSE(ScreenLocked());
  // Two apples on the left complete the last step. The hint then clears both side trays and hides
  // the number strip.
  Fill(0, 2);
  heard = Listen(10.0f, [&] { return !lesson->IsWorkingOnMistakes; });
  EXPECT_NE(std::find(heard.begin(), heard.end(), config->NowTryToSolveItYourselfAudioName()),
            heard.end());
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Count(0), 0) << "rewound and reset";
  EXPECT_EQ(Count(2), 0);
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TraysOneMoreOneLessTest, TheSecondHintForOneNamesNothingAsOneLess) {
  // For 1 the left tray must stay empty, so the hint has no number to say and no tile to mark for
  // it.
  Show(1);
  StepSeconds(1.0f);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Step();
  Listen(15.0f, [&] { return !ScreenLocked(); });
  // The right tray needs 1 + 1 = 2 before the hint goes on to the left one.
  Fill(2, 2);
  Step(2);
  const std::vector<std::string> heard = Listen(15.0f, [&] { return !ScreenLocked(); });
  const std::vector<std::string> left = {lesson->_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName,
                                         TraysNumber(1), lesson->_whatNumberIsOneLessAudioName};
  // At least four names are needed, because heard[3] is read below. ASSERT stops the test before
  // it could read past the end.
  ASSERT_GT(heard.size(), left.size());
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3), left);
  EXPECT_EQ(std::find(heard.begin(), heard.end(), TraysNumber(0)), heard.end())
      << "no number 0 is said";
  // rfind with start 0 returns 0 only when the name begins with the prefix, so this says that the
  // fourth clip is not a number.
  EXPECT_NE(heard[3].rfind("classroom_number_", 0), 0u) << "no number follows the question";
  // The tile for n has index n - 1, so one less than 1 would give index -1.
  EXPECT_FALSE(lesson->_mathPath->IsSelected(-1)) << "no tile before 1 is marked";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TraysOneMoreOneLessTest, TheTutorialIsTheBasesTaskButtonHand) {
  Show(3);
  // The hand is due about five seconds after the task phrase, so the phrase's own length is added
  // to the wait.
  StepSeconds(kTraysPhraseSeconds + 5.3f);
  EXPECT_TRUE(FaqHandShown());
}

TEST_F(TraysOneMoreOneLessTest, WithoutTraysOrTemplateTheLessonIsLoggedAndStillEnds) {
  auto broken = CreateObject("Broken trays");
  broken->SetActive(false);
  // Only a camera and a mascot are set. The trays, the apple template and the basket point stay
  // empty, and each is logged when the object is activated.
  auto other = broken->AddComponent<Lesson>();
  other->_camera = camera;
  other->_mossel =
      Animated(CreateObject("Mossel", broken->Transform()), kNumberMascotController, "Mossel");
  broken->SetActive(true);
  EXPECT_TRUE(ExpectLog("Tray 0 is missing"));
  EXPECT_TRUE(ExpectLog("apple template is missing"));
  EXPECT_TRUE(ExpectLog("basket point is missing"));
  // For 12 the right tray would need 13, but a tray holds ten at most.
  other->Show(screen, {}, DataWith({{"number", "12"}}));
  Step();
  EXPECT_TRUE(ExpectLog("leaves no right answer"));
  EXPECT_EQ(other->CheckResult(), ResultType::Failed);
  bool done = false;
  other->UpdateResult([&] { done = true; });
  StepSeconds(3.5f);
  EXPECT_TRUE(done);

  // The hints get through without trays or strip.
  other->FailureCounter = 2;
  other->ResetState(ResultType::Passed);
  // Gives the hint up to 60 steps of half a second, 30 s in all, and stops as soon as it ends.
  // Without trays no child's step can be completed, so the hint must not wait for one.
  for (int i = 0; i < 60 && other->IsWorkingOnMistakes; ++i) StepSeconds(0.5f);
  EXPECT_FALSE(other->IsWorkingOnMistakes);
}

}  // namespace trays_one_more_tests
}  // namespace Velmoor::App::Classroom::Testing

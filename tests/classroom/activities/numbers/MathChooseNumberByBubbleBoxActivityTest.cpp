// The bubble box: the bubble's apples over the pattern's items and its timed hiding, the boxes'
// drops and the monkey's reactions, closed boxes until the second failure, the two hints, the
// inactivity tutorial, and monkeys whose reactions never end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/numbers/MathChooseNumberByBubbleBoxActivity.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Box = MathChooseNumberByBubbleBoxActivity;
using ResultType = ClassroomActivityBase::ResultType;

// The monkey: "Fun" and "Sad" last 0.4 s and relay OnAnimationEnd at 0.35 s, then "Idle".
constexpr const char* kBoxMonkey = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "Fun", "length": 0.4,
             "events": [{"time": 0.35, "function": "Relay", "string": "OnAnimationEnd"}]},
            {"name": "Sad", "length": 0.4,
             "events": [{"time": 0.35, "function": "Relay", "string": "OnAnimationEnd"}]}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]},
      {"to": "Sad", "conditions": [{"mode": "If", "parameter": "Sad"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// A monkey that reacts but never says that it is done.
constexpr const char* kBoxSilentMonkey = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// A monkey without the reactions.
constexpr const char* kBoxStillMonkey = R"({
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// Clip lengths are fixed here so the tests can wait by sums. A lesson phrase lasts 0.5 s, so a
// wait of kBoxPhraseSeconds + 0.1 s ends just after a single phrase. Numbers are shorter, which
// keeps the counting of five apples near one second.
constexpr float kBoxPhraseSeconds = 0.5f;
constexpr float kBoxNumberSeconds = 0.2f;
constexpr const char* kBoxTask = "Box_Task";
// Upper limit for what a box can show. A dealt value above ten could not be matched by
// ShownApples, because the box has no more children to turn on.
constexpr int kBoxApples = 10;

// BoxNumber(4) gives "classroom_number_4". SetUp registers the clips under these names and the
// counting test compares what it hears with them, so both must go through this function.
std::string BoxNumber(int n) { return "classroom_number_" + std::to_string(n); }

// The end callback of an accept: it may come after the test step that waited for it.
class BoxEnd {
 public:
  // The callback captures the shared pointer by value, so it can still write its flag safely after
  // the BoxEnd that made it has left scope.
  Base::Action<> Callback() const {
    return [done = done_] { *done = true; };
  }
  bool Done() const { return *done_; }

 private:
  // Copies of a BoxEnd share this one flag. AcceptAndRestart relies on that: its lambda captures a
  // copy, yet sees the value set through the callback of the first object.
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

// Fixture that builds a whole lesson by hand: three closed boxes, the monkey, the contour and the
// screen's bubble. Tests call Show to start it, Drop to give the monkey a box, and Listen or
// StepSeconds to let time pass. Nothing moves on without such a step, so each wait in a test is a
// deliberate span of lesson time.
class BubbleBoxTest : public ActivityTest {
 protected:
  Ref<Platform::GameObject> SpriteChild(const char* name, const Ref<Platform::Transform>& parent,
                                        bool active) {
    const auto child = CreateObject(name, parent);
    child->AddComponent<Platform::SpriteRenderer>();
    child->SetActive(active);
    return child;
  }

  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Bubble box lesson");
    // The root stays inactive while the fields are filled in. Show activates it only when the
    // lesson is complete, directly before starting it.
    root->SetActive(false);
    lesson = root->AddComponent<Box>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kBoxTask;
    lesson->_mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    const auto monkey = CreateObject("Monkey", root->Transform());
    lesson->_animator = Animated(monkey, kBoxMonkey, "Monkey");
    // The relay sits on the monkey beside its animator and points at the lesson. The clip event
    // "Relay" with the string "OnAnimationEnd" takes this way to the lesson; without it an answer
    // would have to end through the wait limit.
    monkey->AddComponent<AnimationEventRelay>()->_target = lesson;
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // The phrase names are read from the lesson and the config rather than repeated here, so the
    // clips registered are the ones the lesson asks for, and the tests can compare against the
    // same fields.
    for (const std::string& phrase :
         {std::string(kBoxTask), config->NowTryToSolveItYourselfAudioName(),
          lesson->_nowMonkeyWillShowYouHowManyAudioName, lesson->_letsCountApplesTogetherAudioName,
          lesson->_nowFindBoxWithThisAppleCountAudioName}) {
      Phrase(phrase, kBoxPhraseSeconds);
    }
    for (int n = 0; n <= 20; ++n) Phrase(BoxNumber(n), kBoxNumberSeconds);

    for (int i = 0; i < 3; ++i) {
      const auto box = CreateObject("Box" + std::to_string(i), root->Transform());
      // i - 1 centres the row: boxes 0, 1 and 2 stand at x = -3, 0 and 3, all at y = -3. The drop
      // point at (0, 2) is clear of them, so a box's position tells whether it is home or at the
      // monkey.
      box->Transform()->SetPosition({3.0f * static_cast<float>(i - 1), -3.0f, 0.0f});
      CreateWith<Platform::TextMesh>("Text", box->Transform());
      // The child names are part of the contract: the tests look up "ClosedParts", "OpenParts" and
      // "OpenParts/Apples" by path.
      SpriteChild("ClosedParts", box->Transform(), true);
      const auto open = CreateObject("OpenParts", box->Transform());
      open->SetActive(false);
      const auto apples = CreateObject("Apples", open->Transform());
      // Apples start switched on under inactive OpenParts. Opening a box must therefore turn the
      // surplus off: for the value 4, six of the ten go off and the last four stay.
      for (int a = 0; a < kBoxApples; ++a) SpriteChild("Apple", apples->Transform(), true);
      lesson->_boxes.push_back(box->AddComponent<Velmoor::Lib::Util::DraggableObject>());
    }
    lesson->_dropPoint = CreateObject("AtMonkey", root->Transform())->Transform();
    lesson->_dropPoint->SetPosition({0.0f, 2.0f, 0.0f});
    lesson->_contourBox =
        SpriteChild("Contour", root->Transform(), true)->GetComponent<Platform::SpriteRenderer>();
    lesson->_correctColor = Platform::Color::Green();
    lesson->_wrongColor = Platform::Color::Red();
    lesson->_patterns = Platform::ScriptableObject::CreateInstance<NumbersPattern>();
    // Entry n - 1 holds n "$" marks, one for each apple: the fourth has two rows of two, the fifth
    // has rows of two, one and two. Entries must stay in this order, and numbers above five have
    // no pattern here.
    lesson->_patterns->pattern = {{"$"}, {"$\n$"}, {"$\n$\n$"}, {"$-$\n$-$"}, {"$-$\n-$-\n$-$"}};
    lesson->_bubblePoint = CreateObject("BubblePoint", root->Transform())->Transform();
    // The template is kept out of sight by its inactive parent, not by its own active flag. The
    // copies hang under the bubble's text instead, where the tests expect them to be active.
    const auto templates = CreateObject("Templates");
    templates->SetActive(false);
    lesson->_bubbleAppleTemplate = CreateObject("BubbleApple", templates->Transform());
    // The outline is off at first, so an outline that is on during the counting can only mean that
    // the apple has been marked.
    SpriteChild("Outline", lesson->_bubbleAppleTemplate->Transform(), false);

    // The bubble hangs under the screen view and not under the lesson's root. It outlives a
    // destroyed lesson, which is why the lesson has to hide it on its way out.
    const auto bubble = CreateObject("Bubble", screenView->Transform());
    bubble->SetActive(false);
    screenView->_bubble = bubble->AddComponent<ClassroomLevelBubbleInformer>();
    screenView->_bubble->_text =
        CreateObject("Text", bubble->Transform())->AddComponent<Platform::RichTextUI>();
    screenView->_bubble->_outline = bubble->AddComponent<Platform::Outline>();
    // Starts disabled so that an enabled outline later proves the hint's blinking.
    screenView->_bubble->_outline->SetEnabled(false);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    root->SetActive(true);
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // Takes a box, carries it far from both the row and the monkey, and releases it there. The
  // release point (-20, 20) shows that the place of release does not matter. A null box fails the
  // assertion and leaves only this helper; the calling test goes on.
  void Drop(const Ref<Box::Draggable>& box) {
    ASSERT_TRUE(box);
    box->CallBeginDrag(Base::DateTime::Now());
    box->Transform()->SetPosition({-20.0f, 20.0f, 0.0f});
    box->CallEndDrag(Base::DateTime::Now());
  }
  // Gives the first box that is not the one BoxWith finds for the value. If no box carries the
  // value this is simply the first box, and if the only box carries it the result is null.
  Ref<Box::Draggable> BoxWithout(int value) const {
    for (const auto& box : lesson->_boxes)
      if (box != lesson->BoxWith(value)) return box;
    return nullptr;
  }
  bool BubbleShown() const { return screenView->_bubble->GameObject()->ActiveSelf(); }
  static bool Child(const Ref<Box::Draggable>& box, const char* path) {
    return box->Transform()->Find(path)->GameObject()->ActiveSelf();
  }
  // Apples shown in a box, and whether they are its last ones.
  static int ShownApples(const Ref<Box::Draggable>& box, bool& last) {
    const auto apples = box->Transform()->Find("OpenParts/Apples");
    int shown = 0;
    last = true;
    for (int a = 0; a < apples->ChildCount(); ++a) {
      const bool on = apples->GetChild(a)->GameObject()->ActiveSelf();
      if (on) ++shown;
      // A hidden apple after a shown one means the shown ones are not at the end. Off, off, on, on
      // gives 2 with last true; off, on, off gives 1 with last false. With nothing shown, last
      // stays true, so callers should check the count too.
      if (!on && shown > 0) last = false;
    }
    return shown;
  }
  static bool OutlineShown(const Ref<Platform::GameObject>& apple) {
    // A null apple reads as unmarked instead of being dereferenced.
    return apple && apple->Transform()->Find("Outline")->GameObject()->ActiveSelf();
  }
  // Steps frame by frame until `done` (or `limit` seconds), noting every phrase that starts.
  std::vector<std::string> Listen(float limit, const std::function<bool()>& done = {}) {
    std::vector<std::string> heard;
    std::string last;
    // Seconds become frames at 60 per second, so a limit of 2 is 120 steps. Running into the limit
    // is not reported as a failure; callers assert the awaited state themselves.
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
      const std::string now = Speaking();
      if (!now.empty() && now != last) heard.push_back(now);
      // A phrase is noted when it differs from that of the frame before, so one that lasts 30
      // frames counts once. Silence resets the memory, and the same phrase heard again after a
      // pause is noted a second time.
      last = now;
      // The condition is tested after the phrase is noted and before the step. A state that
      // already holds costs no frame, and the phrase playing at that moment is still in the
      // result.
      if (done && done()) break;
      Step();
    }
    return heard;
  }
  void AcceptAndRestart() {
    ClassroomActivityBase::StopPlayingAllPhrases();
    // The verdict is taken before the answer is accepted, since it decides below whether the
    // lesson is reset. Only an answer that was not right gets ResetState; a completed one is left
    // as it is.
    const bool right = lesson->CheckResult() == ResultType::Completed;
    BoxEnd ended;
    lesson->UpdateResult(ended.Callback());
    // The reaction's event comes at 0.35 s and a wrong answer ends 0.2 s later, at about 0.55 s,
    // so two seconds leave ample room.
    Listen(2.0f, [ended] { return ended.Done(); });
    ASSERT_TRUE(ended.Done());
    if (!right) lesson->ResetState(ResultType::Passed);
  }
  // Gives one wrong answer in full: the box needs the half second to reach the monkey before it is
  // accepted. It needs a box without the answer, so it does not suit a lesson whose only box is
  // the right one.
  void FailOnce() {
    Drop(BoxWithout(lesson->CorrectAnswer()));
    StepSeconds(0.5f);
    AcceptAndRestart();
  }

  Ref<Platform::GameObject> root;
  Ref<Box> lesson;
};

// Runs the same lesson at half and at double speed. If the hiding followed scaled time, the bubble
// would stay about 8 s in the first round and 2 s in the second, and both rounds would fail.
TEST_F(BubbleBoxTest, AfterTheExplanationTheBubbleShowsTheApplesForShowTimeOfRealTime) {
  for (const float scale : {0.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    Platform::Time::SetTimeScale(scale);
    Show({{"number", "4"}, {"showTime", "4"}});
    EXPECT_FLOAT_EQ(lesson->ShowTime(), 4.0f);
    EXPECT_FALSE(BubbleShown()) << "not before the explanation has ended";
    Listen(3.0f, [this] { return BubbleShown(); });
    ASSERT_TRUE(BubbleShown());

    // One apple over each "o" of the pattern's text, in text order.
    const auto label = screenView->_bubble->_text;
    EXPECT_EQ(label->SpriteAsset(), lesson->_bubbleSpriteAsset);
    // Derived from the fourth pattern entry: each "$" becomes "o" and each "-" becomes five
    // spaces, with the line break kept.
    EXPECT_EQ(label->Text(), "<size=60/>o     o\no     o");
    ASSERT_EQ(lesson->BubbleApples().size(), 4u);
    const auto& info = label->TextInfo();
    // Apples need their own index because spaces and line breaks are characters without an apple.
    // In the first row the two "o" are six characters apart but belong to apples 0 and 1.
    std::size_t next = 0;
    for (int c = 0; c < info.characterCount; ++c) {
      const auto& character = info.characterInfo[static_cast<std::size_t>(c)];
      if (character.character != U'o') continue;
      const auto& apple = lesson->BubbleApples()[next++];
      EXPECT_EQ(apple->Transform()->Parent(), label->Transform());
      EXPECT_TRUE(apple->ActiveSelf());
      // The middle of the glyph's two corners is a point in the label's own space and must be
      // transformed before it can be compared with the apple's world position.
      EXPECT_TRUE(NearPosition(
          apple->Transform()->Position(),
          label->Transform()->TransformPoint((character.bottomLeft + character.topRight) * 0.5f)));
    }
    // Without this count, a label in which no "o" was found would pass the loop unchecked.
    EXPECT_EQ(next, 4u);

    // The two waits enclose the hide time: still shown after 3.9 s, gone after 4.1 s.
    StepSeconds(3.9f);
    EXPECT_TRUE(BubbleShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(BubbleShown()) << "4 s of real time, whatever the time scale";
    Step(2);
    StepSeconds(kBoxPhraseSeconds);
  }
  // The time scale is a static setting that outlasts the loop, so it is put back to normal speed.
  Platform::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, DestroyingTheLessonHidesItsBubble) {
  Show({{"number", "4"}, {"showTime", "4"}});
  Listen(2.0f, [this] { return BubbleShown(); });
  ASSERT_TRUE(BubbleShown());
  // Destroys the lesson while its 4 s hide is still pending, which is the moment a leftover timer
  // could do harm.
  Platform::Object::Destroy(root);
  Step(2);
  // The reference turns false through the destruction alone; nobody has reset it.
  EXPECT_FALSE(root);
  EXPECT_FALSE(BubbleShown());
  screen->ShowBubble({0.5f, 0.5f, 0.0f}, 1.0f, "next lesson");
  // Five seconds are longer than the 4 s show time, so a hide left over from the destroyed lesson
  // would fall within this wait and close the new bubble.
  StepSeconds(5.0f);
  EXPECT_TRUE(BubbleShown()) << "the killed hide does not touch a later bubble";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, AnyReleaseTakesABoxToTheMonkeyAndLiftingItOffSendsItHome) {
  Show({{"number", "4"}});
  const auto right = lesson->BoxWith(4);
  const auto wrong = BoxWithout(4);
  ASSERT_TRUE(right && wrong);
  for (const auto& box : lesson->_boxes) {
    EXPECT_TRUE(Child(box, "ClosedParts"));
    EXPECT_FALSE(Child(box, "OpenParts"));
  }
  // Home is noted before the first drag, because the box leaves it with the drop.
  const Vector3 home = right->Transform()->Position();
  Drop(right);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), lesson->_dropPoint->Position()));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  // The monkey holds one box at a time. The second drop takes the place, sends the right box home
  // and turns the verdict from Completed to Failed without any accept in between.
  Drop(wrong);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), home)) << "pushed back home";
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  // Picked up and released on the spot: for a box that is already at the monkey this means taking
  // it away, not giving it again.
  wrong->CallBeginDrag(Base::DateTime::Now());
  wrong->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
  EXPECT_FALSE(lesson->Choice().IsAnySlotSet()) << "lifted off the monkey, it went home";
  EXPECT_FALSE(NearPosition(wrong->Transform()->Position(), lesson->_dropPoint->Position()));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, TheMonkeysReactionEndsTheAnswer) {
  Show({{"number", "4"}});
  Listen(2.0f, [this] { return BubbleShown(); });
  Drop(BoxWithout(4));
  StepSeconds(0.5f);
  // A bubble and a 2 s phrase are put up on purpose, so that accepting the answer has something to
  // hide and something to silence.
  screen->ShowBubble({0.5f, 0.5f, 0.0f}, 1.0f, "?");
  Phrase("Box_Other", 2.0f);
  ClassroomActivityBase::PlayLocalizedSound("Box_Other");
  BoxEnd wrong;
  lesson->UpdateResult(wrong.Callback());
  EXPECT_FALSE(BubbleShown());
  // The trigger is set by UpdateResult but the animator changes state only as frames pass.
  Step(2);
  EXPECT_TRUE(lesson->_animator->GetCurrentAnimatorStateInfo(0).IsName("Sad"));
  // About 0.43 s have now gone by. The event at 0.35 s has come, but the 0.2 s pause after it runs
  // to about 0.55 s, so the end must still be open. The next 0.2 s lead past it.
  StepSeconds(0.4f);
  EXPECT_TRUE(lesson->AnimationCompleted());
  EXPECT_FALSE(wrong.Done()) << "0.2 s after the reaction";
  StepSeconds(0.2f);
  EXPECT_TRUE(wrong.Done());
  EXPECT_EQ(lesson->FailureCounter, 1);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  // Less than a second has passed since the 2 s phrase started, so it would still be audible if it
  // had not been stopped.
  StepSeconds(0.3f);
  EXPECT_NE(Speaking(), "Box_Other") << "a wrong answer silences the phrases";

  // The reset must clear the completed flag, or the next answer would find a reaction that had
  // already ended.
  lesson->ResetState(ResultType::Passed);
  EXPECT_FALSE(lesson->AnimationCompleted());
  // Leaves time for the hint that follows a first failure before the next box is dropped.
  StepSeconds(4.0f);
  Drop(lesson->BoxWith(4));
  StepSeconds(0.5f);
  BoxEnd right;
  lesson->UpdateResult(right.Callback());
  Step(2);
  EXPECT_TRUE(lesson->_animator->GetCurrentAnimatorStateInfo(0).IsName("Fun"));
  EXPECT_FALSE(right.Done());
  // At about 0.43 s a right answer is already over, where a wrong one was still waiting: the 0.2 s
  // pause applies to the wrong answer only.
  StepSeconds(0.4f);
  EXPECT_TRUE(right.Done());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, TheFirstHintShowsTheBubbleAndKeepsIt) {
  Show({{"number", "4"}});
  // Lets the explanation finish, so the bubble is already up and the reset after the failure has
  // something to hide.
  StepSeconds(kBoxPhraseSeconds + 0.1f);
  FailOnce();
  ASSERT_EQ(lesson->FailureCounter, 1);
  EXPECT_FALSE(BubbleShown()) << "the reset hides it";
  // Stops as soon as the bubble appears, so the list holds just what was said before it: the one
  // announcing phrase.
  const auto heard = Listen(1.0f, [this] { return BubbleShown(); });
  EXPECT_EQ(heard, std::vector<std::string>{lesson->_nowMonkeyWillShowYouHowManyAudioName});
  ASSERT_TRUE(BubbleShown());
  EXPECT_EQ(lesson->BubbleApples().size(), 4u);
  Step(2);
  EXPECT_TRUE(screenView->_bubble->_outline->Enabled()) << "the hint blinks the bubble";
  // A long wait separates the two effects: the blinking has to come to an end while the bubble
  // itself remains.
  StepSeconds(10.0f);
  EXPECT_FALSE(screenView->_bubble->_outline->Enabled()) << "the blinks are over";
  EXPECT_TRUE(BubbleShown()) << "after a failure the bubble stays";
  // One failure does not open the boxes; that belongs to the second hint.
  for (const auto& box : lesson->_boxes) EXPECT_TRUE(Child(box, "ClosedParts"));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, TheSecondHintOpensTheBoxesCountsTheApplesAndWaitsForTheRightBox) {
  Show({{"number", "5"}});
  StepSeconds(kBoxPhraseSeconds + 0.1f);
  FailOnce();
  // Gives the first hint time to play before the second wrong answer.
  StepSeconds(3.0f);
  FailOnce();
  ASSERT_EQ(lesson->FailureCounter, 2);

  const Box& l = *lesson;
  std::vector<bool> countedInOrder;
  bool liftedWrong = false;
  bool answered = false;
  const auto heard = Listen(30.0f, [&, this] {
    const std::string now = Speaking();
    for (int n = 1; n <= 5; ++n) {
      // A number is heard for several frames but recorded once: at n = 3 two entries exist, the
      // first frame adds the third, and later frames are skipped because the size has reached 3.
      if (now != BoxNumber(n) || countedInOrder.size() >= static_cast<std::size_t>(n)) continue;
      // Number n is said while apple n − 1 (in text order) is marked and apple n is not yet.
      const auto& apples = lesson->BubbleApples();
      // The test for n == 5 comes first because the last apple has no successor; apples[5] would
      // be past the end.
      countedInOrder.push_back(OutlineShown(apples[static_cast<std::size_t>(n - 1)]) &&
                               (n == 5 || !OutlineShown(apples[static_cast<std::size_t>(n)])));
    }
    // Boxes can be moved only once the screen is unlocked. The flag keeps this block from running
    // again while the phrase is still heard.
    if (now == l._nowFindBoxWithThisAppleCountAudioName && !ScreenLocked() && !liftedWrong) {
      const auto wrong = BoxWithout(5);
      wrong->CallBeginDrag(Base::DateTime::Now());
      // These waits step the lesson from inside Listen's condition. Frames passed here do not
      // count towards its 30 s, and a phrase that starts and ends within them is not noted.
      StepSeconds(0.8f);
      EXPECT_EQ(lesson->_contourBox->Color(), Platform::Color::Red()) << "a wrong box is held";
      wrong->CallEndDrag(Base::DateTime::Now());
      // Read directly after the release, before a frame lets the animator consume the trigger.
      EXPECT_TRUE(lesson->_animator->GetBool("Sad")) << "the monkey is sad about a wrong box";
      StepSeconds(0.8f);
      EXPECT_EQ(lesson->_contourBox->Color(), Platform::Color::White());
      const auto right = lesson->BoxWith(5);
      right->CallBeginDrag(Base::DateTime::Now());
      StepSeconds(0.8f);
      EXPECT_EQ(lesson->_contourBox->Color(), Platform::Color::Green()) << "the right box is held";
      EXPECT_FALSE(ScreenLocked()) << "the hint still waits for the right box";
      right->CallEndDrag(Base::DateTime::Now());
      liftedWrong = answered = true;
      // Listening goes on after the right box is released; it ends with the phrase that invites
      // the child to try alone.
      return false;
    }
    return answered && now == config->NowTryToSolveItYourselfAudioName();
  });
  ASSERT_TRUE(answered);
  EXPECT_EQ(heard, (std::vector<std::string>{l._nowMonkeyWillShowYouHowManyAudioName,
                                             l._letsCountApplesTogetherAudioName, BoxNumber(1),
                                             BoxNumber(2), BoxNumber(3), BoxNumber(4), BoxNumber(5),
                                             l._nowFindBoxWithThisAppleCountAudioName,
                                             config->NowTryToSolveItYourselfAudioName()}));
  // Five entries, all true: every number came once, with its own apple marked and the following
  // one not yet.
  EXPECT_EQ(countedInOrder, std::vector<bool>(5, true));
  EXPECT_FALSE(BubbleShown()) << "hidden for the rewind";

  // The rewind deals anew; the boxes stay open, each showing its count's last apples, and the
  // bubble comes back to stay.
  StepSeconds(5.0f);
  EXPECT_TRUE(BubbleShown());
  // After the rewind no box is at the monkey any more, so the earlier right box no longer counts.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  for (std::size_t i = 0; i < lesson->_boxes.size(); ++i) {
    const auto& box = lesson->_boxes[i];
    EXPECT_FALSE(Child(box, "ClosedParts"));
    EXPECT_TRUE(Child(box, "OpenParts"));
    bool last = false;
    // Compares by index, because the new deal may give a box another value than before: box i must
    // show as many apples as variant i says.
    EXPECT_EQ(ShownApples(box, last), lesson->Choice().ChoiceVariants[i]);
    EXPECT_TRUE(last);
  }
  StepSeconds(10.0f);
  EXPECT_TRUE(BubbleShown());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, TheTutorialGlowsTheClosedBoxesThenTheContour) {
  Show({{"number", "4"}});
  const auto closed = [this](std::size_t i) {
    return lesson->_boxes[i]
        ->Transform()
        ->Find("ClosedParts")
        ->GetComponent<Platform::SpriteRenderer>();
  };
  // The glow is a fading alpha, so the lowest value seen is kept; a single sample could hit a
  // bright moment.
  float boxesLowest = 1.0f;
  float contourLowest = 1.0f;
  // The condition only samples and returns false, so Listen runs its full 7.4 s. The contour must
  // be untouched until then and fall below 0.5 within the following 2.2 s, that is by 9.6 s.
  Listen(7.4f, [&] {
    boxesLowest = std::min(boxesLowest, closed(0)->Color().a);
    contourLowest = std::min(contourLowest, lesson->_contourBox->Color().a);
    return false;
  });
  EXPECT_LT(boxesLowest, 0.5f);
  EXPECT_FLOAT_EQ(contourLowest, 1.0f) << "the contour waits 2.5 s";
  Listen(2.2f, [&] {
    contourLowest = std::min(contourLowest, lesson->_contourBox->Color().a);
    return false;
  });
  EXPECT_LT(contourLowest, 0.5f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleBoxTest, AMonkeyWhoseReactionNeverEndsDoesNotStopTheLesson) {
  struct Case {
    const char* name;
    const char* controller;
    float endsWithin;
    const char* log;
  };
  // Without the trigger there is nothing to wait for and the answer ends almost at once. With the
  // trigger but no event, only the wait limit can end it, so that case gets the limit plus 0.2 s.
  const std::vector<Case> cases = {
      {"no reactions", kBoxStillMonkey, 0.1f, "has no reaction Fun"},
      {"no end event", kBoxSilentMonkey, Box::AnimationEndWaitLimit + 0.2f,
       "reaction Fun never ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the controller is swapped, borrowed from a throwaway animator. The lesson keeps its own
    // animator.
    lesson->_animator->SetRuntimeAnimatorController(
        Animated(CreateObject(std::string("Other monkey ") + c.name), c.controller, "Other")
            ->RuntimeAnimatorController());
    Show({{"number", "4"}});
    StepSeconds(kBoxPhraseSeconds + 0.1f);
    Drop(lesson->BoxWith(4));
    StepSeconds(0.5f);
    BoxEnd ended;
    lesson->UpdateResult(ended.Callback());
    StepSeconds(c.endsWithin);
    EXPECT_TRUE(ended.Done());
    EXPECT_TRUE(ExpectLog(c.log));
  }
}

TEST_F(BubbleBoxTest, AViewWithoutPatternsPointOrBoxesIsLoggedAndGoesOn) {
  // Without patterns the bubble must still appear, only with no apples on it.
  lesson->_patterns = nullptr;
  Show({{"number", "4"}});
  Listen(2.0f, [this] { return BubbleShown(); });
  EXPECT_TRUE(BubbleShown());
  EXPECT_TRUE(lesson->BubbleApples().empty());
  EXPECT_TRUE(ExpectLog("No number patterns"));

  // The remaining references are taken away while the lesson runs, then the methods that use them
  // are called directly.
  lesson->_bubblePoint = nullptr;
  lesson->_boxes.clear();
  lesson->_dropPoint = nullptr;
  lesson->ShowTooltipBubbleWithAppleHighlight();
  EXPECT_TRUE(ExpectLog("no point, camera or screen"));
  // With the list empty, index 0 is as invalid as -1; neither may reach into it.
  lesson->OpenBox(0);
  lesson->CloseBox(-1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
}

TEST_F(BubbleBoxTest, NoBoxWithTheAnswerDoesNotHoldTheSecondHint) {
  // One box and equal limits of 4 leave 4 as the only value that can be dealt.
  lesson->_boxes.resize(1);
  Show({{"number", "4"}, {"minNumber", "4"}, {"maxNumber", "4"}});
  // One box: it carries the answer. Hint two must not wait for it once it carries something else.
  StepSeconds(kBoxPhraseSeconds + 0.1f);
  // Nothing is dropped before accepting, which counts as a failure. FailOnce cannot be used, since
  // BoxWithout(4) finds no box here.
  AcceptAndRestart();
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 2);
  // Changed after the second reset, so that the hint finds no box with 4 by the time it would wait
  // for one.
  lesson->Choice().ChoiceVariants[0] = 3;
  StepSeconds(12.0f);
  EXPECT_TRUE(ExpectLog("No box carries 4"));
  // An endless wait would show here as a locked screen or an unfinished hint.
  EXPECT_FALSE(ScreenLocked());
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

// The view template as the content ships it: two boxes, the monkey with its relay, the contour.
constexpr const char* kBoxTemplate = R"({
  "name": "Boxes",
  "components": [{"type": "Velmoor.App.Classroom.MathChooseNumberByBubbleBoxActivity", "fields": {
    "_dropPoint": {"ref": "AtMonkey", "component": "Platform.Transform"},
    "_mossel": {"ref": "Mossel", "component": "Platform.Animator"},
    "_animator": {"ref": "Monkey", "component": "Platform.Animator"},
    "_boxes": [{"ref": "Box0", "component": "Velmoor.Lib.Util.DraggableObject"},
               {"ref": "Box1", "component": "Velmoor.Lib.Util.DraggableObject"}],
    "_contourBox": {"ref": "Contour", "component": "Platform.SpriteRenderer"},
    "_bubblePoint": {"ref": "BubblePoint", "component": "Platform.Transform"},
    "_bubbleAppleTemplate": {"ref": "BubbleApple"},
    "_correctColor": [0, 0, 1, 1],
    "_wrongColor": [1, 0, 1, 1],
    "_bubbleFontSize": 42,
    "_nowMonkeyWillShowYouHowManyAudioName": "Show",
    "_letsCountApplesTogetherAudioName": "Count",
    "_nowFindBoxWithThisAppleCountAudioName": "Find"}}],
  "children": [
    {"name": "AtMonkey", "transform": {"position": [0, 2, 0]}},
    {"name": "BubblePoint"},
    {"name": "Mossel", "components": [{"type": "Platform.Animator"}]},
    {"name": "Monkey", "components": [{"type": "Platform.Animator"},
      {"type": "Velmoor.App.Classroom.AnimationEventRelay", "fields": {
        "_target": {"ref": "",
                    "component": "Velmoor.App.Classroom.MathChooseNumberByBubbleBoxActivity"}}}]},
    {"name": "Box0", "transform": {"position": [-1, -3, 0]},
     "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}],
     "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]},
                  {"name": "ClosedParts", "components": [{"type": "Platform.SpriteRenderer"}]},
                  {"name": "OpenParts", "active": false, "children": [{"name": "Apples", "children": [
                    {"name": "A0"}, {"name": "A1"}, {"name": "A2"}, {"name": "A3"}, {"name": "A4"},
                    {"name": "A5"}, {"name": "A6"}]}]}]},
    {"name": "Box1", "transform": {"position": [1, -3, 0]},
     "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}],
     "children": [{"name": "Text", "components": [{"type": "Platform.TextMesh"}]},
                  {"name": "ClosedParts", "components": [{"type": "Platform.SpriteRenderer"}]},
                  {"name": "OpenParts", "active": false, "children": [{"name": "Apples", "children": [
                    {"name": "A0"}, {"name": "A1"}, {"name": "A2"}, {"name": "A3"}, {"name": "A4"},
                    {"name": "A5"}, {"name": "A6"}]}]}]},
    {"name": "Contour", "components": [{"type": "Platform.SpriteRenderer", "fields": {
      "color": [1, 1, 0, 1]}}]},
    {"name": "BubbleApple", "active": false, "children": [{"name": "Outline", "active": false}]}
  ]
})";

using BubbleBoxTemplateTest = ActivityTest;

// Uses the plain fixture, so the boxes, colours and references must come from the template; only
// the camera and the monkey's controller are set by hand.
TEST_F(BubbleBoxTemplateTest, TheTemplateSetsTheBoxesAndTheMonkeysEventEndsTheAnswer) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kBoxTemplate, "Boxes.prefab.json", "Boxes");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto lesson = copy->GetComponent<Box>();
  ASSERT_TRUE(lesson);
  lesson->_camera = camera;
  ASSERT_EQ(lesson->_boxes.size(), 2u);
  EXPECT_TRUE(lesson->_contourBox && lesson->_bubblePoint && lesson->_bubbleAppleTemplate);
  // Blue and magenta differ from the green and red of the other fixture, so a match proves that
  // the values were read from the template.
  EXPECT_EQ(lesson->_correctColor, Platform::Color(0, 0, 1, 1));
  EXPECT_EQ(lesson->_wrongColor, Platform::Color(1, 0, 1, 1));
  EXPECT_FLOAT_EQ(lesson->_bubbleFontSize, 42.0f);
  EXPECT_EQ(lesson->_nowFindBoxWithThisAppleCountAudioName, "Find");
  lesson->_animator->SetRuntimeAnimatorController(
      Animated(CreateObject("Template monkey"), kBoxMonkey, "Monkey")->RuntimeAnimatorController());

  lesson->Show(screen, {}, DataWith({{"number", "3"}}));
  // The authored contour is yellow. Starting the lesson must keep it rather than set it to white.
  EXPECT_EQ(lesson->_contourBox->Color(), Platform::Color(1, 1, 0, 1)) << "its authored colour";
  for (const auto& box : lesson->_boxes) {
    EXPECT_TRUE(box->Transform()->Find("ClosedParts")->GameObject()->ActiveSelf());
    EXPECT_FALSE(box->Transform()->Find("OpenParts")->GameObject()->ActiveSelf());
  }
  lesson->OpenBox(0);
  const auto apples = lesson->_boxes[0]->Transform()->Find("OpenParts/Apples");
  int shown = 0;
  for (int a = 0; a < apples->ChildCount(); ++a)
    shown += apples->GetChild(a)->GameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, lesson->Choice().ChoiceVariants[0]);
  // The last child being on shows that the apples are kept from the end of the row.
  EXPECT_TRUE(apples->GetChild(apples->ChildCount() - 1)->GameObject()->ActiveSelf());

  const auto right = lesson->BoxWith(3);
  ASSERT_TRUE(right);
  // Released without being moved at all: from its home place even this gives the box to the
  // monkey.
  right->CallBeginDrag(Base::DateTime::Now());
  right->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  BoxEnd ended;
  lesson->UpdateResult(ended.Callback());
  // Encloses the relayed event at 0.35 s: the answer is open after 0.2 s and over after 0.5 s.
  StepSeconds(0.2f);
  EXPECT_FALSE(ended.Done());
  StepSeconds(0.3f);
  EXPECT_TRUE(ended.Done()) << "the relayed OnAnimationEnd ended it";
  EXPECT_TRUE(lesson->AnimationCompleted());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

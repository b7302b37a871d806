/*
 * Plays the number search lesson from the first phrase to the analyzer's verdict. A tap on a
 * hidden number says it, plays a half-second zoom and flies it to its cell on the panel; accepting
 * turns the finds into one flag per number, from which the analyzer picks the next activities. The
 * shared fixture logs phrases, hands and screen buttons with their times, and TakeRecord returns
 * that log and empties it while the clock runs on. Tests therefore show the lesson, run time past
 * the explanation, tap, and then compare positions or records.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "classroom/activities/placement/LiveHiddenObject.h"
#include "classroom/activities/placement/MathPreassesmentSearchForNumbersActivity.h"
#include "classroom/level/ClassroomLevelNeighbours.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"
#include "framework/core/types/TypeRegistry.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/layout/UIBehaviorEventsHandler.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"
#include "tests/classroom/activities/placement/SearchLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Record = std::vector<std::string>;

// The tap animation: "Tap" zooms the digits for half a second; "Reset" goes back.
const char* const kSearchForNumbersDigits = R"({
  "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Zoom", "length": 0.5},
            {"name": "Shown", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "DigitsZoom", "conditions": [{"mode": "If", "parameter": "Tap"}]}]},
    {"name": "DigitsZoom", "motion": "Zoom", "transitions": [{"to": "Shown", "exitTime": 1}]},
    {"name": "Shown", "motion": "Shown", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Reset"}]}]}]}]})";

// The level runner's view of the lesson, as it hands it to the placement analyzers.
class SearchLevelActivity final : public IClassroomLevelActivity {
 public:
  // Wraps the real lesson, so the analyzer reads the result and properties that the test has just
  // produced, not prepared ones.
  explicit SearchLevelActivity(Ref<MathPreassesmentSearchForNumbersActivity> activity)
      : _activity(std::move(activity)) {}
  bool IsAlive() const override { return static_cast<bool>(_activity); }
  ClassroomActivityResult& Result() override { return _activity->Result(); }
  // Compares registered types rather than strings: the lesson matches its own class and any base
  // class of it. A name the registry does not know gives false.
  bool IsOfClass(const std::string& fullTypeName) const override {
    const auto* target = Base::Reflection::Registry::Global().FindType(fullTypeName);
    const auto* type = Quarn::TypeRegistry::TypeOfObject(*_activity);
    return target && type && (type == target || type->IsSubclassOf(target));
  }
  // Turns the lesson's found-or-not answer into an optional, so a property that is absent stays
  // distinct from one that is set but empty.
  std::optional<std::string> GetProperty(const std::string& name) const override {
    std::string value;
    if (!_activity->TryGetProperty(name, value)) return std::nullopt;
    return value;
  }
  std::int32_t GetPropertyInt(const std::string& name, std::int32_t defaultValue) const override {
    return _activity->GetPropertyInt(name, defaultValue);
  }
  // The commands from here on are stubs, because this test uses the adapter for reading. Hide,
  // UpdateResult and PlayGoodbyePhrase drop their callbacks, so code that waits for one through
  // this adapter would not go on.
  void SetPreviousActivitiesResults(const std::vector<ClassroomActivityResult>&) override {}
  void Show(const ClassroomActivityData&) override {}
  void Hide(Base::Action<>) override {}
  void ResetState(ResultType) override {}
  ResultType CheckResult() override { return _activity->CheckResult(); }
  void ApplyDescriptors() override {}
  void PlayResultPhrase(ResultType) override {}
  void OnBeforeUpdateResult() override {}
  void UpdateResult(Base::Action<>) override {}
  bool CanBeFailedComplete() override { return _activity->CanBeFailedComplete(); }
  void PlayGoodbyePhrase(Base::Action<>) override {}
  void OnShowFAQ() override {}
  void CloseAndDestroy() override {}

 private:
  Ref<MathPreassesmentSearchForNumbersActivity> _activity;
};

class MathPreassesmentSearchForNumbersActivityTest : public SearchLessonsTest {
 protected:
  // Six hidden numbers and six cells. Index i belongs to number i + 1, so index 4 is spoken as
  // number_5 and recorded under the key "5".
  static constexpr int kPicture = 6;

  void SetUp() override {
    // The shared set-up has to run first: the camera, mascot, hand and number sounds wired below
    // come from it.
    SearchLessonsTest::SetUp();
    auto root = CreateObject("Search for numbers lesson");
    root->SetActive(false);
    search = root->AddComponent<MathPreassesmentSearchForNumbersActivity>();
    search->_camera = camera;
    search->_mossel = mascot;
    search->_helpHand = helpHandTemplate;
    search->_numberSounds = numberSounds;
    for (int i = 0; i < kPicture; ++i) {
      auto hidden = MakeHidden<LiveHiddenObject>(root->Transform(), std::to_string(i + 1), i);
      hidden->_animator = Animated(hidden->GameObject(), kSearchForNumbersDigits, "Digits");
      search->_hiddenObjects.push_back(hidden);
      watched.push_back(hidden);
    }
    auto panel = CreateObject("Panel", root->Transform(), true);
    search->_scaleCellsEventsHandler = panel->AddComponent<UIBehaviorEventsHandler>();
    for (int i = 0; i < kPicture; ++i) {
      auto cell = CreateObject("Cell" + std::to_string(i), panel->Transform(), true);
      // Cells stand at x = 10, 11, 12 and so on, all at y = -4, so a number's final x tells which
      // cell it took.
      cell->Transform()->SetPosition({10.0f + static_cast<float>(i), -4.0f, 0.0f});
      search->_scaleCells.push_back(cell->GetComponent<Platform::RectTransform>());
    }
    search->_scaleShadow =
        CreateObject("Shadow", root->Transform())->AddComponent<Platform::SpriteRenderer>();
    lesson = search;
    root->SetActive(true);
  }
  // Shown with a two-second task explanation.
  void Show(std::vector<std::pair<std::string, std::string>> properties = {}) {
    // The phrase has to be known before the lesson is shown. It lasts two seconds, which is why
    // most tests run 2.1 seconds before the first tap.
    Phrase("Search_task", 2.0f);
    search->TaskExplanationPhrase = "Search_task";
    search->Show(screen, {}, DataWith(std::move(properties)));
  }
  // Calls the click handler directly, without a pointer or a hit test.
  void Tap(std::size_t index) { search->_hiddenObjects[index]->ButtonClickHandler(); }
  // One sign per hidden number, a space, then one per cell. "+-+-+- +++---" means that numbers 0,
  // 2 and 4 are in play and the first three cells are open.
  std::string Active() const {
    std::string text;
    for (const auto& hidden : search->_hiddenObjects)
      text += hidden->GameObject()->ActiveSelf() ? '+' : '-';
    text += ' ';
    for (const auto& cell : search->_scaleCells)
      text += cell->GameObject()->ActiveSelf() ? '+' : '-';
    return text;
  }
  std::map<std::string, bool> Details() {
    std::map<std::string, bool> details;
    // A result without details gives an empty map, so a comparison fails with readable output
    // instead of reading through nothing.
    if (!search->Result().Details) return details;
    for (const auto& [key, value] : *search->Result().Details) details[key] = value.Cast<bool>();
    return details;
  }
  // Accepts as the level runner does; true once the runner was called back.
  std::shared_ptr<bool> Accept() {
    // Shared with the callback because the lesson reports back later, while the test runs time,
    // when this function has long returned.
    auto closed = std::make_shared<bool>(false);
    search->PlayResultPhrase(search->CheckResult());
    search->UpdateResult([closed] { *closed = true; });
    return closed;
  }

  Ref<MathPreassesmentSearchForNumbersActivity> search;
};

// Cells are handed out by a number's order among those in play. Index 4 is third in "0,2,4" and
// lands in the cell at x = 12, although it is the first one tapped and its own index would point
// to x = 14.
TEST_F(MathPreassesmentSearchForNumbersActivityTest, NumbersChooseTheObjectsAndCellsInPlay) {
  Show({{"numbers", "0,2,4"}});
  EXPECT_EQ(Active(), "+-+-+- +++---");
  ASSERT_EQ(search->UsedHiddenObjects().size(), 3u);

  Run(2.1f);
  TakeRecord();
  Tap(4);
  // Still inside the half-second zoom, so the flight has not begun and the found mark must be off.
  Run(0.3f);
  EXPECT_FALSE(search->_hiddenObjects[4]->_found->ActiveSelf()) << "the tap animation plays first";
  Run(2.0f);
  const auto at = search->_hiddenObjects[4]->Transform()->Position();
  EXPECT_NEAR(at.x, 12.0f, 1e-3f) << "the third cell";
  EXPECT_NEAR(at.y, -4.0f, 1e-3f);
  EXPECT_NEAR(search->_hiddenObjects[4]->Transform()->LocalScale().x, 0.5f, 1e-3f);
  EXPECT_TRUE(search->_hiddenObjects[4]->_found->ActiveSelf());
  EXPECT_EQ(TakeRecord(), (Record{"2.15 say number_5"}));

  // A reset puts it back where it was.
  search->ResetState(ResultType::Passed);
  // Hidden number i stands at x = 2 * i, so index 4 goes home to 8.
  EXPECT_NEAR(search->_hiddenObjects[4]->Transform()->Position().x, 8.0f, 1e-3f);
  EXPECT_FALSE(search->_hiddenObjects[4]->_found->ActiveSelf());
}

// One bad entry spoils the whole list: "0,x" brings back all six numbers, not just number 0. An
// index that parses but lies outside the picture is dropped alone, so "1,9" leaves one number and
// one cell. The cases share one lesson, so each show must also undo the one before.
TEST_F(MathPreassesmentSearchForNumbersActivityTest, MissingOrUnparsableParametersTakeTheDefaults) {
  const struct {
    std::vector<std::pair<std::string, std::string>> properties;
    const char* active;
    bool tutorial;
  } cases[] = {
      {{}, "++++++ ++++++", false},
      {{{"numbers", ""}, {"tutorial", "false"}}, "++++++ ++++++", false},
      {{{"numbers", "0,x"}, {"tutorial", "maybe"}}, "++++++ ++++++", false},
      // An index outside the picture is left out, logged.
      {{{"numbers", "1,9"}, {"tutorial", "true"}}, "-+---- +-----", true},
  };
  for (const auto& c : cases) {
    Show(c.properties);
    EXPECT_EQ(Active(), c.active);
    EXPECT_EQ(search->TutorialEnable(), c.tutorial);
  }
  EXPECT_TRUE(ExpectLog("names the hidden number 9"));
}

// Found numbers are matched against the configured results: 1, 3 and 5 fit result1, while 1 and 5
// fit result2. The properties count activities from one and the analyzer returns them from zero,
// so "4" becomes 3 and "3" becomes 2. With nothing found no result fits, and the fail goals apply
// together with the end of the level.
TEST_F(MathPreassesmentSearchForNumbersActivityTest,
       AcceptRecordsEveryNumberAndTheAnalyzerPlacesTheChild) {
  const struct {
    std::vector<std::size_t> found;
    std::map<std::string, bool> details;
    ResultType result;
    const char* mascotState;
    std::optional<std::vector<std::int32_t>> next;
    const char* goals;
    bool endLevel;
  } cases[] = {
      {{0, 2, 4},
       {{"1", true}, {"3", true}, {"5", true}},
       ResultType::Completed,
       "Fun",
       std::vector<std::int32_t>{3},
       "all",
       false},
      {{0, 4},
       {{"1", true}, {"3", false}, {"5", true}},
       ResultType::Failed,
       "Fun",
       std::vector<std::int32_t>{2},
       "two",
       false},
      {{},
       {{"1", false}, {"3", false}, {"5", false}},
       ResultType::Failed,
       "Sad_no_cycle",
       std::nullopt,
       "none",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goals);
    Show({{"numbers", "0,2,4"},
          {"resultsCount", "2"},
          {"result1", "1,3,5"},
          {"result1activities", "4"},
          {"result1goals", "all"},
          {"result2", "1,5"},
          {"result2activities", "3"},
          {"result2goals", "two"},
          {"failGoals", "none"},
          {"failLevel", "L1"}});
    Run(2.1f);
    for (const std::size_t i : c.found) Tap(i);
    // Accepting comes a tenth of a second after the taps, in the middle of the zoom. A find must
    // count from the tap, not from the arrival in its cell.
    Run(0.1f);
    EXPECT_TRUE(search->CanBeFailedComplete());
    const auto closed = Accept();
    EXPECT_EQ(Details(), c.details);
    EXPECT_EQ(search->Result().Result, c.result);
    Run(0.1f);
    // The mascot's mood follows the finds, not the result: two of three numbers is Failed, yet it
    // still plays "Fun". The sad state is for a child who found nothing.
    EXPECT_TRUE(mascot->GetCurrentAnimatorStateInfo(0).IsName(c.mascotState));
    Run(1.0f);
    EXPECT_TRUE(*closed);

    SearchLevelActivity level(search);
    const auto analyzer = PreassesmentActivityAnalyzerBase::Create(level);
    // Confirms that the factory chose the search analyzer from the lesson's class before its
    // verdict is read.
    ASSERT_NE(dynamic_cast<MathPreassesmentSearchForNumbersAnalyzer*>(analyzer.get()), nullptr);
    analyzer->Analyze(level);
    EXPECT_EQ(analyzer->NextActivities, c.next);
    EXPECT_EQ(analyzer->Goals, std::optional<std::string>(c.goals));
    EXPECT_EQ(analyzer->EndLevel, c.endLevel);
  }
}

// The hand comes five seconds after the two-second explanation and points at index 4, the third
// number in play. The tap at 7.25 takes it away, and about ten seconds later, at 17.3, the accept
// hand follows.
TEST_F(MathPreassesmentSearchForNumbersActivityTest, ShortHintPointsAtTheThirdNumberInPlay) {
  Show({{"numbers", "0,2,4"}});
  Run(7.2f);
  Tap(0);
  Run(11.7f);
  EXPECT_EQ(TakeRecord(),
            (Record{"0.05 say Search_task", "7.1 hand at Hidden4", "7.25 say number_1",
                    "7.25 hand off", "17.3 accept hand on", "18.85 accept hand off"}));
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, GuidedIntroductionTeachesFaqSearchAndAccept) {
  for (const char* phrase : {"PC_Tutorial_1", "Classroom_Tutorial_2", "Classroom_Tutorial_4",
                             "PC_Tutorial_2", "PC_Tutorial_3"}) {
    Phrase(phrase, 1.0f);
  }
  Show({{"numbers", "0,1"}, {"tutorial", "true"}});
  Run(3.0f);
  EXPECT_FALSE(search->_hiddenObjects[0]->Interactable()) << "no taps before the FAQ button";
  EXPECT_EQ(search->TaskExplanationPhrase, "");
  screenView->OnFAQButtonPressedHandler();
  Run(0.5f);
  EXPECT_FALSE(search->_hiddenObjects[0]->Interactable()) << "nor while its phrase plays";
  Run(0.7f);
  EXPECT_TRUE(search->_hiddenObjects[0]->Interactable());
  // The phrase that Show assigned was taken away for the FAQ step and is back once the search step
  // runs.
  EXPECT_EQ(search->TaskExplanationPhrase, "Search_task");
  Run(10.5f);
  Tap(1);
  Run(1.0f);
  Tap(0);
  Run(2.5f);
  EXPECT_EQ(
      TakeRecord(),
      (Record{"0.05 say PC_Tutorial_1", "0.05 screen -", "1.45 say Classroom_Tutorial_2",
              "1.45 screen faq faq-hand", "3.05 say Classroom_Tutorial_4", "3.05 screen faq locked",
              "4.1 say PC_Tutorial_2", "4.1 screen faq", "14.15 hand at Hidden0",
              "14.75 say number_2", "14.75 hand off", "15.75 say number_1",
              "16.75 say PC_Tutorial_3", "16.75 screen faq accept glow", "16.8 accept hand on"}));
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest,
       GuidedIntroductionMovesOnAfterFifteenIdleSeconds) {
  for (const char* phrase : {"PC_Tutorial_1", "Classroom_Tutorial_2", "Classroom_Tutorial_4",
                             "PC_Tutorial_2", "PC_Tutorial_3"}) {
    Phrase(phrase, 1.0f);
  }
  Show({{"numbers", "0,1"}, {"tutorial", "true"}});
  Run(3.0f);
  screenView->OnFAQButtonPressedHandler();
  Run(10.0f);
  // Discards the first 13 seconds, which the test above already covers. Times in the next record
  // still count from the start of the lesson.
  TakeRecord();
  Run(20.0f);
  // Fifteen seconds after the search phrase began without a find, on to the accept button: its
  // hand after 5 s for 3 s.
  EXPECT_EQ(TakeRecord(), (Record{"14.15 hand at Hidden0", "20.1 say PC_Tutorial_3",
                                  "20.1 hand off", "20.1 screen faq accept glow",
                                  "25.15 accept hand on", "28.2 accept hand off"}));
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, ANumberWithoutItsTapAnimationStillFlies) {
  const auto hidden = search->_hiddenObjects[0];
  // The component is destroyed and the field cleared as well, so the lesson finds no animator at
  // all when the number is tapped.
  Platform::Object::Destroy(hidden->_animator);
  hidden->_animator = {};
  Show();
  Run(2.1f);
  Tap(0);
  // Without the zoom to wait for, the flight must be over within 1.6 seconds. No numbers were
  // configured, so all six are in play and index 0 belongs to the first cell, at x = 10.
  Run(1.6f);
  EXPECT_NEAR(hidden->Transform()->Position().x, 10.0f, 1e-3f) << "in the first cell";
  EXPECT_TRUE(hidden->_found->ActiveSelf());
  EXPECT_TRUE(ExpectLog("No number to reach its state DigitsZoom"));
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, AResetDuringTheTapAnimationCancelsTheFlight) {
  Show();
  Run(2.1f);
  Tap(3);
  Run(0.2f);
  // Comes 0.2 seconds into the half-second zoom, before the flight. The 2.5 seconds after it would
  // be enough for a flight that had not been cancelled to carry number 3 from x = 6 to its cell at
  // 13.
  search->ResetState(ResultType::Passed);
  Run(2.5f);
  EXPECT_NEAR(search->_hiddenObjects[3]->Transform()->Position().x, 6.0f, 1e-3f);
  EXPECT_FALSE(search->_hiddenObjects[3]->_found->ActiveSelf());
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, TheShadowTakesThePanelsWidth) {
  // A sprite renderer's size takes effect in sliced or tiled mode, so the shadow needs this before
  // its width can mean anything.
  search->_scaleShadow->SetDrawMode(Platform::SpriteDrawMode::Sliced);
  search->_scaleShadow->SetSize({2.0f, 0.75f});
  Show();
  search->_scaleCellsEventsHandler->GetComponent<Platform::RectTransform>()->SetSizeDelta(
      {6.5f, 1.0f});
  // The event is raised by hand, and the shadow must take the panel's width while keeping its own
  // height of 0.75.
  search->_scaleCellsEventsHandler->RectTransformDimensionsChangeEvent.Invoke();
  EXPECT_FLOAT_EQ(search->_scaleShadow->Size().x, 6.5f);
  EXPECT_FLOAT_EQ(search->_scaleShadow->Size().y, 0.75f);

  // A world canvas drawn at a hundredth: 650 canvas units are 6.5 in the world.
  const auto panel = search->_scaleCellsEventsHandler->GetComponent<Platform::RectTransform>();
  panel->SetLocalScale({0.01f, 0.01f, 1.0f});
  panel->SetSizeDelta({650.0f, 100.0f});
  // Puts the old width back, so the second check cannot pass on the 6.5 left over from the first.
  search->_scaleShadow->SetSize({2.0f, 0.75f});
  search->_scaleCellsEventsHandler->RectTransformDimensionsChangeEvent.Invoke();
  EXPECT_NEAR(search->_scaleShadow->Size().x, 6.5f, 1e-4f);
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, AMascotThatNeverReactsDoesNotStopTheTest) {
  // Its controller has neither "Fun" nor "Sad_no_cycle": it stays in "Idle".
  search->_mossel = Animated(CreateObject("Still mascot"), R"({
    "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
    "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})",
                             "Still");
  // Once with a find and once without, so that both the happy and the sad reaction are waited for
  // in vain.
  for (const bool findOne : {true, false}) {
    Show({{"numbers", "0,2,4"}});
    Run(2.1f);
    if (findOne) Tap(0);
    const auto closed = Accept();
    // Just short of the ten-second limit the runner must still be waiting; one more second takes
    // the total to 10.5 and past it.
    Run(9.5f);
    EXPECT_FALSE(*closed);
    Run(1.0f);
    EXPECT_TRUE(*closed) << "the wait ends after ten seconds";
  }
  // One message for each of the two accepted rounds.
  EXPECT_EQ(CountLog("The mascot stays in its state Idle"), 2);
}

TEST_F(MathPreassesmentSearchForNumbersActivityTest, AnAcceptedIntroductionDropsItsFaqListener) {
  Phrase("PC_Tutorial_1", 1.0f);
  Show({{"tutorial", "true"}});
  // The first phrase is over by now and the introduction is waiting for the FAQ button, so its
  // listener is in place when the lesson is accepted.
  Run(1.5f);
  const auto closed = Accept();
  // Three seconds long, so it would still be playing at the last check unless the press had cut it
  // off.
  Phrase("Later", 3.0f);
  ClassroomActivityBase::PlayLocalizedSound("Later");
  Run(0.1f);
  screenView->OnFAQButtonPressedHandler();
  Run(0.1f);
  EXPECT_EQ(Speaking(), "Later") << "the FAQ press no longer stops the phrases";
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

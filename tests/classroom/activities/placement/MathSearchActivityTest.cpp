/*
 * Plays the number-search lesson as a child would, from reading the labels to the closing phrase.
 * The fixture builds the lesson from a list of texts, shows it with a two-second explanation and
 * taps hidden objects through their own handler, while the shared recorder turns phrases and hands
 * into timed lines. Build has to come before Show, and the clock moves through Run, so a stamp in
 * an expected record is the sum of the earlier runs plus the frames until the change is seen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/placement/HiddenObject.h"
#include "classroom/activities/placement/MathSearchActivity.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"
#include "tests/classroom/activities/placement/SearchLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Record = std::vector<std::string>;

const char* const kSearchTalker = R"({
  "parameters": [{"name": "Talk", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

class MathSearchActivityTest : public SearchLessonsTest {
 protected:
  void Build(const std::vector<std::string>& texts) {
    auto root = CreateObject("Search lesson");
    // The root is inactive while the component is added and wired, so the activation at the end
    // meets a lesson whose template, sounds and hidden objects are already in place.
    root->SetActive(false);
    search = root->AddComponent<MathSearchActivity>();
    search->_camera = camera;
    search->_mossel = mascot;
    search->_helpHand = helpHandTemplate;
    search->_numberSounds = numberSounds;
    search->_animator =
        Animated(CreateObject("Talker", root->Transform()), kSearchTalker, "Talker");
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto hidden = MakeHidden<HiddenObject>(root->Transform(), texts[i], static_cast<int>(i));
      search->_hiddenObjects.push_back(hidden);
      // The recorder looks a hand's position up in this list, which is why a hint is written as
      // "Hidden4" and not as coordinates.
      watched.push_back(hidden);
    }
    lesson = search;
    root->SetActive(true);
  }
  // Shown with a two-second task explanation.
  void Show() {
    Phrase("Search_task", 2.0f);
    search->TaskExplanationPhrase = "Search_task";
    search->Show(screen, {}, DataWith());
  }
  void Tap(std::size_t index) { search->_hiddenObjects[index]->ButtonClickHandler(); }
  bool Talking() const { return search->_animator->GetBool("Talk"); }
  bool MarkerShown(std::size_t index) const {
    return search->_hiddenObjects[index]->_found->ActiveSelf();
  }

  Ref<MathSearchActivity> search;
};

// Labels may carry a leading zero and a trailing colon, as "07:" for 7. Text such as "ab" gives
// nullopt and not 0, so it stays distinct from a real zero like "000". "00:" and "0:" differ: the
// first reads as 0, the second as nothing.
TEST(MathSearchActivityNumbers, ReadsTheHiddenTexts) {
  const struct {
    const char* text;
    std::optional<std::int32_t> number;
  } cases[] = {
      {"07:", 7},
      {"010:", 10},
      {"12", 12},
      {"7", 7},
      {"05", 5},
      // A zero keeps its digit once the zeros and colons are gone.
      {"00:", 0},
      {"000", 0},
      {"0:", std::nullopt},
      {"ab", std::nullopt},
      {"", std::nullopt},
      {"1:2:", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathSearchActivity::ParseHiddenNumber(c.text), c.number) << '"' << c.text << '"';
  }
}

TEST_F(MathSearchActivityTest, ChildFindsEveryNumberHearingEachAndTheCharacterTalksAtTheEnd) {
  Build({"1", "07:", "3", "4", "010:"});
  Show();
  Run(0.1f);
  EXPECT_TRUE(Talking()) << "the character explains the task";
  Run(2.0f);
  EXPECT_FALSE(Talking());
  TakeRecord();

  // The clock stands at 2.1 s here, and a tap's phrase is heard one frame of 0.05 s later, at
  // 2.15. Each 0.6 s run outlasts the half-second phrase, so the next taps are heard at 2.75 and
  // 3.35.
  Tap(1);
  EXPECT_TRUE(MarkerShown(1));
  Run(0.6f);
  Tap(4);
  Run(0.6f);
  // A found number tapped again is said again and changes nothing.
  Tap(1);
  Run(0.6f);
  EXPECT_EQ(TakeRecord(), (Record{"2.15 say number_7", "2.75 say number_10", "3.35 say number_7"}));
  EXPECT_EQ(search->CheckResult(), ResultType::Failed);

  for (const std::size_t i : {0u, 2u, 3u}) Tap(i);
  EXPECT_EQ(search->CheckResult(), ResultType::Completed);
  EXPECT_EQ(search->Result().Result, ResultType::Completed) << "the polled answer is stored";

  Phrase("Search_done", 1.5f);
  search->CompletedPhrase = "Search_done";
  // Lets the phrases of the last three taps end first. The 1.5 s closing phrase then decides when
  // the callback comes: not yet after 1.3 s, done by 1.8 s.
  Run(1.6f);
  search->PlayResultPhrase(search->CheckResult());
  bool closed = false;
  search->UpdateResult([&closed] { closed = true; });
  EXPECT_TRUE(Talking());
  Run(1.3f);
  EXPECT_FALSE(closed) << "the character talks while the phrase plays";
  Run(0.5f);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Talking());
  EXPECT_EQ(search->Result().Result, ResultType::Completed);
  EXPECT_FALSE(search->Result().Details.has_value());
}

TEST_F(MathSearchActivityTest, HintPointsAtTheFifthNumberThenTheAcceptButton) {
  Build({"1", "2", "3", "4", "5", "6"});
  Show();
  // The hand comes 5 s after the explanation's end, at 7.1 s, and points at index 4. The tap at
  // 7.2 s sends it away, and about ten quiet seconds later the accept-button hand shows at 17.3 s.
  Run(7.2f);
  Tap(2);
  Run(0.5f);
  Run(10.0f);
  Run(1.6f);
  // A find postpones the accept-button hand.
  Tap(2);
  // The tap falls at 19.3 s, so the next hand would be due after 29.3 s; this run stops at 28.9 s.
  Run(9.6f);
  // The explanation ends at 2.1 s.
  EXPECT_EQ(TakeRecord(), (Record{"0.05 say Search_task", "7.1 hand at Hidden4",
                                  "7.25 say number_3", "7.25 hand off", "17.3 accept hand on",
                                  "18.85 accept hand off", "19.35 say number_3"}));
}

TEST_F(MathSearchActivityTest, AFailedAnswerIsTakenAtOnceWithoutCountingIt) {
  Build({"1", "2", "3", "4", "5"});
  Phrase("Classroom_goodbye_failure", 1.0f);
  Show();
  Run(2.1f);
  Tap(0);
  Tap(3);
  Run(1.5f);
  TakeRecord();

  EXPECT_TRUE(search->CanBeFailedComplete());
  ASSERT_EQ(search->CheckResult(), ResultType::Failed);
  search->PlayResultPhrase(ResultType::Failed);
  bool closed = false;
  search->UpdateResult([&closed] { closed = true; });
  EXPECT_TRUE(Talking());
  Run(1.2f);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Talking());
  EXPECT_EQ(TakeRecord(), (Record{"3.65 say Classroom_goodbye_failure"}));
  EXPECT_EQ(search->Result().Result, ResultType::Failed);
  EXPECT_EQ(search->FailureCounter, 0);
  EXPECT_FALSE(search->Result().Details.has_value());
}

TEST_F(MathSearchActivityTest, ResetHidesTheMarkersAndKeepsOneHandlerPerNumber) {
  Build({"1", "2", "3", "4", "5"});
  Show();
  Run(2.1f);
  Tap(0);
  Tap(1);
  search->ResetState(ResultType::Passed);
  EXPECT_FALSE(MarkerShown(0));
  EXPECT_FALSE(search->_hiddenObjects[1]->IsFound());
  EXPECT_EQ(search->CheckResult(), ResultType::Failed);
  int raised = 0;
  // An outside subscriber is added between two resets. The count of 0 shows that the second reset
  // dropped it, and the marker shown by the same tap shows that the object still works.
  search->_hiddenObjects[0]->OnFound.Subscribe([&raised](HiddenObject&) { ++raised; });
  search->ResetState(ResultType::Passed);
  Tap(0);
  EXPECT_EQ(raised, 0) << "a reset leaves the lesson's handler only";
  EXPECT_TRUE(MarkerShown(0));
}

TEST_F(MathSearchActivityTest, ContentFaultsAreLoggedAndTheLessonGoesOn) {
  // Four numbers: the hint has no fifth to point at; "ab" and "40" cannot be said.
  Build({"ab", "40", "3", "4"});
  Show();
  // Runs past 7.1 s, when the hint would show with five numbers, so the record also proves that no
  // hand came. The two taps add no phrase either, as the sounds reach from 0 to 12.
  Run(8.0f);
  Tap(0);
  Tap(1);
  Run(1.0f);
  EXPECT_EQ(TakeRecord(), (Record{"0.05 say Search_task"}));
  EXPECT_TRUE(ExpectLog("\"ab\""));
  EXPECT_TRUE(ExpectLog("No phrase for the hidden number 40"));
  EXPECT_TRUE(search->_hiddenObjects[0]->IsFound()) << "the find counts";
  Tap(2);
  Tap(3);
  EXPECT_EQ(search->CheckResult(), ResultType::Completed);
}

TEST_F(MathSearchActivityTest, TheButtonOfAHiddenNumberFindsIt) {
  Build({"1", "2", "3", "4", "5"});
  auto button = search->_hiddenObjects[2]->GameObject()->AddComponent<Button2D>();
  // The call is bound by method name, so renaming ButtonClickHandler breaks this wiring without a
  // compile error.
  button->_onButtonClick.AddPersistentCall(search->_hiddenObjects[2], "ButtonClickHandler",
                                           Platform::PersistentListenerMode::Void);
  Show();
  Run(2.1f);
  TakeRecord();
  button->CallClicked();
  Run(0.1f);
  EXPECT_TRUE(search->_hiddenObjects[2]->IsFound());
  EXPECT_EQ(TakeRecord(), (Record{"2.15 say number_3"}));
}

TEST_F(MathSearchActivityTest, WithoutHiddenNumbersTheLessonIsRight) {
  Build({});
  Show();
  EXPECT_EQ(search->CheckResult(), ResultType::Completed);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

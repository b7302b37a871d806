/*
 * Plays a bead lesson with a scripted child on a scene built in code, and checks what it shows,
 * says and judges. Show deals a question from string properties, Drop drags a bead and lets go,
 * and stepped time carries the bead to the gap before CheckResult is read. UpdateResult then runs
 * the ending and calls back when it is over, and a wrong answer needs ResetState before the next
 * try. The waits are tied to the phrase lengths set here and to the lesson's own timings, so
 * changing either side shifts what a check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/numbers/MathChooseBeadOneMoreOneLessActivity.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Beads = MathChooseBeadOneMoreOneLessActivity;
using ResultType = ClassroomActivityBase::ResultType;

// The single state has no transitions, so nothing here consumes a trigger: once set, it reads true
// through GetBool until ResetTrigger clears it. The tests rely on this to see a trigger some time
// after it was set.
constexpr const char* kBeadsBear = R"({
  "parameters": [{"name": "Reset", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}, {"name": "Unhappy", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";
// The phrases are kept short so the long second hint plays quickly, yet a number of 0.2 s still
// spans about 12 frames at 60 frames a second, enough for a check on each frame to hear it.
constexpr float kBeadsPhraseSeconds = 0.5f;
constexpr float kBeadsNumberSeconds = 0.2f;
constexpr const char* kBeadsTask = "Beads_Task";

// Gives the phrase name of a spoken number, so 5 becomes "classroom_number_5"; SetUp registers
// clips under the same names.
std::string BeadsNumber(int n) { return "classroom_number_" + std::to_string(n); }

class BeadsTest : public ActivityTest {
 protected:
  Ref<Platform::GameObject> SpriteChild(const char* name, const Ref<Platform::Transform>& parent,
                                        bool active) {
    const auto child = CreateObject(name, parent);
    child->AddComponent<Platform::SpriteRenderer>();
    child->SetActive(active);
    return child;
  }

  // Fills the lesson while its root is inactive and activates the root last, so the lesson first
  // becomes active with its references in place.
  void SetUp() override {
    ActivityTest::SetUp();
    auto root = CreateObject("Beads lesson");
    root->SetActive(false);
    lesson = root->AddComponent<Beads>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kBeadsTask;
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                               "Mossel");
    const auto bear = CreateObject("Bear", root->Transform());
    // The collider sits on the same object as the animator, because the drag test reaches it
    // through the animator.
    bear->AddComponent<Platform::BoxCollider2D>();
    lesson->_animator = Animated(bear, kBeadsBear, "Bear");
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // The names are read from the lesson's and the config's own fields, so the registered clips
    // follow whatever names the lesson will ask for.
    for (const std::string& phrase :
         {std::string(kBeadsTask), config->NowTryToSolveItYourselfAudioName(),
          lesson->_letsUnderstandWhatOneMoreMeansAudioName,
          lesson->_letsUnderstandWhatOneLessMeansAudioName, lesson->_andOneMoreAudioName,
          lesson->_andOneLessAudioName, lesson->_thisIsCorrectBeadAudioName,
          lesson->_nowPlaceTheCorrectBeadAudioName}) {
      Phrase(phrase, kBeadsPhraseSeconds);
    }
    for (int n = 0; n <= 20; ++n) Phrase(BeadsNumber(n), kBeadsNumberSeconds);

    const auto templates = CreateObject("Templates");
    templates->SetActive(false);
    for (int t = 0; t < 4; ++t) {
      const auto bead = CreateObject("Bead" + std::to_string(t), templates->Transform());
      bead->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      bead->AddComponent<Platform::BoxCollider2D>();
      bead->AddComponent<Platform::SpriteRenderer>();
      CreateWith<Platform::TextMesh>("Text", bead->Transform());
      SpriteChild("Shadow", bead->Transform(), true);
      SpriteChild("ShadowFlat", bead->Transform(), true);
      // Starts hidden, so an outline seen in the tutorial test was turned on by the lesson.
      SpriteChild("Outline", bead->Transform(), false);
      lesson->_beadTemplates.push_back(bead);
    }
    lesson->_beadContour = SpriteChild("Contour", templates->Transform(), true);
    const auto crystal = SpriteChild("Crystal", templates->Transform(), true);
    SpriteChild("Outline", crystal->Transform(), false);
    SpriteChild("Outline2", crystal->Transform(), false);
    lesson->_crystalDiceTemplate = CreateWith<Dice>("Crystals", templates->Transform());
    lesson->_crystalDiceTemplate->_prefab = crystal;
    CreateObject("Back_1", lesson->_crystalDiceTemplate->Transform());
    CreateObject("Back_2", lesson->_crystalDiceTemplate->Transform());
    // The position is set after parenting and in world space, so the numbers passed in are
    // directly comparable with the world positions the tests read.
    const auto place = [&](const std::string& name, float x, float y) {
      const auto t = CreateObject(name, root->Transform())->Transform();
      t->SetPosition({x, y, 0.0f});
      return t;
    };
    // Three columns at x −3, 0 and 3, from 3 × (j − 1), with a different y for each kind of place.
    // A bead's position therefore tells which kind of place it is at.
    for (int j = 0; j < 3; ++j) {
      const float x = 3.0f * static_cast<float>(j - 1);
      lesson->_choicePositions.push_back(place("Choice" + std::to_string(j), x, -3.0f));
      lesson->_variants.push_back(place("Necklace" + std::to_string(j), x, 1.0f));
      lesson->_bearessBeads.push_back(place("Bearess" + std::to_string(j), x, 4.0f));
      lesson->_crystalDicePositions.push_back(place("Die" + std::to_string(j), x, 0.0f));
    }
    // The gap starts at y 0 while the necklace places are at y 1, so finding it on a necklace
    // place shows that the lesson moved it there.
    lesson->_dropPoint = place("Gap", 0.0f, 0.0f);
    lesson->_moveHandStart = place("HandStart", 0.0f, -5.0f);
    root->SetActive(true);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // Looks the value up in the dealt choices and takes the bead at the same index, as the two lists
  // run in parallel. A value that was not dealt gives null.
  Ref<Beads::Draggable> BeadWith(int value) const {
    const int index = lesson->Choice().GetChoiceIndexForValue(value);
    return index < 0 ? nullptr : lesson->Choices()[static_cast<std::size_t>(index)];
  }
  // Returns the first dealt bead that is not the one for this value, or null when there is none;
  // used to give a wrong answer whatever the deal was.
  Ref<Beads::Draggable> BeadWithout(int value) const {
    for (const auto& bead : lesson->Choices()) {
      if (bead && bead != BeadWith(value)) return bead;
    }
    return nullptr;
  }
  // Lets go at (20, 20), far from the gap and the choice places, so an answer that counts does not
  // depend on where the bead was released. The bead still has to travel, so callers step before
  // judging.
  void Drop(const Ref<Beads::Draggable>& bead) {
    bead->CallBeginDrag(Base::DateTime::Now());
    bead->Transform()->SetPosition({20.0f, 20.0f, 0.0f});
    bead->CallEndDrag(Base::DateTime::Now());
  }
  // Inactive children are searched too. A missing bead or text gives "-", which equals no number,
  // so a comparison fails with a readable message instead of reading through null.
  std::string TextOf(const Ref<Platform::GameObject>& bead) const {
    const auto text = bead ? bead->GetComponentInChildren<Platform::TextMesh>(true) : nullptr;
    return text ? text->Text() : std::string("-");
  }
  // The runner's accept, then (after a wrong answer) its restart.
  void AcceptAndRestart() {
    // The result is read before UpdateResult because it decides the wait: 7.2 s covers the long
    // ending of a right answer, 4.2 s the four seconds of a wrong one. Only a wrong answer is
    // reset for another try.
    ClassroomActivityBase::StopPlayingAllPhrases();
    const bool right = lesson->CheckResult() == ResultType::Completed;
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    StepSeconds(right ? 7.2f : 4.2f);
    EXPECT_TRUE(ended);
    if (!right) lesson->ResetState(ResultType::Passed);
  }

  Ref<Beads> lesson;
};

TEST_F(BeadsTest, TheNecklaceShowsTheNeighboursAndTheBeadsHoldTheAnswer) {
  struct Case {
    const char* oneLess;
    int number;
    std::vector<int> necklace;
    int gap;
    int min, max;
  };
  // In the necklace, −1 marks the gap. One more with 5 shows 3, 4 and a gap at index 2; one less
  // shows the gap at index 0, then 6 and 7. The range is the number ± 2, but for 2 it starts at 1
  // instead of 0, although the necklace itself still shows 0.
  const std::vector<Case> cases = {
      {"false", 5, {3, 4, -1}, 2, 3, 7},
      {"true", 5, {-1, 6, 7}, 0, 3, 7},
      {"false", 2, {0, 1, -1}, 2, 1, 4},
  };
  // The same lesson is shown again for each case, so this also checks that a new Show replaces the
  // earlier deal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oneLess);
    Show({{"number", std::to_string(c.number)}, {"oneLess", c.oneLess}});
    EXPECT_EQ(lesson->IsOneLess(), std::string(c.oneLess) == "true");
    EXPECT_EQ(lesson->MinNumber(), c.min) << "this lesson's default starts at 1";
    EXPECT_EQ(lesson->MaxNumber(), c.max);
    ASSERT_EQ(lesson->NecklaceBeads().size(), 3u);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(lesson->NecklaceValue(j), c.necklace[static_cast<std::size_t>(j)]);
      const auto& bead = lesson->NecklaceBeads()[static_cast<std::size_t>(j)];
      ASSERT_TRUE(bead);
      // The gap has a necklace entry as well, but it stands for the missing bead and has no number
      // to compare.
      if (j == c.gap) continue;
      EXPECT_EQ(TextOf(bead), std::to_string(c.necklace[static_cast<std::size_t>(j)]));
      EXPECT_FALSE(bead->GetComponentInChildren<Beads::Draggable>(true)) << "display only";
    }
    EXPECT_TRUE(
        NearPosition(lesson->_dropPoint->Position(), lesson->_variants[static_cast<std::size_t>(c.gap)]->Position()));
    const auto& values = lesson->Choice().ChoiceVariants;
    ASSERT_EQ(values.size(), 3u);
    // The answer must be dealt exactly once; a second copy would make two beads right, and none
    // would leave the question without an answer.
    EXPECT_EQ(std::count(values.begin(), values.end(), c.number), 1);
    for (int v : values) EXPECT_TRUE(v >= c.min && v <= c.max) << v;
    EXPECT_EQ(TextOf(BeadWith(c.number)->GameObject()), std::to_string(c.number));
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the gap is empty";
    // Lets the task phrase run out before the next case is shown.
    StepSeconds(kBeadsPhraseSeconds);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BeadsTest, AnyReleaseFillsTheGapAndTheRightBeadGoesToTheBearLady) {
  Show({{"number", "5"}});
  const auto right = BeadWith(5);
  const auto wrong = BeadWithout(5);
  ASSERT_TRUE(right && wrong);
  const auto bearCollider = lesson->_animator->GetComponent<Platform::BoxCollider2D>();
  // The bead is picked up and released without being moved, so it reaches the gap from its own
  // place.
  right->CallBeginDrag(Base::DateTime::Now());
  EXPECT_FALSE(bearCollider->Enabled()) << "the bear lady lets a held bead pass";
  right->CallEndDrag(Base::DateTime::Now());
  EXPECT_TRUE(bearCollider->Enabled());
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), lesson->_dropPoint->Position()));
  // The gap holds one bead at a time: the newcomer takes it, and the earlier bead returns to the
  // choice place with its own index.
  Drop(wrong);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the second bead pushed the first home";
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), lesson->_choicePositions[static_cast<std::size_t>(lesson->Choice().GetChoiceIndexForValue(5))]->Position()));
  Drop(right);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CorrectObject(), right);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  // After 2.1 s the bead has already changed parent, but the callback is still to come; it follows
  // within the next 5.1 s. Index 2 is the gap's column in the one more form.
  StepSeconds(2.1f);
  EXPECT_EQ(right->Transform()->Parent(), lesson->_bearessBeads[2]);
  EXPECT_TRUE(NearPosition(right->Transform()->Position(), lesson->_bearessBeads[2]->Position()));
  EXPECT_FALSE(lesson->NecklaceBeads()[2]->ActiveSelf()) << "the outline is hidden";
  EXPECT_TRUE(lesson->_animator->GetBool("Right"));
  EXPECT_FALSE(ended);
  StepSeconds(5.1f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(BeadsTest, AWrongBeadAngersTheBearLadyForFourSeconds) {
  Show({{"number", "5"}});
  Drop(BeadWithout(5));
  StepSeconds(0.5f);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  // One frame is enough for the trigger; the two waits after it then bracket the end, which must
  // come later than 3.8 s and by about 4.2 s.
  Step();
  EXPECT_TRUE(lesson->_animator->GetBool("Wrong"));
  StepSeconds(3.8f);
  EXPECT_FALSE(ended);
  StepSeconds(0.4f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
}

TEST_F(BeadsTest, TheHintsMakeHerUnhappyAndTheSecondCountsTheCrystals) {
  struct Case {
    const char* oneLess;
    std::vector<std::string> phrases;
    std::vector<int> dice;
  };
  Beads& l = *lesson;
  // One less with 5 starts at 7: count to 7, count to 6 and hear that one more crystal makes 7,
  // then count to 5 and hear the same for 6, which leaves dice of 7, 6 and 5. One more climbs
  // instead: count to 3, add one for 4, count to 4, add one for 5. Both end by naming 5 and asking
  // for the bead.
  const std::vector<Case> cases = {
      {"true",
       {l._letsUnderstandWhatOneLessMeansAudioName, BeadsNumber(1), BeadsNumber(2), BeadsNumber(3),
        BeadsNumber(4), BeadsNumber(5), BeadsNumber(6), BeadsNumber(7), BeadsNumber(1),
        BeadsNumber(2), BeadsNumber(3), BeadsNumber(4), BeadsNumber(5), BeadsNumber(6),
        l._andOneLessAudioName, BeadsNumber(7), BeadsNumber(1), BeadsNumber(2), BeadsNumber(3),
        BeadsNumber(4), BeadsNumber(5), l._andOneLessAudioName, BeadsNumber(6),
        l._thisIsCorrectBeadAudioName, BeadsNumber(5), l._nowPlaceTheCorrectBeadAudioName},
       {7, 6, 5}},
      {"false",
       {l._letsUnderstandWhatOneMoreMeansAudioName, BeadsNumber(1), BeadsNumber(2), BeadsNumber(3),
        BeadsNumber(1), BeadsNumber(2), BeadsNumber(3), l._andOneMoreAudioName, BeadsNumber(4),
        BeadsNumber(1), BeadsNumber(2), BeadsNumber(3), BeadsNumber(4), l._andOneMoreAudioName,
        BeadsNumber(5), l._thisIsCorrectBeadAudioName, BeadsNumber(5),
        l._nowPlaceTheCorrectBeadAudioName},
       {3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oneLess);
    Show({{"number", "5"}, {"oneLess", c.oneLess}});
    StepSeconds(kBeadsPhraseSeconds + 0.1f);
    Drop(BeadWithout(5));
    StepSeconds(0.5f);
    AcceptAndRestart();
    ASSERT_EQ(lesson->FailureCounter, 1);
    Step(2);
    EXPECT_TRUE(lesson->_animator->GetBool("Unhappy"));
    // Clears what the first hint set, so the later check on the same trigger can only be met by
    // the second hint.
    lesson->_animator->ResetTrigger("Unhappy");
    StepSeconds(kBeadsPhraseSeconds + 0.1f);
    Drop(BeadWithout(5));
    StepSeconds(0.5f);
    AcceptAndRestart();
    ASSERT_EQ(lesson->FailureCounter, 2);

    std::vector<std::string> heard;
    bool answered = false;
    // The limit of 3600 frames, a minute at 60 a second, makes a stuck hint fail the check below
    // instead of looping forever.
    for (int frame = 0; frame < 60 * 60 && !answered; ++frame) {
      const std::string now = Speaking();
      // A phrase is noted only when it differs from the last one heard, so one that lasts many
      // frames is listed once.
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
      // The bead may be placed only when the last phrase has begun and the screen is open. The
      // dice are read before the drop, because the rewind that follows destroys them.
      if (!now.empty() && now == lesson->_nowPlaceTheCorrectBeadAudioName && !ScreenLocked()) {
        std::vector<int> dice;
        for (const auto& die : lesson->HintDice()) dice.push_back(die->CurrentNumber());
        EXPECT_EQ(dice, c.dice);
        Drop(BeadWith(5));
        answered = true;
      }
      Step();
    }
    EXPECT_TRUE(answered);
    EXPECT_TRUE(lesson->_animator->GetBool("Unhappy"));
    EXPECT_EQ(heard, c.phrases);
    // The rewind destroys the dice and deals anew.
    StepSeconds(12.0f);
    EXPECT_TRUE(lesson->HintDice().empty());
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    StepSeconds(kBeadsPhraseSeconds);
  }
}

TEST_F(BeadsTest, TheTutorialPointsAtTheBeadsAndMovesTheHandToTheGap) {
  Show({{"number", "5"}});
  // The outlines are looked at after the half-second task phrase and a pause, while no bead has
  // been touched.
  StepSeconds(5.1f);
  for (const auto& bead : lesson->Choices())
    EXPECT_TRUE(bead->Transform()->Find("Outline")->GameObject()->ActiveSelf());
  StepSeconds(2.5f);
  ASSERT_TRUE(lesson->_movingHelpHand);
  Drop(BeadWith(5));
  Step(2);
  for (const auto& bead : lesson->Choices())
    EXPECT_FALSE(bead->Transform()->Find("Outline")->GameObject()->ActiveSelf())
        << "a put bead stops the tutorial";
}

TEST_F(BeadsTest, MissingTemplatesAreLoggedAndTheLessonStillJudges) {
  // The parts are taken away after SetUp but before Show, so the lesson meets the gap in its setup
  // while dealing. It must still give a wrong result and call back on time, or the runner would
  // wait forever.
  lesson->_beadTemplates.clear();
  lesson->_animator = nullptr;
  Show({{"number", "5"}});
  EXPECT_TRUE(lesson->Choices().empty());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_GE(CountLog("No bead templates"), 1);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  StepSeconds(4.2f);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

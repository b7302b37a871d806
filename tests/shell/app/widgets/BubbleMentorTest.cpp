/*
 * Drives a speech bubble through its lines and checks two things side by side: the state it is in
 * and the order of its events. PlayMentorSpeech starts the line and shows the bubble if needed,
 * while tweens handed over by SetTween decide when Showing becomes Showed and Hiding becomes
 * Hidden. Build must run first in each test, as it makes the mentor and fills the shared log that
 * the listeners and the line's own callback write to.
 */
#include "shell/app/widgets/mentor/BubbleMentorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

// A mentor whose events are journalled, with a long pop sound (still playing when counted).
class MentorTest : public SharedWidgetsTest {
 protected:
  void Build(bool autoHide) {
    pop = Clip(3.0f, "pop");
    voice = Clip(0.5f, "voice");
    // Made inactive so that the sound and the auto-hide flag are in place before the component
    // wakes.
    mentor = MakeInactive<BubbleMentorController>("Mentor");
    Set(*mentor, "_mentorShowSound", pop);
    Set(*mentor, "_autoHide", autoHide);
    mentor->GameObject()->SetActive(true);
    mentor->OnShow().AddListener([this] { log.push_back("show"); });
    mentor->OnStartSpeech().AddListener([this] { log.push_back("start"); });
    mentor->OnEndSpeech().AddListener([this] { log.push_back("end"); });
    mentor->OnHide().AddListener([this] { log.push_back("hide"); });
  }
  void Speak() {
    mentor->PlayMentorSpeech(voice, [this] { log.push_back("on-end"); });
  }
  // A tween of `seconds` handed to the mentor.
  void HandTween(float seconds) {
    mentor->SetTween(Platform::Tweens::To([](float) {}, 0.0f, 1.0f, seconds));
  }

  Ref<Platform::AudioClip> pop, voice;
  Ref<BubbleMentorController> mentor;
  std::vector<std::string> log;
};

TEST_F(MentorTest, TwoLinesWithAutoHideOffPopUpOnceWithOneSoundAndStay) {
  Build(false);
  Speak();
  EXPECT_EQ(mentor->ShowState(), ShowState::Showing);
  EXPECT_TRUE(mentor->IsPlayingMentorSpeech());
  EXPECT_EQ(SourcesPlaying(pop), 1);
  // Outlasts the 0.5 s voice but not the 3 s pop, which can therefore still be counted after both
  // lines.
  StepSeconds(0.7f);
  EXPECT_FALSE(mentor->IsPlayingMentorSpeech());
  Speak();
  StepSeconds(0.7f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"start", "show", "end", "on-end", "start", "end", "on-end"}));
  EXPECT_EQ(SourcesPlaying(pop), 1) << "no second pop";
  EXPECT_EQ(mentor->ShowState(), ShowState::Showing);
}

TEST_F(MentorTest, ALineWhileShowingNeitherPopsNorShowsAgain) {
  Build(true);
  Speak();
  HandTween(1.0f);
  Speak();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "show", "start"}));
  EXPECT_EQ(SourcesPlaying(pop), 1);
}

TEST_F(MentorTest, TheTweensEndsMoveTheStateOnAndAutoHideHidesAfterTheLine) {
  Build(true);
  // These listeners stand in for a view that animates. Both tweens last 0.2 s: showing ends at
  // about 0.2 s, the voice at 0.5 s starts the hiding, and that ends at about 0.7 s. The checks at
  // 0.3, 0.6 and 0.9 s fall between those moments.
  mentor->OnShow().AddListener([this] { HandTween(0.2f); });
  mentor->OnHide().AddListener([this] { HandTween(0.2f); });
  Speak();
  StepSeconds(0.3f);
  EXPECT_EQ(mentor->ShowState(), ShowState::Showed);
  EXPECT_EQ(mentor->MentorTween(), nullptr) << "the tween is forgotten at its end";
  StepSeconds(0.3f);
  EXPECT_EQ(mentor->ShowState(), ShowState::Hiding);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "show", "end", "hide", "on-end"}));
  StepSeconds(0.3f);
  EXPECT_EQ(mentor->ShowState(), ShowState::Hidden);

  // Hidden again: the next line pops up with a second pop sound.
  Speak();
  // The first pop is still sounding at 0.9 s, so a second source proves a new one.
  EXPECT_EQ(SourcesPlaying(pop), 2);
}

TEST_F(MentorTest, ALineDuringHidingShowsAgainWithoutThePop) {
  Build(true);
  mentor->SetShowStateForce(ShowState::Hiding);
  Speak();
  EXPECT_EQ(mentor->ShowState(), ShowState::Showing);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "show"}));
  EXPECT_EQ(SourcesPlaying(pop), 0);
}

TEST_F(MentorTest, AShowTweenSetWhileShowedChangesNoStateAtItsEnd) {
  Build(false);
  mentor->SetShowStateForce(ShowState::Showed);
  // The end of a tween moves the state on only from Showing or Hiding.
  HandTween(0.1f);
  StepSeconds(0.3f);
  EXPECT_EQ(mentor->ShowState(), ShowState::Showed);
}

TEST_F(MentorTest, ClearCancelsTheLineWithoutEndSpeechOrOnEnd) {
  Build(true);
  Speak();
  HandTween(5.0f);
  // A copy of the handle is kept to ask about the tween after Clear.
  const Platform::Tween tween = mentor->MentorTween();
  mentor->Clear();
  StepSeconds(1.0f);
  EXPECT_FALSE(mentor->IsPlayingMentorSpeech());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"start", "show"}));
  EXPECT_EQ(mentor->ShowState(), ShowState::Showing) << "a killed show tween moves nothing";
}

TEST_F(MentorTest, ALineWithoutAClipStartsTheSpeechButNeverEnds) {
  Build(false);
  mentor->PlayMentorSpeech(Ref<Platform::AudioClip>(), [this] { log.push_back("on-end"); });
  StepSeconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "show"}));
}

}  // namespace
}  // namespace Velmoor::App::Testing

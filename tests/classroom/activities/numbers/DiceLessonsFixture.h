#pragma once
// The dice lessons' fixture: each lesson built like its view template on the activity fixture's
// level screen, with gates ("Idle", "Right", "Wrong"), a mascot whose "Fun" and "Sad_no_cycle"
// last half a second, the help and moving hands, and phrases of known lengths: the task
// explanation and each hint phrase last kPhraseSeconds, every spoken number kNumberSeconds.
//
// The number path: a square and a rectangular plate picture, a dice with an outlined dot
// template, a row of ColorNumber tiles (digit pictures 1 to 20, grey when dark, yellow when lit),
// a slider from x −4.5 to 4.5 whose value-changed event calls NumberChangedHandler, the two gate
// highlights and a short step sound per tile ("Step1", "Step2", ...).
//
// Dice one more / one less: five text tiles with colliders and outlines, two cube animators
// ("Up" → "Drop_cube" → "Fall", tagged "Fall", kFallSeconds long; "Idle" from any state back to
// "Up"), the box with its collider, a ten-tile number strip, dot highlights for 1 to 10 dots.

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathChooseNumberByDiceNumberPathActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByDiceOneMoreOneLessActivity.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Sprite;
}

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

class DiceLessonTest : public ActivityTest {
 protected:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  static constexpr float kPhraseSeconds = 1.0f;
  static constexpr float kNumberSeconds = 0.5f;
  static constexpr float kMascotSeconds = 0.5f;
  static constexpr const char* kTaskPhrase = "Dice_Task";

  void SetUp() override;

  // The lesson's scene root (inactive until the lesson is filled), with gates, mascot and hands.
  template <class T>
  Platform::Ref<T> MakeLesson(const std::string& name) {
    auto root = CreateObject(name);
    root->SetActive(false);
    auto lesson = root->AddComponent<T>();
    FillBase(*lesson);
    return lesson;
  }
  void FillBase(MathNumberGatesActivity& lesson);
  // Whether an audio source plays the clip of that name now.
  static bool Playing(const std::string& clipName);
  static int PlayingCount(const std::string& clipName);
  // A sound asset of one silent clip of that name.
  static Platform::Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name,
                                                               float seconds);
  bool GatesTrigger(const MathNumberGatesActivity& lesson, const std::string& trigger) const;
  // The runner's accept, then (after a wrong answer) its restart once the mascot is done.
  void AcceptAndRestart(MathNumberGatesActivity& lesson);
  // Steps until the phrase speaks (at most `seconds`); false when it never did.
  bool StepUntilSpeaking(const std::string& phrase, float seconds = 30.0f);
  static std::string NumberPhrase(int number) {
    return "classroom_number_" + std::to_string(number);
  }
};

class DiceNumberPathTest : public DiceLessonTest {
 protected:
  static constexpr float kStepSoundSeconds = 0.05f;

  void SetUp() override;
  void Show(Properties properties);
  // The numbers of the lit tiles, in order.
  std::vector<int> Lit() const;
  // The tile numbers whose step sound plays now.
  std::vector<int> StepSoundsPlaying() const;
  // Lets every step sound end.
  void Quiet() { StepSeconds(0.1f); }
  // The world x of the handle for a number on a path of `count` tiles.
  static float HandleX(int number, int count);

  Platform::Ref<MathChooseNumberByDiceNumberPathActivity> lesson;
  Platform::Ref<Platform::Sprite> square;
  Platform::Ref<Platform::Sprite> rectangular;
  Platform::Ref<Platform::GameObject> templates;
};

class DiceOneMoreOneLessTest : public DiceLessonTest {
 protected:
  static constexpr float kFallSeconds = 0.5f;

  // The localiser carries the lesson's sentences: "{0} is one more than {1}", "{0} is one less
  // than {1}", "Tutorial more", "Tutorial less".
  void SetUp() override;
  void TearDown() override;
  void Show(Properties properties);
  // The five tiles' numbers, in order.
  std::vector<int> TileValues() const;
  Platform::Ref<SelectableTextNumber> TileShowing(int value) const;
  // Presses the box and steps until the cubes are down.
  void DropCubes();
  static bool Falling(const Platform::Ref<Platform::Animator>& cube);
  bool Outlined(const Platform::Ref<SelectableTextNumber>& tile) const;
  bool TileCollidersEnabled() const;
  bool BoxColliderEnabled() const;

  Platform::Ref<MathChooseNumberByDiceOneMoreOneLessActivity> lesson;
  Platform::Ref<Platform::GameObject> templates;
  Platform::Ref<Platform::RichTextLabel> text;
};

}  // namespace Velmoor::App::Classroom::Testing

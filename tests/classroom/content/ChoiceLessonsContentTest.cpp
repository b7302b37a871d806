// The choice-set lessons' shipped content: each lesson's bundle, its descriptor with debug levels
// and its view, whose root is the lesson with the fields it cannot run without; the phrases it
// names are in the section's localized bundle.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/numbers/MathChooseBeadOneMoreOneLessActivity.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
// Its own namespace: unity builds compile it beside the number lessons' content test.
namespace ChoiceContent {
namespace {

using Platform::Ref;
using Testing::ClassroomContentTest;
using Draggable = Velmoor::Lib::Util::BaseDraggableObject;

std::vector<std::string> Parameters(const Ref<Platform::Animator>& animator) {
  std::vector<std::string> names;
  if (animator)
    for (const auto& parameter : animator->Parameters()) names.push_back(parameter.name);
  return names;
}

void ExpectParameters(const Ref<Platform::Animator>& animator,
                      std::initializer_list<const char*> wanted) {
  ASSERT_TRUE(animator && animator->RuntimeAnimatorController());
  const auto names = Parameters(animator);
  for (const char* name : wanted)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

std::vector<std::string> ExpectActivityBase(const ClassroomActivityBase& lesson) {
  EXPECT_TRUE(lesson._camera);
  EXPECT_TRUE(lesson._mossel && lesson._mossel->RuntimeAnimatorController());
  EXPECT_TRUE(lesson._mosselSounds);
  EXPECT_TRUE(lesson._helpHand && lesson._movingHelpHand);
  EXPECT_FALSE(lesson.TaskExplanationPhrase.empty());
  return {lesson.WelcomingPhrase, lesson.TaskExplanationPhrase};
}

bool HasChild(const Ref<Platform::GameObject>& object, const std::string& name) {
  return object && object->Transform()->Find(name);
}

std::vector<std::string> ExpectBeads(const Ref<Platform::GameObject>& view) {
  const auto lesson = view->GetComponent<MathChooseBeadOneMoreOneLessActivity>();
  EXPECT_TRUE(lesson);
  if (!lesson) return {};
  auto phrases = ExpectActivityBase(*lesson);
  EXPECT_TRUE(lesson->_dropPoint);
  ExpectParameters(lesson->_animator, {"Reset", "Right", "Wrong", "Unhappy"});
  EXPECT_TRUE(lesson->_animator && lesson->_animator->GetComponent<Platform::Collider2D>())
      << "the bear lady's collider, switched off while a bead is held";
  EXPECT_TRUE(lesson->_beadContour);
  // A bead is dragged, hit, numbered, shadowed and outlined; its body is its first sprite (the
  // lesson sets its order).
  EXPECT_GE(lesson->_beadTemplates.size(), 3u);
  for (const auto& bead : lesson->_beadTemplates) {
    EXPECT_TRUE(bead);
    if (!bead) continue;
    EXPECT_TRUE(bead->GetComponentInChildren<Draggable>(true));
    EXPECT_TRUE(bead->GetComponentInChildren<Platform::Collider2D>(true));
    EXPECT_TRUE(bead->GetComponentInChildren<Platform::TextMesh>(true));
    EXPECT_TRUE(bead->GetComponent<Platform::SpriteRenderer>());
    for (const char* child : {"Shadow", "ShadowFlat", "Outline"})
      EXPECT_TRUE(HasChild(bead, child)) << bead->Name() << " " << child;
  }
  EXPECT_EQ(lesson->_variants.size(), 3u);
  EXPECT_GE(lesson->_choicePositions.size(), lesson->_variants.size());
  EXPECT_EQ(lesson->_bearessBeads.size(), lesson->_variants.size());
  EXPECT_EQ(lesson->_crystalDicePositions.size(), lesson->_variants.size());
  for (const auto& list : {lesson->_variants, lesson->_choicePositions, lesson->_bearessBeads,
                           lesson->_crystalDicePositions})
    for (const auto& place : list) EXPECT_TRUE(place);
  EXPECT_TRUE(lesson->_moveHandStart && lesson->_bubblePoint);
  // The second hint's die: two backs and a crystal with both glows.
  const auto& dice = lesson->_crystalDiceTemplate;
  EXPECT_TRUE(dice);
  if (dice) {
    EXPECT_TRUE(HasChild(dice->GameObject(), "Back_1") && HasChild(dice->GameObject(), "Back_2"));
    EXPECT_TRUE(dice->Prefab());
    EXPECT_TRUE(HasChild(dice->Prefab(), "Outline") && HasChild(dice->Prefab(), "Outline2"));
  }
  EXPECT_TRUE(lesson->_beadTakeClip && lesson->_beadPutClip && lesson->_bearWomanHappy &&
              lesson->_bearWomanAngry && lesson->_bearCount);
  phrases.insert(phrases.end(),
                 {lesson->_letsUnderstandWhatOneMoreMeansAudioName,
                  lesson->_letsUnderstandWhatOneLessMeansAudioName, lesson->_andOneMoreAudioName,
                  lesson->_andOneLessAudioName, lesson->_thisIsCorrectBeadAudioName,
                  lesson->_nowPlaceTheCorrectBeadAudioName});
  return phrases;
}

struct ChoiceLesson {
  const char* descriptor;
  const char* bundle;
  // Checks the view's root component; returns the phrase ids it names.
  std::function<std::vector<std::string>(const Ref<Platform::GameObject>&)> check;
};

const std::vector<ChoiceLesson>& ChoiceLessons() {
  static const std::vector<ChoiceLesson> lessons = {
      {"MathChooseBeadOneMoreOneLess", "classroom-activity-beads", ExpectBeads},
  };
  return lessons;
}

TEST_F(ClassroomContentTest, EveryChoiceLessonShipsItsViewDescriptorAndPhrases) {
  ASSERT_TRUE(Load("classroom-activities-common"));
  const auto localized = Load(kLocalized);
  ASSERT_TRUE(localized);
  for (const ChoiceLesson& lesson : ChoiceLessons()) {
    SCOPED_TRACE(lesson.descriptor);
    const auto descriptor = Descriptor(lesson.descriptor);
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->_mainBundle, lesson.bundle);
    EXPECT_NE(std::string(lesson.bundle).find("-activity-"), std::string::npos);
    EXPECT_EQ(descriptor->_view.BundleName(), lesson.bundle);
    EXPECT_GE(descriptor->DebugBlockIndex(), 0);
    ASSERT_FALSE(descriptor->DebugLevels().empty());
    for (const auto& level : descriptor->DebugLevels())
      EXPECT_FALSE(level.DebugStringProperties().empty()) << "a debug level without parameters";
    const auto bundle = Load(lesson.bundle);
    ASSERT_TRUE(bundle);
    const auto view = bundle->LoadAsset<Platform::GameObject>(descriptor->_view.Path());
    ASSERT_TRUE(view) << descriptor->_view.Path();
    for (const std::string& phrase : lesson.check(view)) {
      if (phrase.empty()) continue;
      const std::string path =
          "Assets/Classroom/Assets/Localization/Math/english/" + phrase + "_english.ogg";
      EXPECT_TRUE(localized->LoadAsset<Platform::AudioClip>(path)) << path;
    }
    EXPECT_TRUE(Platform::Object::Instantiate(view));
    Step();
  }
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace ChoiceContent
}  // namespace Velmoor::App::Classroom

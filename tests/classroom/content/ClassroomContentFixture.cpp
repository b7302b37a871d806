/*
 * Shared checks for lesson content tests. ExpectShipped takes a table of lessons and follows each
 * from its descriptor to its bundle, view and phrase sounds, then instantiates the view. The other
 * functions are building blocks for a lesson's own check, whose returned phrase ids ExpectShipped
 * looks up in the localized bundle.
 */
#include "tests/classroom/content/ClassroomContentFixture.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom::Testing {

std::vector<std::string> ExpectActivityBase(const ClassroomActivityBase& lesson) {
  // EXPECT rather than ASSERT: a fatal assertion returns without a value, which this return type
  // does not allow.
  EXPECT_TRUE(lesson._camera);
  EXPECT_TRUE(lesson._mossel && lesson._mossel->RuntimeAnimatorController());
  EXPECT_TRUE(lesson._mosselSounds);
  EXPECT_TRUE(lesson._helpHand);
  EXPECT_FALSE(lesson.TaskExplanationPhrase.empty());
  return {lesson.WelcomingPhrase, lesson.TaskExplanationPhrase};
}

std::vector<std::string> AnimatorParameters(const Platform::Ref<Platform::Animator>& animator) {
  std::vector<std::string> names;
  if (animator)
    for (const auto& parameter : animator->Parameters()) names.push_back(parameter.name);
  return names;
}

void ExpectParameters(const Platform::Ref<Platform::Animator>& animator,
                      std::initializer_list<const char*> wanted) {
  // A failure here leaves only this helper; the calling check carries on.
  ASSERT_TRUE(animator && animator->RuntimeAnimatorController());
  const auto names = AnimatorParameters(animator);
  for (const char* name : wanted)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

void ClassroomContentTest::ExpectShipped(const std::vector<ShippedLesson>& lessons) {
  ASSERT_TRUE(Load("classroom-activities-common"));
  const auto localized = Load(kLocalized);
  ASSERT_TRUE(localized);
  for (const ShippedLesson& lesson : lessons) {
    SCOPED_TRACE(lesson.descriptor);
    const auto descriptor = Descriptor(lesson.descriptor);
    // A fatal failure ends the whole function, so the lessons after this one go unchecked.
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
      // An empty id is let through, since a lesson may have no welcoming phrase.
      if (phrase.empty()) continue;
      // For example, "classroom_number_3" becomes "classroom_number_3_english.ogg" in this folder.
      const std::string path =
          "Assets/Classroom/Assets/Localization/Math/english/" + phrase + "_english.ogg";
      EXPECT_TRUE(localized->LoadAsset<Platform::AudioClip>(path)) << path;
    }
    EXPECT_TRUE(Platform::Object::Instantiate(view));
    Step();
  }
  // Checked once for all lessons, outside the loop's trace, so a failure here does not name its
  // lesson.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace Velmoor::App::Classroom::Testing

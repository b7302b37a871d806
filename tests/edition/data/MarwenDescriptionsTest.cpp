// The edition's descriptions: the shipped configurations as documents fill them, the bundle
// names a level's activities give (each once, in order of first appearance), and a section's
// own and voice bundle names.

#include "edition/core/data/MarwenDescriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Strings = std::vector<std::string>;

// Activities are made in memory here, while the shipped configurations are read from the real
// resources.
class MarwenDescriptionsTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // Each short name is wrapped into an asset path, so "a" becomes "Assets/AssetBundles/a.asset".
  // The tests expect "a" back, which means the bundle name is the file name without folder and
  // extension.
  static Platform::Ref<MarwenActivityDescription> Activity(const Strings& bundles) {
    auto activity = Platform::ScriptableObject::CreateInstance<MarwenActivityDescription>();
    for (const std::string& name : bundles)
      activity->Bundles.emplace_back("Assets/AssetBundles/" + name + ".asset");
    return activity;
  }
};

TEST_F(MarwenDescriptionsTest, TheShippedConfigurationsNameTheirCurriculumAndBundles) {
  struct Case {
    const char* path;
    MarwenSection section;
    const char* curriculumBundle;
    const char* description;
  };
  // Both configurations go through the same checks, so a difference in how one document is filled
  // shows up under its own path in the trace.
  for (const Case& c :
       {Case{"Configs/Marwen/MathConfig", MarwenSection::Math, "marwen-math",
             "Assets/AssetBundle/Marwen/Math/MarwenDescription.asset"},
        Case{"Configs/Marwen/EnglishConfig", MarwenSection::English, "marwen-english",
             "Assets/AssetBundle/Marwen/English/MarwenDescription.asset"}}) {
    SCOPED_TRACE(c.path);
    const auto config = Platform::Resources::Load<MarwenConfig>(c.path);
    // Fatal, because the lines below dereference the configuration.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Section, c.section);
    // The comparison is ordered: the common bundle has to come before the curriculum's own.
    EXPECT_EQ(config->CommonBundleNames(), (Strings{"marwen-common", c.curriculumBundle}));
    const Strings voices = config->LocalizationBundleNames();
    ASSERT_FALSE(voices.empty());
    // Only the ending of one name is checked, so voice bundles for other languages can be added or
    // reordered without touching this test.
    bool english = false;
    for (const std::string& name : voices) english = english || name.ends_with("loc-english");
    EXPECT_TRUE(english) << "one voice bundle ends with loc-english";
    EXPECT_EQ(config->MarwenDescription.Path(), c.description);
    EXPECT_FALSE(config->WaitWindow.IsNull());
  }
}

TEST_F(MarwenDescriptionsTest, ALevelNamesEachActivityBundleOnceInOrderOfFirstAppearance) {
  struct Case {
    const char* what;
    std::vector<Strings> activities;
    Strings names;
  };
  // In the first row "a" and "b" come from the first activity, the second adds only "c" since "a"
  // is known, and the third adds nothing. Activities without bundles leave no empty names behind.
  const std::vector<Case> cases = {
      {"shared bundle", {{"a", "b"}, {"c", "a"}, {"b"}}, {"a", "b", "c"}},
      {"no bundles", {{}, {}}, {}},
      {"some without", {{}, {"x"}, {}, {"y", "x"}}, {"x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto level = Platform::ScriptableObject::CreateInstance<MarwenLevelDescription>();
    for (const Strings& bundles : c.activities) level->Activities.push_back(Activity(bundles));
    // Added to each case, so GetBundleNames has to pass over an empty reference instead of
    // dereferencing it, and the expected names stay the same.
    level->Activities.push_back(nullptr);  // an activity whose document failed to load
    EXPECT_EQ(level->GetBundleNames(), c.names);
  }
}

TEST_F(MarwenDescriptionsTest, ASectionNamesItsOwnAndVoiceBundles) {
  auto section = Platform::ScriptableObject::CreateInstance<MarwenSectionDescription>();
  // An unset bundle reference must read as an empty name and not fail, so callers can tell a
  // section without a bundle by the empty string.
  EXPECT_EQ(section->BundleName(), "") << "no bundle of its own";
  EXPECT_TRUE(section->LocalizationBundleNames().empty());
  section->Bundle = BundleReference("Assets/AssetBundles/marwen-math-numbers.asset");
  section->LocalizationBundles = {
      BundleReference("Assets/AssetBundles/marwen-math-numbers-loc-english.asset"),
      BundleReference("Assets/AssetBundles/marwen-math-numbers-loc-russian.asset")};
  EXPECT_EQ(section->BundleName(), "marwen-math-numbers");
  // Unlike the single bundle, these are compared as a list, in the order the references were
  // given.
  EXPECT_EQ(section->LocalizationBundleNames(),
            (Strings{"marwen-math-numbers-loc-english", "marwen-math-numbers-loc-russian"}));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core

// A running level's context: the asset look-up across the common, section and level packs, the
// level pack made over the level's bundles, the adaptive accuracy, the activity state factory
// read from the type registry, and the level's signals.

#include "edition/core/level/LevelMarwenStateContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenVideoActivityState.h"
#include "tests/edition/level/LevelFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using LevelMarwenStateContextTest = LevelTest;
using Platform::Ref;

// A bundle named "shapes" becomes the path "Assets/AssetBundles/shapes.asset", the form a
// description stores. The pack tests expect the bare name back, so the level context has to cut
// off folder and extension. An empty list gives an activity that adds nothing to the level pack.
Ref<TestActivity> ActivityIn(std::vector<std::string> bundles) {
  auto activity = Platform::Object::CreateAsset<TestActivity>();
  for (const std::string& bundle : bundles)
    activity->Bundles.emplace_back("Assets/AssetBundles/" + bundle + ".asset");
  return activity;
}

TEST_F(LevelMarwenStateContextTest, ItsPackHoldsTheLevelsBundlesAndTheAccuracyStartsAtOne) {
  // "numbers" belongs to two activities and the middle activity has no bundles. The expected list
  // therefore checks three rules at once: names keep the order in which they are first met, a
  // repeated name is taken once, and an activity without bundles is skipped.
  const auto level = MakeLevel(
      {ActivityIn({"shapes", "numbers"}), ActivityIn({}), ActivityIn({"numbers", "clocks"})});
  LevelMarwenStateContext context(provider, level);
  // Calling back() on an empty vector is undefined, so this has to stop the test first. The last
  // pack is the one wanted because the context's constructor has just asked the host for it.
  ASSERT_FALSE(host->packs.empty());
  EXPECT_EQ(host->packs.back()->BundleNamesGiven(),
            (std::vector<std::string>{"shapes", "numbers", "clocks"}));
  EXPECT_EQ(context.MarwenLevelBundlePack(), host->packs.back());
  EXPECT_EQ(context.CurrentAccuracyCoefficient(), 1.0f);
  EXPECT_FALSE(context.SectionDescription()) << "no section context yet";
  EXPECT_EQ(context.LevelDescription(), level);
}

TEST_F(LevelMarwenStateContextTest, AssetsComeFromTheCommonThenTheSectionThenTheLevelPack) {
  const auto section = MakeSection({});
  // The level context finds the section's pack and description through the provider, so without
  // this step the section look-ups below would have nothing to search.
  provider->SetSectionContext(std::make_shared<SectionMarwenStateContext>(section, provider));
  const auto sectionPack =
      std::dynamic_pointer_cast<FakePack>(provider->SectionContext()->MarwenSectionBundlePack());
  ASSERT_TRUE(sectionPack);
  // Passing a pack as the third argument makes the context use it in place of one made by the
  // host, which lets the test fill it under its own variable.
  auto levelPack = std::make_shared<FakePack>(std::vector<std::string>{"level-a"});
  LevelMarwenStateContext context(provider, MakeLevel({ActivityIn({"level-a"})}), levelPack);
  EXPECT_EQ(context.SectionDescription(), section);

  // Three separate objects of one type: the type filter accepts each of them, so only the identity
  // of the result tells which pack answered.
  const auto inCommon = Platform::Object::CreateAsset<TestActivity>();
  const auto inSection = Platform::Object::CreateAsset<TestActivity>();
  const auto inLevel = Platform::Object::CreateAsset<TestActivity>();
  // The paths drop one pack at a time from the front. "Everywhere" is in all three packs,
  // "SectionAndLevel" in the last two and "LevelOnly" in the last, so each look-up shows that a
  // miss moves on to the next pack.
  commonPack->Put("Everywhere", inCommon);
  sectionPack->Put("Everywhere", inSection);
  levelPack->Put("Everywhere", inLevel);
  sectionPack->Put("SectionAndLevel", inSection);
  levelPack->Put("SectionAndLevel", inLevel);
  levelPack->Put("LevelOnly", inLevel);
  EXPECT_EQ(context.LoadAsset<TestActivity>("Everywhere"), inCommon);
  EXPECT_EQ(context.LoadAsset<TestActivity>("SectionAndLevel"), inSection);
  EXPECT_EQ(context.LoadAsset<TestActivity>(Quarn::Engine::AssetReference<>("LevelOnly")), inLevel);
  // The exception is caught by hand because its text matters too: the searched bundles follow the
  // heading on a new line, and "level-a" must come directly after it.
  try {
    context.LoadAsset<TestActivity>("Nowhere");
    ADD_FAILURE() << "an asset in no pack is an error";
  } catch (const Base::ArgumentOutOfRangeException& error) {
    EXPECT_NE(std::string(error.what()).find("not found in bundles:\nlevel-a"), std::string::npos)
        << error.what();
  }
}

TEST_F(LevelMarwenStateContextTest, TheAccuracyCarriesOverActivitiesAndANewLevelStartsAgain) {
  const auto level = MakeLevel({ActivityIn({}), ActivityIn({})});
  auto context = std::make_shared<LevelMarwenStateContext>(provider, level);
  context->SetCurrentAccuracyCoefficient(2.5f);
  // The second activity is entered directly. The coefficient belongs to the level context and not
  // to an activity state, so changing the state must leave 2.5 in place.
  context->StateMachine().ChangeState(
      context->MarwenActivityStateFactory().CreateState(level->Activities[1]));
  EXPECT_EQ(context->CurrentAccuracyCoefficient(), 2.5f);
  context->Dispose();
  // A temporary context over the same description and provider starts at 1 again, which shows that
  // the 2.5 was written to neither of them.
  EXPECT_EQ(LevelMarwenStateContext(provider, level).CurrentAccuracyCoefficient(), 1.0f);
}

TEST_F(LevelMarwenStateContextTest, TheFactoryMakesTheStateOfTheDescriptionsExactType) {
  const auto video = MakeVideoActivity();
  const auto test = ActivityIn({});
  LevelMarwenStateContext context(provider, MakeLevel({video, test}));
  MarwenActivityStateFactory& factory = context.MarwenActivityStateFactory();
  EXPECT_TRUE(std::dynamic_pointer_cast<MarwenVideoActivityState>(factory.CreateState(video)));
  const auto state = std::dynamic_pointer_cast<TestActivityState>(factory.CreateState(test));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Description, test);
  // The state is constructed with a reference to this context. Locals are destroyed in reverse
  // order, so the state declared later goes before the context it refers to.
  EXPECT_EQ(state->LevelContext, &context);

  struct Case {
    const char* what;
    ActivityRef activity;
    const char* message;
  };
  // Each case must end in an ArgumentException that names the type. UnknownActivity derives from
  // TestActivity, which does have a state, so a factory matching by dynamic cast would wrongly
  // accept it. A null reference has no type to name, so its message stops after the common prefix.
  const std::vector<Case> cases = {
      {"the base description", Platform::Object::CreateAsset<MarwenActivityDescription>(),
       "Unknown marwen activity type MarwenActivityDescription"},
      // A derived description does not fall back to its base's state.
      {"an unregistered subclass", Platform::Object::CreateAsset<UnknownActivity>(),
       "Unknown marwen activity type UnknownActivity"},
      {"none", ActivityRef(), "Unknown marwen activity type "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      factory.CreateState(c.activity);
      ADD_FAILURE() << "no state";
    } catch (const Base::ArgumentException& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST_F(LevelMarwenStateContextTest, DisposingEndsTheRunningActivityAndSilencesTheSignals) {
  const auto activity = ActivityIn({});
  auto context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
  auto state = std::dynamic_pointer_cast<TestActivityState>(
      context->MarwenActivityStateFactory().CreateState(activity));
  context->StateMachine().ChangeState(state);
  int heard = 0;
  LevelMarwenStateSignals& signals = context->Signals();
  // The subscriptions are held until the test ends, so the silence after Dispose cannot come from
  // the test having dropped them.
  std::vector<Base::Subscription> keep;
  keep.push_back(signals.ActivityStarted.Subscribe([&] { ++heard; }));
  keep.push_back(signals.ActivityReadyToComplete.Subscribe([&] { ++heard; }));
  keep.push_back(signals.PassButtonClicked.Subscribe([&] { ++heard; }));
  keep.push_back(signals.ContentPaused.Subscribe([&](bool) { ++heard; }));
  keep.push_back(signals.BackButtonClicked.Subscribe([&] { ++heard; }));
  keep.push_back(signals.LevelCompleted.Subscribe([&] { ++heard; }));
  // One event is raised while the context is alive to show that a handler does count. Without it,
  // the final check would also pass if nothing had ever been connected.
  signals.InvokeContentPaused(true);
  EXPECT_EQ(heard, 1);
  // The test takes its own shared pointer before disposal, so it can still question the pack
  // whatever the context does with its reference.
  const auto pack = std::dynamic_pointer_cast<FakePack>(context->MarwenLevelBundlePack());
  context->Dispose();
  EXPECT_TRUE(state->IsDisposed());
  EXPECT_TRUE(pack->IsDisposed());
  // The signals are reached through a reference taken before Dispose, and the local shared pointer
  // still keeps the context alive. Disposal must therefore empty the events while leaving them
  // callable.
  signals.InvokeActivityStarted();
  signals.InvokeActivityReadyToComplete();
  signals.InvokePassButtonClicked();
  signals.InvokeContentPaused(false);
  signals.InvokeBackButtonClicked();
  signals.InvokeLevelCompleted();
  EXPECT_EQ(heard, 1) << "every event is cleared";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing

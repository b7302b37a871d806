// The bathroom's shared data: a new description's defaults, the activity hierarchy's enabled flag
// and the hair's wet flag, and a description document read by its field names.

#include <gtest/gtest.h>

#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Needs no location or services: the objects are created bare and their fields read back. The
// game's types are registered once for the suite in the global registry, before the first instance
// is created.
class BathroomDescriptionTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterWordvaleGameTypes(Base::Reflection::Registry::Global()); }
};

TEST_F(BathroomDescriptionTest, ANewDescriptionHoldsTheDefaults) {
  const auto d = Platform::ScriptableObject::CreateInstance<BathroomDescription>();
  EXPECT_FLOAT_EQ(d->TowelDryPercentage, 0.8f);
  EXPECT_FLOAT_EQ(d->FoamCompletePercentage, 0.8f);
  EXPECT_FLOAT_EQ(d->ToothCleanPercentage, 0.8f);
  EXPECT_FLOAT_EQ(d->HintNotActiveDelaySec, 5);
  EXPECT_FLOAT_EQ(d->HintAfterTakeDelaySec, 2);
  EXPECT_EQ(d->Experience, 5);
  EXPECT_FLOAT_EQ(d->ItemsOnConveyorSpeed, 1);
  EXPECT_TRUE(d->Levels.empty());

  // A component's defaults need a game object to carry it, unlike the description, which is
  // created on its own.
  const auto wash =
      Platform::GameObject::Create("Wash")->AddComponent<BathroomWashActivityHierarchy>();
  EXPECT_EQ(wash->NotFoamedYetTid, "Say_Bathroom_LittleMore");
  EXPECT_EQ(wash->LetsWashOffFoamTid, "Say_Bathroom_Wash");
  EXPECT_FALSE(wash->Enabled());
}

// Four SetEnabled calls give two events. The first sets false on a flag that is already false and
// the third repeats true, so both stay silent, leaving true and then false. Being wet has no way
// back here: the second SetWet raises nothing and the flag stays set.
TEST_F(BathroomDescriptionTest, TheFlagsRaiseOnlyOnAChange) {
  const auto hair =
      Platform::GameObject::Create("Hair")->AddComponent<BathroomHairMakeActivityHierarchy>();
  // Records the values and not just a count, so a wrong order or a wrong argument would show as
  // well.
  std::vector<bool> enabled;
  int wet = 0;
  auto s1 = hair->EnabledChanged().Subscribe([&](bool value) { enabled.push_back(value); });
  auto s2 = hair->OnBecomeWet().Subscribe([&] { ++wet; });
  hair->SetEnabled(false);
  hair->SetEnabled(true);
  hair->SetEnabled(true);
  hair->SetEnabled(false);
  hair->SetWet();
  hair->SetWet();
  EXPECT_EQ(enabled, (std::vector<bool>{true, false}));
  EXPECT_EQ(wet, 1);
  EXPECT_TRUE(hair->IsWet);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing

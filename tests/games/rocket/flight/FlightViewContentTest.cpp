// The shipped flight window and boosts (tools/rocket/flight_content.py writes them): the window
// the configuration names holds every part the flight drives and, set up for two facts of ten
// fragments, shows 0/20 with one pin; each boost template of the scene carries its boost and the
// 2D trigger the rocket's shape meets.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

class FlightViewContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    const fs::path folder = fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "space-content";
    packed_ = Platform::BundleWriter::Pack("space-content", folder).bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed_);
    ASSERT_TRUE(bundle);
    config = bundle->LoadAsset<ZorbitConfig>("Assets/AssetBundle/Space/Configs/ZorbitConfig.asset");
    ASSERT_TRUE(config);
  }

  std::vector<std::uint8_t> packed_;
  Ref<Platform::AssetBundle> bundle;
  Ref<ZorbitConfig> config;
};

TEST_F(FlightViewContentTest, TheWindowHoldsWhatTheFlightDrivesAndCountsFromZero) {
  ASSERT_TRUE(config->ZorbitFlightView());
  const auto copy = Platform::Object::Instantiate(config->ZorbitFlightView());
  const auto view = copy->GetComponent<ZorbitFlightViewInformer>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->Fact && view->SwipeComponent && view->Avatar && view->ProgressImage);
  EXPECT_TRUE(view->StartAnchor && view->EndAnchor && view->Text && view->TutorialHand);
  EXPECT_TRUE(view->PinImagePrefab);
  EXPECT_TRUE(view->Avatar->Animator);
  EXPECT_FALSE(view->Avatar->PositiveClips.empty());
  EXPECT_FALSE(view->Avatar->NegativeClips.empty());

  const auto controller = ControllerFactory::Create<ZorbitFlightViewController>(view);
  controller->Initialize();
  controller->Init(10, 2, "moon", {100.0f, 200.0f, 300.0f, 400.0f});
  EXPECT_EQ(view->Text->Text(), "<color=#FEFE00>0</color>/20");
  ASSERT_EQ(view->Pins().size(), 1u);
  const float start = view->StartAnchor->AnchoredPosition().x;
  const float end = view->EndAnchor->AnchoredPosition().x;
  EXPECT_FLOAT_EQ(view->Pins()[0]->RectTransform()->AnchoredPosition().x, (end - start) / 2);
  ASSERT_TRUE(view->FactPicture());
  EXPECT_EQ(view->FactPicture()->InitialSkinName(), "moon");
  EXPECT_EQ(view->Swiper()->Borders().size(), 5u);
  controller->Close();
}

TEST_F(FlightViewContentTest, EveryBoostTemplateCarriesItsBoostAndTrigger) {
  ASSERT_TRUE(config->FlightInformer());
  const auto scene = config->FlightInformer()->GetComponent<ZorbitFlightInformer>();
  ASSERT_TRUE(scene);
  struct Case {
    const FlightObjectStyle* style;
    bool timed, zone, hole;
  };
  const Case cases[] = {{&scene->SunWindBoost, true, false, false},
                        {&scene->SuperRocketBoost, true, false, false},
                        {&scene->DustCloudBoost, false, true, false},
                        {&scene->BlackHoleBoost, false, false, true}};
  for (const Case& c : cases) {
    ASSERT_FALSE(c.style->Prefabs.empty());
    for (const auto& prefab : c.style->Prefabs) {
      SCOPED_TRACE(prefab->GameObject()->Name());
      const auto object = prefab->GameObject();
      EXPECT_EQ(static_cast<bool>(object->GetComponent<SpeedModifierBoostComponent>()), c.timed);
      EXPECT_EQ(static_cast<bool>(object->GetComponent<SpeedModifierColliderBoostComponent>()),
                c.zone);
      EXPECT_EQ(static_cast<bool>(object->GetComponent<BlackHoleBoostComponent>()), c.hole);
      const auto trigger = object->GetComponent<Platform::Collider2D>();
      ASSERT_TRUE(trigger);
      EXPECT_TRUE(trigger->IsTrigger());
    }
  }
  EXPECT_TRUE(scene->Rocket->GetComponent<Platform::Animator>());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit

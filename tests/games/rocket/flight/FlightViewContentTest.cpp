// The shipped flight window and boosts (tools/rocket/flight_content.py writes them): the window
// the configuration names holds every part the flight drives and, set up for two facts of ten
// fragments, shows 0/20 with one pin; each boost template of the scene carries its boost and the
// 2D trigger the rocket's shape meets; and a whole flight on it is flown to its win.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/rocket/ShippedContentTest.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;

class FlightViewContentTest : public Testing::ShippedContentTest {};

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

// The shipped flight, run as the screen flow runs it: the scene and the window from the
// configuration, the first planet's first mission, the rocket steered onto whatever lane holds
// the next fragment. The counter follows the pick-ups and the run ends won.
TEST_F(FlightViewContentTest, AShippedFlightIsFlownToItsWin) {
  LoadEntry();  // the sound player
  const auto& moon = config->Levels().at(0);
  std::vector<Ref<ZorbitRocketItemConfig>> parts;
  for (const auto* options : {&config->CommandCenters(), &config->FuelTanks(), &config->Engines()})
    if (!options->empty()) parts.push_back(options->front());
  const auto scene =
      Platform::Object::Instantiate(config->FlightInformer())->GetComponent<ZorbitFlightInformer>();
  const auto run = ControllerFactory::Create<ZorbitFlightController>(scene);
  run->Initialize();
  int wins = 0;
  run->OnWinAction = [&wins] { ++wins; };
  run->Init(parts, moon, 0, false);
  const auto view = Platform::Object::Instantiate(config->ZorbitFlightView())
                        ->GetComponent<ZorbitFlightViewInformer>();
  run->InitView({}, view);
  ASSERT_TRUE(run->ViewController());
  EXPECT_EQ(scene->Rocket->Parts().size(), parts.size());

  const int need = run->NeedFragmentsCount();
  ASSERT_GT(need, 0);
  // Up to three minutes of flight, steering to the nearest fragment ahead.
  for (int frame = 0; frame < 60 * 180 && wins == 0; ++frame) {
    float best = 1e9f;
    int lane = -1;
    const float rocketY = scene->RocketTransform->Position().y;
    for (const auto& line : scene->GeneratedLines())
      for (const auto& object : line->Objects) {
        const float dy = object->Transform()->Position().y - rocketY;
        if (object->ObjectType != FlightObjectType::Fact || dy < 0.5f || dy > best) continue;
        best = dy;
        lane = scene->GetLineIndex(object->Transform()->Position().x);
      }
    if (lane >= 0 && lane != scene->CurrentRocketLineIndex()) run->ChangeLineHandler(lane);
    Step();
  }
  StepSeconds(3.0f);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(run->CurrentFactCounts(), run->FactsCount());
  EXPECT_EQ(view->Text->Text(),
            "<color=#FEFE00>" + std::to_string(need) + "</color>/" + std::to_string(need));
  run->Destroy();
  Step();
  EXPECT_FALSE(scene);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit

// The hangar with the running game's flow: it reads the "new" marks from the save and clears a
// part's mark, saved at once, the first time the child mounts it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/rocket/ZorbitStateData.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/rocket/ZorbitFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;

// Runs on the game fixture, which supplies the flow, the planets, the state data and the save
// file; only the hangar scene is made by hand here.
class HangarFlowTest : public ZorbitTest {
 protected:
  // A part object with its joints, `height` tall.
  Platform::Ref<ZorbitRocketItem> MadePart(const std::string& name, float height, bool hologram) {
    const auto part = CreateWith<ZorbitRocketItem>(name);
    const auto top = CreateObject("Top", part->Transform());
    top->Transform()->SetLocalPosition({0, height, 0});
    part->_isItHologram = hologram;
    part->_visuial = CreateObject("Visual", part->Transform())->Transform();
    part->_topAnchor = top->Transform();
    part->_bottomAnchor = CreateObject("Bottom", part->Transform())->Transform();
    return part;
  }
};

TEST_F(HangarFlowTest, MountingANewPartClearsItsSavedMarkOnce) {
  // The save is written before `Start`, so that the game comes up with it. It marks two parts:
  // TopB is the one to be mounted, BotB the control that must keep its mark.
  Prepare(true, R"({"IsTutorialCompleted":true,"NewParts":["TopB","BotB"],"Session":2})");
  Start();
  const auto flow = Flow();
  ASSERT_TRUE(flow);
  // `Init` below is given the flow and no level, so the planet has to be chosen on the flow first.
  flow->SetLevel(Planet(1));

  // A bare hangar with holders and holograms: no window is attached and no part is tapped, as
  // clearing a mark needs neither.
  const auto hangar = CreateWith<ZorbitHangarInformer>("Hangar");
  hangar->RocketHolder = CreateObject("RocketHolder", hangar->Transform())->Transform();
  hangar->PartsHolder = CreateObject("PartsHolder", hangar->Transform())->Transform();
  hangar->ObjectPoolHolder = CreateObject("Pool", hangar->Transform())->Transform();
  hangar->BlueprintCommandCenter = MadePart("BlueprintTop", 0.3f, true);
  hangar->BlueprintFuelTank = MadePart("BlueprintMid", 0.3f, true);
  hangar->BlueprintEngine = MadePart("BlueprintBot", 0.3f, true);
  const auto controller = ControllerFactory::Create<ZorbitHangarController>(hangar);
  controller->Initialize();
  controller->Init(*flow, false);
  ASSERT_FALSE(controller->EditorRocketItems().empty());
  // One marked part and one unmarked, so neither a constant true nor a constant false would pass.
  EXPECT_TRUE(controller->IsNewPart("TopB"));
  EXPECT_FALSE(controller->IsNewPart("TopA"));

  // Made by hand and not taken from the ring; its name and its option, both TopB, tie it to the
  // saved mark.
  const auto part = MadePart("TopB", 0.3f, false);
  part->Init(0, Part("TopB"), Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
  controller->CommandSetActivePart(part, 0);
  // The mark must be gone in three places: in the controller's answer, in the state data and,
  // below, in the save file.
  EXPECT_FALSE(controller->IsNewPart("TopB"));
  EXPECT_FALSE(StateData()->IsNewPart("TopB"));
  // Searches the file's raw text, so the name may not appear in it anywhere, whatever the key.
  EXPECT_EQ(StateFile().find("TopB"), std::string::npos) << "saved at once";
  EXPECT_NE(StateFile().find("BotB"), std::string::npos) << "the other mark stays";
  // Mounting it again changes nothing more.
  controller->CommandSetActivePart(part, 0);
  // After the second mounting TopB has no mark left to clear, and BotB's must not be taken in its
  // stead.
  EXPECT_TRUE(StateData()->IsNewPart("BotB"));
  // Shut down explicitly, while the flow and the hangar objects it was given are still there.
  controller->Destroy();
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing

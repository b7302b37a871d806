#pragma once
// The pet world's tests' fixture: the real asset manager over a small "dino-content" bundle
// packed by the test, the app account with the game's save "dino.json" (JSON through the
// account's data controller), the root UI and sound player, the app state machine and the
// descriptor (id 9).
//
// The bundle's configuration takes the test's level table and two kinds, "DinoLifeLineConfig1"
// and "DinoLifeLineConfig2" (no bodies; a plan of one ToEat item), egg-care count 3 and interval
// 30 s, and a voice-over table with an English item. The world has the camera with its
// DraggableCamera, the ground (the playing area), two spawn points, the egg with its animator
// and tap target, the hint hands, the dinosaur template (a real DinoController) and, under
// "Location", the test's elements: FakeElement components with an award each, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/DinoGameContent.h"
#include "games/dino/DinoGameState.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Dino::Testing {

// An element that only records how the world set it up.
class FakeElement final : public Platform::MonoBehaviour, public IDinoInteractiveElement {
 public:
  FakeElement() = default;

  Platform::Ref<Platform::Transform> BodyTransform() const override;
  Base::Event<ElementRef, InteractiveElementActivationState>& ActivationStateChanged() override {
    return _changed;
  }
  Base::Event<ElementRef>& Activated() override { return _activated; }
  DinoPlayerLevelAward GetAwardType() const override { return Award; }
  InteractiveElementActivationState GetActivationState() const override { return State; }
  void SetActivationState(InteractiveElementActivationState state) override;
  GrowthTargetType GetGrowthTarget() const override { return Target; }
  bool IsFree() const override { return Free; }
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  Platform::Ref<Platform::GameObject> GetGameObject() const override;

  DinoPlayerLevelAward Award = DinoPlayerLevelAward::None;
  GrowthTargetType Target = GrowthTargetType::ToPlayWithBall;
  bool Free = true;
  InteractiveElementActivationState State = InteractiveElementActivationState::Deactivated;
  int InitCount = 0;

 private:
  Base::Event<ElementRef, InteractiveElementActivationState> _changed;
  Base::Event<ElementRef> _activated;
};

struct WorldSpec {
  // The level table: (experience, award).
  std::vector<std::pair<std::int32_t, DinoPlayerLevelAward>> levels{
      {20, DinoPlayerLevelAward::CookingPlace}, {40, DinoPlayerLevelAward::Dino}};
  // The elements under "Location", in order.
  std::vector<DinoPlayerLevelAward> elements{DinoPlayerLevelAward::CookingPlace};
  std::int32_t offlineRatio = 250;
  bool withConfig = true;
  bool withWorld = true;
  bool withEnglishVoice = true;
  // Pet seconds before the kinds' one wish (ToEat) is due.
  float wishAfter = 10.0f;
};

class DinoWorldTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs the bundle, writes `save` as "dino.json" first when given, describes the content and
  // starts the services.
  void Prepare(const WorldSpec& spec = {}, const std::string& save = {});
  // The state started on the app machine, one frame stepped.
  std::shared_ptr<DinoGameState> Start();
  // Back to the menu: the machine stopped, one frame stepped.
  void Stop();

  Platform::Ref<DinoGameController> Controller() const;
  std::shared_ptr<DinoData> Data() const;
  std::vector<Platform::Ref<FakeElement>> Elements() const;
  std::string SaveFile() const;
  bool SaveExists() const;
  bool MenuIsNext() const;

  Platform::Ref<DinoGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<DinoGameState> state;
};

}  // namespace Velmoor::App::Dino::Testing

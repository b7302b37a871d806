#pragma once
// The city tests' fixture: the real asset manager over a small "citylife-content" bundle packed
// by the test, the app's root UI built in code with the real UI controller, a sound player, the
// app state machine and the content descriptor (id 10, "citylife.json", "citylife-levels.json").
//
// The bundle's city has two placements, "Placement1" (ID 1) first in scene order and
// "Placement0" (ID 0) second, each offering the blueprint 1 (a house without blocks); a camera
// with its CityCameraBehaviour over a terrain collider; a story source; the hand, box and sound
// templates; and the screen. The configuration lists three stand-in mini-games (kinds 0, 1, 2:
// the excavator's, the mixer's and the crane's IsCompleted), each a FakeMinigameInformer whose
// FakeMinigame controller journals what the city asks of it ("Initialize 0", "Start 1", "Exit"),
// with English stories ("<Game>Main", "<Game>Random1", "<Game>Random2") and a German main
// story ("<Game>GermanMain").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/ui/WindowInformer.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::App::Citylife {
class BuildingPlacement;
class CityController;
}  // namespace Velmoor::App::Citylife

namespace Velmoor::App::Citylife::Testing {

// What the stand-in mini-games were asked, in order.
std::vector<std::string>& MinigameJournal();

class FakeMinigame;

class FakeMinigameInformer final : public MonoControllerInformerBase<FakeMinigame>,
                                   public ICitylifeMinigameInformer {
 public:
  FakeMinigameInformer() = default;

  void OnExit() override {}
  bool IsCompleted(const CitylifeLevelData& record) const override;

  // 0: excavator, 1: concrete mixer, 2: crane.
  std::int32_t Kind = 0;
};

class FakeMinigame final : public ControllerInformerBase<FakeMinigameInformer, FakeMinigame>,
                           public ICitylifeMinigameController {
 public:
  explicit FakeMinigame(Platform::Ref<FakeMinigameInformer> informer)
      : ControllerInformerBase(std::move(informer)) {}

  using ControllerInformerBase::Initialize;
  void Initialize(const Platform::Ref<BuildingPlacement>& placement,
                  const std::shared_ptr<CityController>& city) override;
  void Start(const MiniGameConfig& entry) override;
  void Exit() override;
};

class CityTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs the bundle (without the configuration when `withConfig` is false), describes the
  // content and starts the services. `stateSave` and `levelsSave` are written first when given.
  void Prepare(bool withConfig = true, const std::string& stateSave = {},
               const std::string& levelsSave = {});
  // The state started on the app machine from the menu, one frame stepped.
  std::shared_ptr<CitylifeGameState> Start();
  // The state stopped by going back to the menu, one frame stepped.
  void Stop();
  std::shared_ptr<CityController> City() const;
  Platform::Ref<BuildingPlacement> Placement(std::int32_t id) const;
  std::shared_ptr<CitylifeStateData> StateData() const;
  std::shared_ptr<CitylifeLevelData> Record(std::int32_t placementId) const;
  bool MenuIsNext() const;
  // Names of the clips the scene's audio sources are playing now.
  std::vector<std::string> PlayingClips() const;
  Platform::Ref<Platform::AudioSource> StorySource() const;
  std::string StateFile() const;
  std::string LevelsFile() const;
  // The journal since the last call.
  std::vector<std::string> TakeJournal();
  // Whether a line of the log since the start holds the text.
  bool Logged(const std::string& text) const;

  Platform::Ref<CitylifeGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<CitylifeGameState> state;
};

}  // namespace Velmoor::App::Citylife::Testing

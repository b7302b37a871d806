#pragma once
// The chemistry tests' fixture: the real asset manager over small bundles packed by the test, the
// app's root UI built in code with the real UI controller, a sound player, the app state machine,
// the chemistry neighbours and the content descriptor (id 7, "chemistry.json",
// "chemistry-levels.json").
//
// "chemistry-content" (shipped) holds the scene with its root screen, a recording laboratory
// (FakeLab) and the buttons, sounds, panel and camera; the table view (a recording FakeTable);
// the emergence animation; copper's experiment; and four element levels in table order:
//   copper  29 "Cu"  its experiment in the game's bundle; English "Copper", German "Kupfer"
//   bromine 35 "Br"  "chemistry-content-level-br", shipped; English "Bromine"
//   gold    79 "Au"  "chemistry-content-level-au", only on the server; no localized settings
//   sodium  11 "Na"  "chemistry-content-level-na", shipped; English "Sodium"
// Each experiment is a plain ChemistryMiniGameInformer object named after the element.
// The journal records, in order, what the fakes were asked ("Table Init", "Table Show",
// "Table Hide", "Lab Init", "Lab Show 35", "Lab Hide", "Lab StopStoryPlay",
// "Lab UpdateNextButton") and what the root screen raised ("ElementEntered 29",
// "ElementExited 29", "EnterLaboratory 35", "ExitLaboratory 35", "MinigameStarted 29",
// "MinigameFinished 29", "ExitGameInvoked") and the controller's "LevelCompleted 29" and "Exit".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Chemistry {
class ChemistryMiniGameInformer;
class ChemistryRootInformer;
}  // namespace Velmoor::App::Chemistry

namespace Velmoor::App::Chemistry::Testing {

std::vector<std::string>& Journal();

class FakeTable final : public ChemistryElementMenuInformer {
 public:
  FakeTable() = default;
  void Init(const Platform::Ref<ChemistryGameContent>& game,
            const Platform::Ref<ChemistryRootInformer>& root) override;
  void Show() override;
  void Hide() override;
};

class FakeLab final : public ChemistryLabInformer {
 public:
  FakeLab() = default;
  void Init(const Platform::Ref<ChemistryRootInformer>& root) override;
  void Show(std::int32_t elementId) override;
  void Hide() override;
  void StopStoryPlay() override;
  void UpdateNextButton() override;
};

struct ChemistryFiles {
  // The files' texts; none leaves the file out.
  std::optional<std::string> state;
  std::optional<std::string> levels;
};

struct ChemistryBundles {
  bool scene = true;
  bool rootScreen = true;
  bool copperExperiment = true;
  bool table = true;
};

class ChemistryTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  static constexpr std::int32_t Copper = 29, Bromine = 35, Gold = 79, Sodium = 11;

  void SetUp() override;
  void TearDown() override;

  // Writes the saves, packs the bundles, describes the content and starts the services.
  void Prepare(const ChemistryFiles& files = {}, const ChemistryBundles& bundles = {});
  // The shipped descriptor and bundles instead of the test's: the game's own bundle and its
  // stories shipped, the element bundles only on the server (Serve() scripts them), or on the
  // device too with elementsOnDevice.
  void PrepareShipped(const ChemistryFiles& files = {}, bool elementsOnDevice = false);
  // The saves as records: these elements completed, and the game record.
  static ChemistryFiles Saved(const std::vector<std::int32_t>& completed, bool startFromLaboratory,
                              std::int32_t elementId);
  // The state started on the app machine from the menu (or as a plan sub-state), one frame
  // stepped; the journal starts with it.
  std::shared_ptr<ChemistryGameState> Start(bool learningPlan = false);
  // The state stopped by going back to the menu, one frame stepped.
  void Stop();
  // Steps frames covering `seconds` (and moves the analytics clock as far).
  void Wait(float seconds);

  Platform::Ref<ChemistryRootInformer> Root() const;
  Platform::Ref<ChemistryMiniGameInformer> MiniGame() const;
  Platform::Ref<ChemistryLevel> Level(std::int32_t id) const;
  // A click of the root screen's back button.
  void ClickBack();
  std::shared_ptr<ChemistryStateData> StateData() const;
  std::shared_ptr<ChemistryLevelData> Record(std::int32_t id) const;
  std::string StateFile() const;
  std::string LevelsFile() const;
  bool MenuIsNext() const;
  // The journal since the last call.
  std::vector<std::string> TakeJournal();
  // The timed play events ended so far (each visit's end), by track name.
  int PlaytimeEvents() const { return *playtimeEvents_; }

  Platform::Ref<ChemistryGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<ChemistryGameState> state;

 private:
  void WriteSaves(const ChemistryFiles& files);
  void StartGameServices();

  std::unique_ptr<Base::ClockOverride> clock_;
  std::shared_ptr<int> playtimeEvents_ = std::make_shared<int>(0);
  std::vector<Base::Subscription> events_;
};

}  // namespace Velmoor::App::Chemistry::Testing

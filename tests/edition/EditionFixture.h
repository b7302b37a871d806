#pragma once
// The edition's fixture: the real asset manager over the edition's shipped bundles (packed by the
// test from content/Bundles/marwen-*), the shipped descriptor and configurations, the app's root
// UI with the real UI controller, a sound player and the app state machine. The bundles the
// test names as served are only on the loopback server (a first visit downloads them); the
// others are shipped, so the edition opens without a download.
//
//   PrepareShipped();                       // every bundle on the device
//   auto state = Start();                   // the edition from the menu (or
//   Start("marwen_english")) StepUntil([&] { return Logged("Context ready #0"); });

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "edition/core/MarwenGameState.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::Marwen::Core {
class MarwenContextProvider;
class MarwenGameController;
}  // namespace Velmoor::Marwen::Core

namespace Velmoor::Marwen::Core::Testing {

class EditionTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shipped edition: its bundles packed (those in `served` only on the server, which then
  // serves them), the descriptor described, the services started; `progress` is written as the
  // progress file first when given.
  void PrepareShipped(const std::set<std::string>& served = {},
                      const std::optional<std::string>& progress = std::nullopt);
  // The edition started on the app machine, with an open mode when given, one frame stepped.
  std::shared_ptr<MarwenGameState> Start(const std::optional<std::string>& openMode = {});
  // Back to the menu, one frame stepped.
  void Stop();
  // Steps frames covering `seconds`.
  void Wait(float seconds);

  std::shared_ptr<MarwenContextProvider> Provider() const;
  std::shared_ptr<MarwenGameController> Controller() const;
  // Whether a log line holds the text.
  bool Logged(const std::string& text) const;
  std::string ProgressFile() const;
  // The shipped bundles of the edition, by name.
  static std::vector<std::string> EditionBundles();

  // Changes a shipped bundle's files (by their path below its asset folder) before it is packed.
  std::function<void(const std::string& bundle, std::map<std::string, std::string>& files)>
      editBundle;

  Platform::Ref<Velmoor::FV::Marwen::MarwenGameContent> content;
  std::shared_ptr<Velmoor::App::AppStateMachine> machine;
  std::shared_ptr<MarwenGameState> state;
};

}  // namespace Velmoor::Marwen::Core::Testing

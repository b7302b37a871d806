#pragma once
// The alphabet state's fixture: the real asset manager over small bundles packed by the test (the
// common bundle with the configuration, the camera and the view; letters A and B in English and
// C in German, each in a bundle of its own), the app's root UI built in code with the real UI
// controller, the app state machine, and the content descriptor (id 3, "alphabet.json"). The
// view's controller is the module's own; the test raises its events as the level flow would.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetGameState.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Alphabet::Testing {

class AlphabetStateTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  struct Letter {
    std::int32_t id;
    std::string name;
    std::int32_t index;
    std::vector<std::int32_t> objects;
    std::string language = "English";
  };

  void SetUp() override;
  void TearDown() override;

  // Packs the bundles (the common bundle unless `withCommonBundle` is false; its configuration
  // unless `withConfig` is false) and the letters, describes the content and starts the services.
  void Prepare(const std::vector<Letter>& letters, bool withCommonBundle = true,
               bool withConfig = true);
  static std::vector<Letter> ThreeLetters() {
    return {{1, "A", 0, {11}}, {2, "B", 1, {21, 22}}, {3, "C", 2, {31}, "German"}};
  }
  // The state started on the app machine from the menu, or as a learning-plan sub-state.
  std::shared_ptr<AlphabetGameState> Start(bool learningPlan = false);
  std::shared_ptr<AlphabetGameState::StorageController> Records() const;
  std::shared_ptr<AlphabetLevelData> Record(std::int32_t levelId) const {
    return Records()->Get(levelId);
  }
  // What the state machine runs now, or runs next.
  bool MenuIsNext() const;
  Platform::Ref<AlphabetLevel> Level(std::int32_t id) const { return content->GetLevelById(id); }

  Platform::Ref<AlphabetGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
};

}  // namespace Velmoor::App::Alphabet::Testing

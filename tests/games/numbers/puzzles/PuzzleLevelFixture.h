#pragma once
// The puzzle levels' fixture: the headless engine with every module registered, a root view built
// in code (camera at depth -10, the numbers and drawing audio sources, a background panel), the
// game's view with its back button, a puzzle level whose background template the test builds, the
// level's records in a real level-data file, and an asset provider standing in for the bundles.
// A running numbers state carries the general configuration whose hand the puzzles show.
//
// The controllers under test run the base's initialisation and then take the fixture's root and
// panel where the base left none, so that they are tested on their own part.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameState.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/level/NumbersControllerInitArgs.h"
#include "games/numbers/puzzles/INumbersCustomPuzzleInformer.h"
#include "games/numbers/puzzles/NumbersSelectNumberButton.h"
#include "games/numbers/puzzles/NumbersSelectNumberInformer.h"
#include "games/numbers/puzzles/SelectNumberLevelController.h"
#include "games/numbers/puzzles/SelectVariantLevelController.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Velmoor::App::Numbers::Testing {

using Platform::Ref;
using Platform::Vector3;

// Templates and clips by project path.
using PuzzleAssetProvider = Velmoor::Testing::MapAssetProvider;

// A select-variant puzzle that counts what the controller asks of it.
class FakeCustomPuzzle final : public Platform::MonoBehaviour, public INumbersCustomPuzzleInformer {
 public:
  PuzzleEvent& OnPuzzleCompleted() override { return completed; }
  PuzzleEvent& OnPuzzleFailed() override { return failed; }
  std::int32_t PuzzleId() const override { return _puzzleId; }
  void Hide() override { ++hides; }
  void Show() override { ++shows; }

  std::int32_t _puzzleId = 0;
  PuzzleEvent completed;
  PuzzleEvent failed;
  int shows = 0;
  int hides = 0;
};

// Runs the base's initialisation, then fills in the root and panel it left none of.
template <class C>
class Testable final : public C {
 public:
  Testable(Ref<NumbersViewInformer> view, Ref<Platform::Transform> panel)
      : C(std::move(view)), panel_(std::move(panel)) {}

  void Initialize(const NumbersControllerInitArgs& initArgs) override {
    LevelControllerBase::Initialize(initArgs);
    if (!this->_rootInformer) this->_rootInformer = initArgs.NumbersScene();
    if (!this->_backgroundPanel) this->_backgroundPanel = panel_;
    this->StartPuzzles();
  }

 private:
  Ref<Platform::Transform> panel_;
};

using TestSelectNumber = Testable<SelectNumberLevelController>;
using TestSelectVariant = Testable<SelectVariantLevelController>;

class PuzzleLevelTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr std::int32_t kLevelId = 31;

  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A template the provider hands out for `path` (parked far away, off screen).
  Ref<Platform::GameObject> MakeTemplate(const std::string& path, const std::string& name);
  // The background template with its target circle; puzzles go under it.
  Ref<NumbersBackgroundInformer> MakeBackground();
  // A select-number puzzle with one button per answer (true: right), one unit apart.
  Ref<NumbersSelectNumberInformer> AddSelectNumberPuzzle(std::int32_t id,
                                                         const std::vector<bool>& answers);
  Ref<FakeCustomPuzzle> AddCustomPuzzle(std::int32_t id);

  NumbersControllerInitArgs Args(int* backCount = nullptr);
  template <class C>
  std::shared_ptr<C> Start(int* backCount = nullptr) {
    auto controller = std::make_shared<C>(view, panel);
    controller->Initialize(Args(backCount));
    return controller;
  }
  std::shared_ptr<NumbersLevelData> Record() const { return records->Get(kLevelId); }
  // The background's animation reports its end, as its authored animation does.
  static void FinishAnimation(const LevelControllerBase& controller);
  static bool PanelShown(const Ref<NumbersSelectNumberInformer>& puzzle) {
    return puzzle->_puzzlePanel->ActiveSelf();
  }
  // A click of the primary pointer (or `pointerId`) on the button, as the event system sends it.
  static void Click(const Ref<NumbersSelectNumberButton>& button, int pointerId = 0);
  // The clone of a template puzzle in the running level, by id.
  static Ref<NumbersSelectNumberInformer> PuzzleOf(const SelectNumberLevelController& controller,
                                                   std::int32_t id);

  std::shared_ptr<PuzzleAssetProvider> provider;
  std::shared_ptr<NumbersControllerInitArgs::DataController> records;
  std::shared_ptr<NumbersGameState> state;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<NumbersRootInformer> root;
  Ref<Platform::Transform> panel;
  Ref<NumbersViewInformer> view;
  Ref<NumbersCustomLevel> level;
  Ref<NumbersContentBundleConfig> sounds;
  Ref<NumbersGameContent> content;
  Ref<NumbersBackgroundInformer> backgroundTemplate;
  Ref<Platform::GameObject> handTemplate;
  NumbersGeneralConfig general;
  DifficultySetSetting difficulty;
  int levelCompleted = 0;
};

}  // namespace Velmoor::App::Numbers::Testing

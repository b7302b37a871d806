#pragma once
// The numbers state's fixture: the real asset manager over small bundles packed by the test (the
// game's content bundle with its configurations, scene and view; per level a header bundle with
// the level asset and its scene bundle as a dependency, shipped or only on the loopback server),
// the app's root UI with the real UI controller, the app state machine, the module's neighbours
// and the content descriptor (id 5, "numbers.json"). The levels are of a fake kind whose
// controller records what the state does to it and fires the init args' callbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersGameState.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/level/LevelControllerBase.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Numbers::Testing {

class FakeLevelController final : public LevelControllerBase {
 public:
  explicit FakeLevelController(Platform::Ref<NumbersViewInformer> view)
      : LevelControllerBase(std::move(view)) {}

  void Initialize(const NumbersControllerInitArgs& initArgs) override {
    _initArgs.emplace(initArgs);
    ++initialized;
  }
  void Close() override { ++closed; }
  void HideHand() override { ++handsHidden; }

  // What the level's own controller does when the child finishes, leaves by itself or backs out.
  void Complete() const { _initArgs->OnLevelCompleted()(); }
  void Leave(const Platform::Ref<Platform::CircleCollider2D>& targetCircle = {}) const {
    _initArgs->BackToMainMenu()(targetCircle);
  }

  int initialized = 0;
  int closed = 0;
  int handsHidden = 0;
};

// A level whose controller is the fake; every controller made is kept in `made`.
class FakeNumbersLevel final : public NumbersLevelBase {
 public:
  FakeNumbersLevel() = default;
  std::shared_ptr<LevelControllerBase> Create(
      const Platform::Ref<NumbersViewInformer>& view) override;

  static inline std::vector<std::shared_ptr<FakeLevelController>> made;
};

class NumbersStateTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  struct Level {
    std::int32_t id;
    // The asset name, as "a_level".
    std::string name;
    std::int32_t index;
    // Its scene bundle is on the device; otherwise only the server has it.
    bool shipped = true;
  };

  void SetUp() override;
  void TearDown() override;

  // Packs the bundles, describes the content and starts the services. Difficulty sets: the
  // default one from age 0, "2_level" from age 5.
  void Prepare(const std::vector<Level>& levels);
  static std::vector<Level> ThreeLevels() {
    return {{1, "a_level", 0}, {2, "b_level", 1}, {3, "c_level", 2}};
  }
  // The state started on the app machine from the menu, or as a learning-plan sub-state.
  std::shared_ptr<NumbersGameState> Start(bool learningPlan = false);
  std::shared_ptr<NumbersGameState::StorageController> Records() const;
  std::shared_ptr<NumbersLevelData> Record(std::int32_t levelId) const {
    return Records()->Get(levelId);
  }
  // The controller of the running level.
  static std::shared_ptr<FakeLevelController> Running(const NumbersGameState& state) {
    return std::dynamic_pointer_cast<FakeLevelController>(state.Controller());
  }
  // What the state machine runs now, or runs next.
  bool MenuIsNext() const;

  Platform::Ref<NumbersGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
};

}  // namespace Velmoor::App::Numbers::Testing

#pragma once
// The board's fixture: a view made in code (board area 300 × 300 at (150, 150), nine tray spots
// and sixteen for 4 × 4, the effects' source, caption, trigger, hand and three notes), piece and
// slot templates as the content shapes them, a level with a picture, three songs of 3 s and its
// English settings, all served by a map asset provider; records in a JSON level file of the
// test's folder.

#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/board/PuzzleCargoController.h"
#include "games/puzzle/board/PuzzleController.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Puzzle::Testing {

class BoardTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static DifficultySetSetting DefaultSet(BackgroundStyle style = BackgroundStyle::Standart) {
    return {"Test", 30, 3, 3, style};
  }
  // The init args of the level on `set` (grid 30, 3 × 3, outlines only by default).
  PuzzleControllerInitArgs Args(DifficultySetSetting set = DefaultSet(), bool plan = false);
  // A controller on the view, initialised with the args.
  std::shared_ptr<PuzzleController> Build(PuzzleControllerInitArgs args);
  std::shared_ptr<PuzzleLevelData> Record() const { return storage->Get(1); }

  // Catches the piece, passes it over `slot` (its own when none), releases it and lets it land
  // for `settle` seconds.
  void Drag(PuzzleController& board, std::int32_t piece, std::int32_t slot = -1,
            float settle = 0.7f);
  // Every piece dragged into its own slot.
  void Complete(PuzzleController& board);
  std::shared_ptr<PuzzleCargoController> Piece(PuzzleController& board, std::int32_t index);
  Platform::Ref<Platform::GameObject> Slot(PuzzleController& board, std::int32_t index);

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<PuzzleControllerInitArgs::StorageController> storage;
  Platform::Ref<PuzzleViewInformer> view;
  Platform::Ref<PuzzleLevel> level;
  std::vector<Platform::Ref<Platform::AudioClip>> songs;
  Platform::Ref<Platform::AudioClip> hello;
  Platform::Ref<Platform::AudioClip> captionClip;
  int backs = 0;
};

}  // namespace Velmoor::App::Puzzle::Testing

#pragma once
// One child's saved progress in one numbers level, a row of the game's level-data controller:
// the level's flags and one record per sticker (tracing level) or puzzle (puzzle level). The field
// names are the stored names. Lookups by id create the missing record, so callers never see none.

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/app/widgets/data/LevelDataBase.h"

namespace Velmoor::App::Numbers {

struct NumbersLevelStickerData {
  std::int32_t StickerId = 0;
  bool Completed = false;
  // Control points marked in the outline in progress.
  std::vector<std::int32_t> MarkedControlPoints;
  // Outlines of the sticker already finished.
  std::int32_t CompletedCount = 0;
  // The outline in progress' first number; -1 while not fixed.
  std::int32_t StartNumber = -1;
  // Set on every record this version writes.
  bool NotImportedFromOldVersion = true;
};

class NumbersLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  NumbersLevelData() = default;

  // The record of that sticker or puzzle, appended when missing.
  NumbersLevelStickerData& Item(std::int32_t stickerId);
  // Records with Completed.
  std::int32_t CompletedCount() const;
  // The largest completed StickerId; -1 with none completed.
  std::int32_t MaxCompletedStickerId() const;
  void SetStickerCompleted(std::int32_t stickerId);
  void ResetStickerDataList();
  void UpdateStickerControlPointList(std::int32_t stickerId, std::vector<std::int32_t> list);
  bool HasMarkedControlPointOrCompleted() const;
  // Per record: 1 with marked control points, plus its CompletedCount when positive.
  std::int32_t GetCompletedOrStartedStickerPartsCount() const;

  // The document's field.
  std::vector<NumbersLevelStickerData> StickerDataList;
};

}  // namespace Velmoor::App::Numbers

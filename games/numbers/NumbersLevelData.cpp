/*
 * Keeps a child's sticker records in a flat list searched from the front by StickerId. Writers of
 * a single record go through Item, which appends a missing one, so an id keeps one record as long
 * as records are added that way. The counting and testing methods only scan the list and add
 * nothing; on an empty list they give 0, -1 or false.
 */
#include "games/numbers/NumbersLevelData.h"

#include <algorithm>
#include <utility>

namespace Velmoor::App::Numbers {

NumbersLevelStickerData& NumbersLevelData::Item(std::int32_t stickerId) {
  for (NumbersLevelStickerData& record : StickerDataList)
    if (record.StickerId == stickerId) return record;
  // A new record keeps its defaults apart from the id, so StartNumber is -1. The returned
  // reference points into the vector: a later Item call that appends, or a reset, can leave it
  // dangling.
  NumbersLevelStickerData& added = StickerDataList.emplace_back();
  added.StickerId = stickerId;
  return added;
}

// Counts the records' Completed flags and does not add up their own CompletedCount numbers.
std::int32_t NumbersLevelData::CompletedCount() const {
  return static_cast<std::int32_t>(
      std::count_if(StickerDataList.begin(), StickerDataList.end(),
                    [](const NumbersLevelStickerData& record) { return record.Completed; }));
}

std::int32_t NumbersLevelData::MaxCompletedStickerId() const {
  std::int32_t best = -1;
  for (const NumbersLevelStickerData& record : StickerDataList)
    if (record.Completed) best = std::max(best, record.StickerId);
  return best;
}

void NumbersLevelData::SetStickerCompleted(std::int32_t stickerId) {
  Item(stickerId).Completed = true;
}

void NumbersLevelData::ResetStickerDataList() { StickerDataList.clear(); }

void NumbersLevelData::UpdateStickerControlPointList(std::int32_t stickerId,
                                                     std::vector<std::int32_t> list) {
  // Replaces the whole list; points marked earlier stay only if the new list contains them.
  Item(stickerId).MarkedControlPoints = std::move(list);
}

bool NumbersLevelData::HasMarkedControlPointOrCompleted() const {
  return std::any_of(StickerDataList.begin(), StickerDataList.end(),
                     [](const NumbersLevelStickerData& record) {
                       return !record.MarkedControlPoints.empty() || record.CompletedCount >= 1 ||
                              record.Completed;
                     });
}

std::int32_t NumbersLevelData::GetCompletedOrStartedStickerPartsCount() const {
  std::int32_t parts = 0;
  for (const NumbersLevelStickerData& record : StickerDataList) {
    // Three marked points still count as one started part; if the same record has CompletedCount
    // 2, it gives 1 + 2 = 3.
    if (!record.MarkedControlPoints.empty()) parts += 1;
    if (record.CompletedCount > 0) parts += record.CompletedCount;
  }
  return parts;
}

}  // namespace Velmoor::App::Numbers

/*
 * Keeps an ordered list of blocks in step with saved block data. Load matches saved entries to
 * blocks by object name, shows the matches and hides the rest; Save does the reverse, reading the
 * current style that Load or the placing gave each block. Empty entries in the list are skipped
 * throughout.
 */
#include "games/city/building/BuildingBlockHostBase.h"

#include <algorithm>

#include "games/city/CitylifeStateData.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Citylife {

void BuildingBlockHostBase::SetUnconstructedState() {
  for (const auto& block : BlocksOrder)
    if (block) block->SetUnconstructed();
}

const BlockStyle* BuildingBlockHostBase::GetBlockStyle(const StyleSet& styleSet) const {
  return GetBlockStyle(styleSet.StyleName);
}

// The pointer refers into BlockStyles, so it must not be kept across a change to that list.
const BlockStyle* BuildingBlockHostBase::GetBlockStyle(const std::string& styleName) const {
  for (const BlockStyle& style : BlockStyles)
    if (style.StyleName == styleName) return &style;
  return nullptr;
}

void BuildingBlockHostBase::SetDemoState() {
  for (const auto& block : BlocksOrder)
    if (block) block->GameObject()->SetActive(false);
}

void BuildingBlockHostBase::SetConstructed() {
  for (const auto& block : BlocksOrder)
    if (block) block->GameObject()->SetActive(true);
}

void BuildingBlockHostBase::Load(const std::optional<std::vector<BlockData>>& savedBlocks,
                                 const CitylifeController* controller) {
  // Blocks not yet claimed by a saved entry. Whatever is left here at the end was never placed and
  // gets hidden.
  std::vector<Platform::Ref<BuildingBlockBehaviour>> candidates;
  for (const auto& block : BlocksOrder)
    if (block) candidates.push_back(block);
  if (savedBlocks) {
    for (const BlockData& saved : *savedBlocks) {
      auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& block) {
        return block->GameObject()->Name() == saved.Name;
      });
      if (found == candidates.end()) continue;
      Platform::Ref<BuildingBlockBehaviour> block = *found;
      // Claiming a block removes it, so equal names pair up in order: with blocks A, A, B and
      // saved entries A, A, both A blocks are shown and B is hidden. Without this, both entries
      // would land on the first A.
      candidates.erase(found);
      block->GameObject()->SetActive(true);
      if (const BlockStyle* style = GetBlockStyle(saved.Style))
        block->SetBlockStyle(*style, controller);
      else if (saved.Style.empty())
        block->MarkPlacedWithoutLook();
    }
  }
  for (const auto& block : candidates) block->GameObject()->SetActive(false);
}

// The result follows BlocksOrder, not the order in which blocks were placed.
std::vector<BlockData> BuildingBlockHostBase::Save() const {
  std::vector<BlockData> saved;
  for (const auto& block : BlocksOrder)
    if (block && block->CurrentStyle())
      saved.push_back(BlockData{block->GameObject()->Name(), block->CurrentStyle()->StyleName});
  return saved;
}

}  // namespace Velmoor::App::Citylife

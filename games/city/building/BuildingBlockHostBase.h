#pragma once
// An ordered set of building blocks: a building (BuildingInformer) or a placement's own
// decorations (BuildingPlacement). The crane offers BlocksOrder in order; BlockStyles are the
// looks its blocks may take.
//
// Load shows the saved blocks (by object name, the first unclaimed block of that name; an entry
// naming no block is skipped) with their saved style when the host still has it, and hides every
// other block; no saved list hides them all. Save lists, in order, the blocks that carry a style:
// a block without one is not recorded and is hidden again at the next load. A block without
// looks that was placed carries the empty style "" and is recorded so (else it would vanish when
// the crane is left, and a resumed building would count one block short).

#include <optional>
#include <vector>

#include "games/city/building/BlockStyle.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Citylife {

struct BlockData;
class BuildingBlockBehaviour;
class CitylifeController;

class BuildingBlockHostBase : public Platform::MonoBehaviour {
 public:
  // Every block set unconstructed (its appearing behaviour's SetUnconstructed, else hidden).
  virtual void SetUnconstructedState();
  // The first of BlockStyles with the style set's name; none when the host lacks it.
  const BlockStyle* GetBlockStyle(const StyleSet& styleSet) const;
  const BlockStyle* GetBlockStyle(const std::string& styleName) const;
  // Every block hidden.
  void SetDemoState();
  // Every block shown.
  void SetConstructed();
  void Load(const std::optional<std::vector<BlockData>>& savedBlocks,
            const CitylifeController* controller);
  std::vector<BlockData> Save() const;

  std::vector<Platform::Ref<BuildingBlockBehaviour>> BlocksOrder;
  std::vector<BlockStyle> BlockStyles;

 protected:
  BuildingBlockHostBase() = default;
};

}  // namespace Velmoor::App::Citylife

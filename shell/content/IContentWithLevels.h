#pragma once
// A content whose levels arrive inside its bundles: the asset manager asks it which bundles carry
// its levels and hands it the levels it loads from them.

#include <vector>

#include "platform/engine/Object.h"
#include "shell/content/SelectableLevel.h"

namespace Brisola::Funvale::AssetBundles {
struct BundleInstanceId;
}

namespace Velmoor::App {

class IContentWithLevels {
 public:
  virtual ~IContentWithLevels() = default;

  // Merges levels loaded from one bundle (each with its Bundle set), in the given order.
  virtual void AppendLevels(const std::vector<Platform::Ref<SelectableLevel>>& levels) = 0;
  virtual bool ContainsLevelsInBundle(
      const Brisola::Funvale::AssetBundles::BundleInstanceId& id) const = 0;
  // Drops the cached view of the levels, so that the next read shows the current list.
  virtual void AppendLevelsFromBundles() = 0;
};

}  // namespace Velmoor::App

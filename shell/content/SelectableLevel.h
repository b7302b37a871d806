#pragma once
// A level of a game: a configuration asset that arrives inside the game's level bundles
// ("…level.asset" files). The asset manager sets Bundle to the catalogue entry of the bundle it
// came from when it hands the level to its game.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App {

class Level : public Platform::ScriptableObject {
 public:
  std::int32_t ID() const noexcept { return _id; }
  const std::string& DisplayName() const noexcept { return _displayName; }
  const std::string& AnalyticsName() const noexcept { return _analyticsName; }
  // ID × 1000 below 1000, else ID.
  std::int32_t SequentialID() const noexcept { return _id < 1000 ? _id * 1000 : _id; }
  virtual void Validate() {}

  // The document's fields.
  std::int32_t _id = 0;
  std::string _displayName;
  std::string _analyticsName;
};

class SelectableLevel : public Level {
 public:
  std::int32_t Index() const noexcept { return _index; }
  bool IsNew() const noexcept { return _isNew; }
  bool IsComingSoon() const noexcept { return _isComingSoon; }
  bool IsHidden() const noexcept { return _isHidden; }

  // The bundle the level was loaded from (run time only).
  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry> Bundle;

  // The document's fields.
  std::int32_t _index = 0;
  bool _isNew = false;
  bool _isComingSoon = false;
  bool _isHidden = false;
};

}  // namespace Velmoor::App

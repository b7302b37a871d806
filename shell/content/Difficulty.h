#pragma once
// Difficulty<T>: one difficulty of a game (a configuration asset) with the levels it offers, T
// a level kind. Validate is a check of the authored data: a level id listed twice is a
// configuration error ("Found level with duplicate ID: <id>"), otherwise every level validates
// itself.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App {

template <class T>
class Difficulty : public Platform::ScriptableObject {
 public:
  std::int32_t ID() const noexcept { return _id; }
  const std::string& DisplayName() const noexcept { return _displayName; }
  // A new view on each call.
  std::vector<Platform::Ref<T>> Levels() const { return _levels; }

  // Base::InvalidOperationException at the first duplicated level id.
  void Validate() const {
    std::set<std::int32_t> seen;
    for (const Platform::Ref<T>& level : _levels) {
      if (!level) continue;
      if (!seen.insert(level->ID()).second)
        throw Base::InvalidOperationException("Found level with duplicate ID: " +
                                              std::to_string(level->ID()));
    }
    for (const Platform::Ref<T>& level : _levels)
      if (level) level->Validate();
  }

  // The document's fields.
  std::int32_t _id = 0;
  std::string _displayName;
  std::vector<Platform::Ref<T>> _levels;
};

}  // namespace Velmoor::App

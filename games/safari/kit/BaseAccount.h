#pragma once
// The safari game's account records: BaseAccount, the child account base and the user account
// base with its children, of which one is current. Texts that the file may hold as null are
// optional. DeepCopy copies any registered record through its JSON form, so nested lists and
// records are copies too whatever their kind; records that know how to copy themselves offer
// GetDeepCopy, which the account store prefers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/serialization/JsonSerializer.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

class BaseAccount {
 public:
  virtual ~BaseAccount() = default;
};

class BaseChildAccount : public BaseAccount {
 public:
  std::int32_t id = 0;
  std::optional<std::string> name;
  // A file path.
  std::optional<std::string> levelDataFile;
};

template <class CA>
class BaseUserAccount : public BaseAccount {
 public:
  // The one child whose id is currentChildID; none (logged) when none or several match, so a
  // hand-edited file cannot bring the game down.
  std::shared_ptr<CA> currentChild() const {
    std::shared_ptr<CA> found;
    for (const std::shared_ptr<CA>& child : children) {
      if (!child || child->id != currentChildID) continue;
      if (found) {
        Platform::Debug::LogError("[AccountManager] Several children have the id " +
                                  std::to_string(currentChildID));
        return nullptr;
      }
      found = child;
    }
    if (!found) {
      Platform::Debug::LogError("[AccountManager] No child has the id " +
                                std::to_string(currentChildID));
    }
    return found;
  }

  std::int32_t currentChildID = 0;
  std::vector<std::shared_ptr<CA>> children;
};

// A copy of the record (its actual kind kept) through its JSON form; none for none.
template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  if constexpr (requires { record->GetDeepCopy(); }) {
    return record->GetDeepCopy();
  } else {
    Quarn::Serialization::JsonSerializer serializer;
    Quarn::Serialization::ISerializer::Text text;
    Quarn::Serialization::ISerializer::Bytes bytes;
    serializer.Serialize(record, text, bytes);
    return serializer.Deserialize<std::shared_ptr<T>>(text, bytes);
  }
}

}  // namespace Velmoor::App::Safari

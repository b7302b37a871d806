#pragma once
// The safari game's account records: BaseAccount (deep-copyable), the child account base and the
// user account base with its children, of which one is current. The records are registered
// classes: their JSON form (base/Json.h) is their file form, and a deep copy is made through it,
// so every nested list and record is copied whatever its kind.

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/serialization/JsonSerializer.h"

namespace Velmoor::App::Safari {

class BaseAccount {
 public:
  BaseAccount() = default;
  virtual ~BaseAccount() = default;

  // A copy of the record as T (its own kind must be T or derived from it); nested lists and
  // records are copies too.
  template <class T>
  std::shared_ptr<T> GetDeepCopy() const {
    Quarn::Serialization::JsonSerializer serializer;
    Quarn::Serialization::ISerializer::Text text;
    Quarn::Serialization::ISerializer::Bytes bytes;
    serializer.Serialize(SelfAsBase(), text, bytes);
    auto copy = std::dynamic_pointer_cast<T>(
        serializer.Deserialize<std::shared_ptr<BaseAccount>>(text, bytes));
    if (!copy) throw Base::InvalidCastException("The account is no " + std::string(typeid(T).name()));
    return copy;
  }

 protected:
  BaseAccount(const BaseAccount&) = default;
  BaseAccount& operator=(const BaseAccount&) = default;

 private:
  // A non-owning shared_ptr to this record, so the writer sees its actual kind.
  std::shared_ptr<const BaseAccount> SelfAsBase() const {
    return std::shared_ptr<const BaseAccount>(std::shared_ptr<const BaseAccount>{}, this);
  }
};

class BaseChildAccount : public BaseAccount {
 public:
  BaseChildAccount() = default;

  int id = 0;
  std::string name;
  // A file path.
  std::string levelDataFile;
};

template <class CA>
class BaseUserAccount : public BaseAccount {
 public:
  BaseUserAccount() = default;

  // The one child whose id is currentChildID; none or several is an InvalidOperationException.
  std::shared_ptr<CA> currentChild() const {
    std::shared_ptr<CA> found;
    for (const std::shared_ptr<CA>& child : children) {
      if (!child || child->id != currentChildID) continue;
      if (found) throw Base::InvalidOperationException("Sequence contains more than one matching element");
      found = child;
    }
    if (!found) throw Base::InvalidOperationException("Sequence contains no matching element");
    return found;
  }

  int currentChildID = 0;
  std::vector<std::shared_ptr<CA>> children;
};

}  // namespace Velmoor::App::Safari

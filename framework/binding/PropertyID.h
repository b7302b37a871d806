#pragma once
// The name of an observable property: a text name, a custom numeric id, or both. Bindings keep one
// in their authored fields (the serialised form is the two fields "_customID" and "Name") and
// find the property of a source by it.
//
// Two identifiers are equal when their names are equal (ordinal; an empty name equals an empty
// name) or when both carry the same custom id. ToString is the name, a blank and, with a custom
// id, ":" and the id ("Score :3", "Score "); it is also the property's log name.

#include <cstdint>
#include <string>

#include "framework/binding/BindingTypes.h"

namespace UIBinding::Base {

class PropertyID {
 public:
  std::string Name;

  PropertyID() = default;
  explicit PropertyID(std::string name) : Name(std::move(name)) {}
  PropertyID(std::string name, std::int32_t customId) : Name(std::move(name)) {
    SetCustomID(customId);
  }

  // -1 when none is set.
  std::int32_t CustomID() const noexcept { return static_cast<std::int32_t>(customID_) - 1; }
  // Every negative value clears the id; 0 is a valid id.
  void SetCustomID(std::int32_t id) noexcept {
    customID_ = static_cast<std::uint32_t>(id < -1 ? -1 : id) + 1;
  }
  bool IsByIndex() const noexcept { return customID_ != 0; }
  bool IsValid() const noexcept { return IsByIndex() || !Name.empty(); }

  std::string ToString() const;

  friend bool operator==(const PropertyID& a, const PropertyID& b) noexcept {
    return a.Name == b.Name || (a.IsByIndex() && a.customID_ == b.customID_);
  }

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);
  std::uint32_t customID_ = 0;  // the custom id plus one; 0: none
};

}  // namespace UIBinding::Base

#pragma once
// The JSON of save files: Base::Json's form of a value, plus a member "$type" in every object
// whose class differs from the class its member declares (a derived class in a base-class
// member), holding "<full class name>, <module name>". Reading creates the named class, which
// must be registered, concrete and assignable to the declared class; any other name is a
// Base::FormatException naming the JSON path, so outside files create only the app's own save
// types.

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "base/Any.h"
#include "base/Json.h"

namespace Quarn::Serialization::detail {

// "$type" goes first in the object it names.
void AddTypeNames(const void* value, const Base::detail::ValueOps& ops,
                  nlohmann::ordered_json& json);
bool ContainsTypeNames(const nlohmann::json& json);
Base::Any ReadWithTypeNames(const nlohmann::json& json, const Base::detail::ValueOps& ops);

// In the records' declared member order.
template <class T>
nlohmann::ordered_json ToSaveJson(const T& value) {
  nlohmann::ordered_json json = Base::Json::ToJson(value);
  AddTypeNames(&value, Base::detail::OpsOf<T>(), json);
  return json;
}

template <class T>
T FromSaveJson(const nlohmann::json& json) {
  if (!ContainsTypeNames(json)) return Base::Json::FromJson<T>(json);
  Base::Any value = ReadWithTypeNames(json, Base::detail::OpsOf<T>());
  if constexpr (std::is_class_v<T> && !Base::detail::kIsSharedPtr<T> &&
                !Base::detail::kIsOptional<T> && std::is_move_constructible_v<T>) {
    if (value.Ops() != &Base::detail::ObjectBoxOps()) {
      if (T* p = value.TryGet<T>()) return std::move(*p);
    }
  }
  return value.ConvertTo<T>();
}

}  // namespace Quarn::Serialization::detail

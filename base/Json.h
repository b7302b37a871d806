#pragma once
// JSON conversion of registered records through their declared fields and read-write properties
// (public, instance, base class members first): the member name is the JSON key. Also nested
// records, std::vector (JSON arrays), std::map / std::unordered_map with text, integer or enum
// keys (JSON objects), std::optional and std::shared_ptr (null ↔ none), enums (their underlying
// number; names too when Options::enumNames is set), primitives and std::string. An object held
// through a base class pointer is written with the fields of its actual type.
//
// Writing gives each object its members in the order the record declares them (base class
// members first), so a save reads as its record does; the tree is an nlohmann::ordered_json.
// Reading ignores the order, ignores unknown keys and leaves members whose key is missing as
// they are. A value of
// the wrong JSON type, a number out of range or malformed text is a FormatException naming the
// JSON path ("Expected a string at $.items[2].name, found a number."). Types that are not
// records take part through a converter (RegisterConverter), e.g. the engine's Vector3.
//
// A record may keep a stored form beside its working members: a member marked NotWritten is
// read but never written, and the record's Hooks run before its members are written (to fill
// the stored form, so writing may change that record) and after its members were read.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Any.h"
#include "base/reflection/Attribute.h"
#include "base/reflection/ObjectRef.h"

namespace Base::Json {

struct Options {
  // Also read enum values given as names ("Red", "Bold, Italic"), as well as numbers.
  bool enumNames = false;
};

// A value as JSON.
nlohmann::ordered_json ToJson(const Any& value);
// An object's members (its type must be registered).
nlohmann::ordered_json ToJson(Reflection::ObjectRef object);
template <class T>
nlohmann::ordered_json ToJson(const T& value);

template <class T>
T FromJson(const nlohmann::json& json, const Options& options = {});
// Fills the members of an existing object from a JSON object. Nested objects it already holds
// (through std::shared_ptr) are filled in place; missing ones are created.
void Populate(Reflection::ObjectRef object, const nlohmann::json& json,
              const Options& options = {});

// On a field or property: read when present, never written.
class NotWrittenAttribute final : public Reflection::Attribute {};

// On a record type: Hooks::Of(&T::BeforeWrite, &T::AfterRead) (either may be null).
class Hooks final : public Reflection::Attribute {
 public:
  template <class T>
  static Hooks Of(void (T::*beforeWrite)(), void (T::*afterRead)()) {
    Hooks hooks;
    if (beforeWrite != nullptr) hooks.beforeWrite = Bind<T>(beforeWrite);
    if (afterRead != nullptr) hooks.afterRead = Bind<T>(afterRead);
    return hooks;
  }

  std::function<void(Reflection::ObjectRef)> beforeWrite;
  std::function<void(Reflection::ObjectRef)> afterRead;

 private:
  template <class T>
  static std::function<void(Reflection::ObjectRef)> Bind(void (T::*hook)()) {
    return [hook](Reflection::ObjectRef object) {
      if (T* record = object.As<T>()) (record->*hook)();
    };
  }
};

// Text: Parse reports malformed text as a FormatException naming the path where it broke.
nlohmann::json Parse(std::string_view text);
// indent < 0: compact. Text that is not valid UTF-8 is a FormatException.
std::string Dump(const nlohmann::json& json, int indent = -1);
std::string Dump(const nlohmann::ordered_json& json, int indent = -1);
template <class T>
std::string Serialize(const T& value, int indent = -1) {
  return Dump(ToJson(value), indent);
}
template <class T>
T Deserialize(std::string_view text, const Options& options = {}) {
  return FromJson<T>(Parse(text), options);
}

// How values of one C++ type are written and read, consulted before its members. `read` throws
// (any exception) for a JSON value it cannot take; the error is reported with its path. `write`
// gives an object's members in the order they are to be written.
struct Converter {
  std::function<nlohmann::ordered_json(const void* value)> write;
  std::function<void(const nlohmann::json& json, Any& out)> read;
};
// Registration is start-up work, like the type registry's; registering a type again replaces its
// converter.
void RegisterConverter(const std::type_info& type, Converter converter);
template <class T>
void RegisterConverter(std::function<nlohmann::ordered_json(const T&)> write,
                       std::function<T(const nlohmann::json&)> read) {
  RegisterConverter(
      typeid(T),
      Converter{[write](const void* v) { return write(*static_cast<const T*>(v)); },
                [read](const nlohmann::json& j, Any& out) { out = Any::From(read(j)); }});
}

namespace detail {
nlohmann::ordered_json Write(const void* value, const Base::detail::ValueOps& ops);
void Read(const nlohmann::json& json, const Base::detail::ValueOps& target, Any& out,
          const Options& options);
}  // namespace detail

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
  return detail::Write(&value, Base::detail::OpsOf<T>());
}

template <class T>
T FromJson(const nlohmann::json& json, const Options& options) {
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "read into a value type");
  Any value;
  detail::Read(json, Base::detail::OpsOf<T>(), value, options);
  if constexpr (std::is_class_v<T> && !Base::detail::kIsSharedPtr<T> &&
                !Base::detail::kIsOptional<T> && std::is_move_constructible_v<T>) {
    if (value.Ops() != &Base::detail::ObjectBoxOps()) {
      if (T* p = value.TryGet<T>()) return std::move(*p);
    }
  }
  if constexpr (std::is_copy_constructible_v<T>) {
    return value.ConvertTo<T>();
  } else {
    Base::detail::ThrowInvalidCast(value.Type(), Reflection::TypeOf<T>());
  }
}

}  // namespace Base::Json

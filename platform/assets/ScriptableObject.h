#pragma once
// A configuration asset: an engine object with registered fields and no scene object, made by
// CreateInstance or loaded from a ".asset.json" document (see DocumentLoader.h). Awake and then
// OnEnable run once, when it is made or loaded (after its fields are filled). Cloning one with
// Object::Instantiate copies its registered fields.

#include <string_view>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {

class ScriptableObject;

namespace detail {
// Runs Awake and OnEnable of a configuration asset that was just made (errors are logged).
void StartScriptableObject(ScriptableObject& asset);
}  // namespace detail

class ScriptableObject : public Object {
 public:
  template <class T>
  static Ref<T> CreateInstance() {
    static_assert(std::is_base_of_v<ScriptableObject, T> && !std::is_abstract_v<T>,
                  "a concrete configuration asset class");
    Ref<T> asset = Object::CreateAsset<T>();
    detail::StartScriptableObject(*asset);
    return asset;
  }
  // By registered full name ("Game.LevelConfig") or, when that is unique, simple name. A name
  // that names no concrete ScriptableObject type with a default constructor logs an error and
  // gives none.
  static Ref<ScriptableObject> CreateInstance(std::string_view typeName);
  static Ref<ScriptableObject> CreateInstance(const Base::Reflection::Type* type);

 protected:
  ScriptableObject() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}

 private:
  friend void detail::StartScriptableObject(ScriptableObject& asset);
};

}  // namespace Platform

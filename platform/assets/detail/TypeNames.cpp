/*
 * Connects type names and runtime objects with registered types for asset loading. LoaderTypeFor
 * and FitAsset work as a pair: a request for a component type is loaded as a GameObject, and the
 * wanted component is then picked from it.
 */
#include "platform/assets/detail/TypeNames.h"

#include "base/Reflection.h"
#include "platform/engine/GameObject.h"

namespace Platform::detail {

// The object must not be null: typeid on a dereferenced null pointer throws std::bad_typeid.
const Base::Reflection::Type* TypeOfObject(const Object* object) {
  return Base::Reflection::Registry::Global().TypeOf(typeid(*object));
}

Ref<Object> FitAsset(const Ref<Object>& asset, const Base::Reflection::Type* type) {
  using Base::Reflection::TypeOf;
  if (!asset) return nullptr;
  if (type->IsAssignableFrom(TypeOfObject(asset.Get()))) return asset;
  if (TypeOf<Component>()->IsAssignableFrom(type)) {
    if (Ref<GameObject> go = asset.As<GameObject>()) {
      // With several matching components, the first in GetComponents order wins.
      for (const Ref<Component>& c : go->GetComponents<Component>())
        if (type->IsAssignableFrom(TypeOfObject(c.Get()))) return c;
    }
  }
  return nullptr;
}

const Base::Reflection::Type* LoaderTypeFor(const Base::Reflection::Type* type) {
  using Base::Reflection::TypeOf;
  return TypeOf<Component>()->IsAssignableFrom(type) ? TypeOf<GameObject>() : type;
}

const Base::Reflection::Type* FindTypeByName(std::string_view name,
                                             const Base::Reflection::Type* base) {
  using Base::Reflection::Type;
  auto& registry = Base::Reflection::Registry::Global();
  auto fits = [base](const Type* t) {
    return t != nullptr && t->IsRegistered() && (base == nullptr || base->IsAssignableFrom(t));
  };
  // An exact match that does not fit `base` is not final: a name without a dot still goes through
  // the search below.
  if (const Type* exact = registry.FindType(name); fits(exact)) return exact;
  if (name.find('.') != std::string_view::npos) return nullptr;
  const Type* found = nullptr;
  for (const auto* module : registry.Modules()) {
    for (const Type* t : module->Types()) {
      // Filtering by `base` comes before the ambiguity test. With A.Door and B.Door registered,
      // "Door" gives null, unless only one of them derives from `base`.
      if (t->Name() != name || !fits(t)) continue;
      if (found != nullptr && found != t) return nullptr;  // ambiguous
      found = t;
    }
  }
  return found;
}

}  // namespace Platform::detail

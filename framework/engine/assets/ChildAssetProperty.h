#pragma once
// ChildAssetProperty<>: configuration assets stored inside a parent asset ("_items" in
// documents); none when no list is stored. ChildAssetProperty<T> gives them as T (an interface
// the assets implement, or an asset class). Main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Quarn {
void RegisterFrameworkTypes(Base::Reflection::Registry& registry);
}

namespace Quarn::Engine {

template <class T = void>
class ChildAssetProperty;

template <>
class ChildAssetProperty<void> {
 public:
  using Assets = std::optional<std::vector<Platform::Ref<Platform::ScriptableObject>>>;

  virtual ~ChildAssetProperty() = default;

  const Assets& Items() const noexcept { return _items; }
  void SetItems(Assets items) { _items = std::move(items); }

 protected:
  Assets _items;

 private:
  friend void Quarn::RegisterFrameworkTypes(Base::Reflection::Registry& registry);
};

template <class T>
class ChildAssetProperty : public ChildAssetProperty<> {
 public:
  // A new array, one element per stored one (a missing or destroyed asset gives an empty
  // handle); none when no list is stored. A stored asset that is no T is a
  // Base::InvalidCastException.
  std::optional<std::vector<Platform::Ref<T>>> Items() const {
    if (!_items) return std::nullopt;
    std::vector<Platform::Ref<T>> items;
    items.reserve(_items->size());
    for (const Platform::Ref<Platform::ScriptableObject>& item : *_items) {
      Platform::Ref<T> typed = item.template As<T>();
      if (item && !typed) {
        throw Base::InvalidCastException("The child asset '" + item->Name() +
                                         "' is not of the property's kind.");
      }
      items.push_back(typed);
    }
    return items;
  }
};

}  // namespace Quarn::Engine

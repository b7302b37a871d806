#pragma once
// One-call changes of stored settings that hold a list, a plain array or a dictionary: read the
// value (so the setting is loaded), change it, save. A list or dictionary held by pointer is
// created first when the setting holds none (assigned through SetValue, which saves and
// announces the new empty collection) and then changed in place, which announces nothing; a
// plain array (std::vector held by value) is replaced by a new one through SetValue, which saves
// and announces. Every operation that changes the collection ends with a synchronous Save, even
// when nothing was found to remove; where the setting holds no collection to remove from,
// nothing at all happens.
//
// ResetAllSettings resets every StoredSetting<X> that an object exposes as a registered property
// (its own class first, then each base class; public and non-public; fields are not looked at).
// A property that holds none is skipped with a logged error, and the others are still reset.
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/ObjectRef.h"
#include "framework/collections/ArrayExtMutation.h"
#include "framework/collections/LinqExt.h"
#include "framework/core/utilities/ValueEquality.h"
#include "framework/storage/StoredSetting.h"

namespace Quarn::Engine::Settings {

template <class E>
using ListSetting = StoredSetting<std::shared_ptr<std::vector<E>>>;
template <class E>
using ArraySetting = StoredSetting<std::vector<E>>;

struct StoredSettingUtil {
  // Appends in place, creating the list first when there is none.
  template <class E>
  static void Add(ListSetting<E>& setting, const std::type_identity_t<E>& item) {
    if (!setting.Value()) setting.SetValue(std::make_shared<std::vector<E>>());
    setting.Value()->push_back(item);
    setting.Save(false);
  }
  // Assigns a new array one longer.
  template <class E>
  static void Add(ArraySetting<E>& setting, const std::type_identity_t<E>& item) {
    setting.SetValue(Collections::ArrayExt::Add(setting.Value(), item));
    setting.Save(false);
  }
  // Adds or replaces the entry in place, creating the dictionary first when there is none.
  template <class M>
  requires detail::kIsMap<M>
  static void Set(StoredSetting<std::shared_ptr<M>>& setting, const typename M::key_type& key,
                  const typename M::mapped_type& value) {
    if (!setting.Value()) setting.SetValue(std::make_shared<M>());
    setting.Value()->insert_or_assign(key, value);
    setting.Save(false);
  }
  // Removes the entry in place; an absent key still saves.
  template <class M>
  requires detail::kIsMap<M>
  static void Remove(StoredSetting<std::shared_ptr<M>>& setting, const typename M::key_type& key) {
    const std::shared_ptr<M>& map = setting.Value();
    if (!map) return;
    map->erase(key);
    setting.Save(false);
  }
  // Assigns a new array without that element, as ArrayExt::RemoveAt makes it.
  template <class E>
  static void RemoveAt(ArraySetting<E>& setting, std::int32_t index) {
    setting.SetValue(Collections::ArrayExt::RemoveAt(setting.Value(), index));
    setting.Save(false);
  }
  // Removes in place; an index outside the list is a Base::ArgumentOutOfRangeException before
  // anything is saved.
  template <class E>
  static void RemoveAt(ListSetting<E>& setting, std::int32_t index) {
    const std::shared_ptr<std::vector<E>>& list = setting.Value();
    if (!list) return;
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) {
      throw Base::ArgumentOutOfRangeException(
          "index",
          "Index was out of range. Must be non-negative and less than the size of the "
          "collection.");
    }
    list->erase(list->begin() + index);
    setting.Save(false);
  }
  // Removes the first element equal to the item.
  template <class E>
  static void RemoveItemAndSave(ListSetting<E>& setting, const std::type_identity_t<E>& item) {
    const std::shared_ptr<std::vector<E>>& list = setting.Value();
    if (!list) return;
    RemoveFirst(*list, item);
    setting.Save(false);
  }
  // For each item in order (copied first, so the items may come from the list itself), removes
  // the first equal element; one save.
  template <class E, class S>
  static void RemoveItemsAndSave(ListSetting<E>& setting, const S& items) {
    const std::shared_ptr<std::vector<E>>& list = setting.Value();
    if (!list) return;
    for (const auto& item : Linq::LinqExt::ToArray(items)) RemoveFirst(*list, item);
    setting.Save(false);
  }

  static void ResetAllSettings(Base::Reflection::ObjectRef value);
  template <class O>
  static void ResetAllSettings(O& value) {
    ResetAllSettings(Base::Reflection::ObjectRef::Of(&value));
  }

 private:
  template <class E>
  static void RemoveFirst(std::vector<E>& list, const E& item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const E& element) { return ValueEquals(element, item); });
    if (it != list.end()) list.erase(it);
  }
};

}  // namespace Quarn::Engine::Settings

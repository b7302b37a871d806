#pragma once
// What a component beside a ListBinding implements to change where item views come from, and the
// list binding's side that such a generator drives.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Type.h"
#include "framework/binding/lists/ListTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace UIBinding::Lists {

// An item view: the binding-context component of the scene object that shows an element; none
// when no view could be made.
using ItemView = Platform::Ref<Platform::MonoBehaviour>;
// The list's elements at a full build.
using ElementSnapshot = std::vector<::Base::Any>;

class IListBindingItemGenerator {
 public:
  virtual ~IListBindingItemGenerator() = default;

  // False leaves the content's children as they are when the list binding wakes.
  virtual bool TurnOffContentChildrenOnAwake() const { return true; }
  // True: the generator's Rebuild replaces the list binding's full build.
  virtual bool IsOverridingRebuild() const { return false; }
  // A scene object (normally inactive) to show the element at `index`, or none.
  virtual Platform::Ref<Platform::GameObject> GetNotActiveObjectForItem(
      const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
      std::int32_t index) = 0;
  // Builds the views itself; the snapshot of the elements it built.
  virtual std::optional<ElementSnapshot> Rebuild() { return std::nullopt; }
  // The element type the object is a template for, or none.
  virtual const ::Base::Reflection::Type* GetBindingTargetTypeForTemplate(
      const Platform::Ref<Platform::GameObject>& object) const {
    (void)object;
    return nullptr;
  }
};

class IListBindingInternal {
 public:
  virtual ~IListBindingInternal() = default;

  // Destroys every item view and forgets the snapshot.
  virtual void Clear() = 0;
  // Makes the view of the element at `index` and appends it to the entries.
  virtual ItemView AddItem(const ::Base::Any& element, std::int32_t index) = 0;
  // Makes the view of the element at `index` and puts it in entry `entry` (0 to the number of
  // entries; the number itself appends). A view standing in that entry before is left to the
  // generator that handed it out, for generators that reuse their views.
  virtual ItemView SetItem(const ::Base::Any& element, std::int32_t index, std::int32_t entry) = 0;
  // Drops the entries from `count` on; their views are switched off, not destroyed.
  virtual void TruncateItems(std::int32_t count) = 0;
};

}  // namespace UIBinding::Lists

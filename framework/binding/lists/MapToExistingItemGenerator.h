#pragma once
// An item generator that shows a ListBinding's list in the item views already laid out in its
// content: element i in the i-th child that has a binding context (the children are learnt once,
// on first use; later ones are not seen). The list binding leaves the content's children alone
// when it wakes, and a full build maps the elements again: each child's entry is replaced, and the
// entries of children that no element reaches any more are dropped (their views switched off).
// Surplus elements get no view and each logs a warning.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/binding/lists/IListBindingItemGenerator.h"
#include "framework/binding/lists/ListBinding.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Lists {

class MapToExistingItemGenerator : public Platform::MonoBehaviour,
                                   public IListBindingItemGenerator {
 public:
  MapToExistingItemGenerator() = default;

  bool TurnOffContentChildrenOnAwake() const override { return false; }
  bool IsOverridingRebuild() const override { return true; }
  Platform::Ref<Platform::GameObject> GetNotActiveObjectForItem(
      const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
      std::int32_t index) override;
  std::optional<ElementSnapshot> Rebuild() override;

 protected:
  void Awake() override { listBinding_ = GetComponent<ListBinding>(); }

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<ListBinding> Binding();

  Platform::Ref<ListBinding> listBinding_;
  std::vector<Platform::Ref<Platform::GameObject>> pooled_;
  std::optional<std::vector<ItemView>> children_;
};

}  // namespace UIBinding::Lists

#pragma once
// Shows an observable list as item views under a content rectangle: one item view per element,
// each a binding context whose target is its element, so the bindings inside it show the
// element's properties. Item views come from an item generator beside the binding, else from the
// element template cloned (inactive, then switched on) under the content; an element that is a
// scripted component is its own item view.
//
// When it wakes it prepares the content (children that ignore layout are left alone; the template
// and children a generator names as templates are switched off; other children are destroyed
// unless _doNotDestroyExistingItems, switched off when there is no template). It is patched per
// list event (an added element's view goes to the end; a removal destroys one view; a change
// retargets one; a move or a reorder sets sibling indexes) and rebuilt on a reset, or when it is
// bound or the list's value changes and the list no longer holds the very objects of the last
// full build, in order. Every made view raises _onCreateElement, then OnItemCreated.
//
// Failures: a change or move for an index without an entry is an ArgumentOutOfRangeException; an
// empty entry (no view could be made) cannot be moved or reordered (NullReferenceException); item
// views without an ordering of their own cannot be reordered (InvalidOperationException); a
// generator's object whose context is not a scripted component is an InvalidCastException.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/binding/lists/IListBindingItemGenerator.h"
#include "framework/binding/lists/ListBindingBase.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace UIBinding::Lists {

class ListBinding : public ListBindingBase, public IListBindingInternal {
 public:
  // (this binding, the element, its item view)
  using ItemCreatedEvent = ::Base::Event<ListBinding&, const ::Base::Any&, const ItemView&>;
  using CreateElementEvent =
      Platform::InspectorEvent<Platform::Ref<ListBinding>, ::Base::Any, ItemView>;
  using Iterator = std::vector<ItemView>::const_iterator;

  // Raised for every item view made or handed out again, after _onCreateElement.
  ItemCreatedEvent OnItemCreated;

  ListBinding() = default;

  CreateElementEvent& OnCreateElement() noexcept { return onCreateElement_; }
  Platform::Ref<Platform::GameObject> ElementTemplate() const noexcept { return elementTemplate_; }
  void SetElementTemplate(Platform::Ref<Platform::GameObject> object) {
    elementTemplate_ = std::move(object);
  }
  bool DoNotDestroyExistingItems() const noexcept { return doNotDestroyExistingItems_; }
  void SetDoNotDestroyExistingItems(bool value) noexcept { doNotDestroyExistingItems_ = value; }

  // The content of a scroll view on this object when it has one, else this object's rectangle.
  Platform::Ref<Platform::RectTransform> GetContent() const;
  // The entries, one per made view, in order.
  const std::vector<ItemView>& Items() const noexcept { return elements_; }
  Iterator begin() const noexcept { return elements_.begin(); }
  Iterator end() const noexcept { return elements_.end(); }
  // The generator on this object, or none.
  IListBindingItemGenerator* ItemGenerator() const noexcept { return itemGenerator_.Get(); }
  // The elements at the last full build, or none.
  const std::optional<ElementSnapshot>& BuiltCachedElements() const noexcept {
    return builtCachedElements_;
  }

  void Clear() override;
  ItemView AddItem(const ::Base::Any& element, std::int32_t index) override;
  ItemView SetItem(const ::Base::Any& element, std::int32_t index, std::int32_t entry) override;
  void TruncateItems(std::int32_t count) override;

  ItemView OnElementAdded(const ::Base::Any& element) override;
  void ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) override;
  void ElementChangeHandler(std::int32_t index, const ::Base::Any& element) override;
  void ElementMoveHandler(std::int32_t index, std::int32_t newIndex) override;
  void FullReorderHandler() override;
  void FullResetHandler() override;

  // Rebuilds unless the list holds the very objects of the last full build, in order.
  void OnUpdateValue() override;
  // The full build: the generator's, or every view anew.
  void RebuildList();

 protected:
  void Awake() override;

  ItemView InstantiateElement(const ::Base::Any& element, std::int32_t index);
  void DestroyElement(const ItemView& view);
  void MoveElement(std::int32_t index, std::int32_t newIndex);

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  bool SnapshotMatches(const IListProperty& list) const;

  CreateElementEvent onCreateElement_;
  Platform::Ref<Platform::GameObject> elementTemplate_;
  bool doNotDestroyExistingItems_ = false;
  Platform::Ref<Platform::RectTransform> content_;
  std::vector<ItemView> elements_;
  Platform::Ref<IListBindingItemGenerator> itemGenerator_;
  std::optional<ElementSnapshot> builtCachedElements_;
};

}  // namespace UIBinding::Lists

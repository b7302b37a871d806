#include "framework/binding/lists/MapToExistingItemGenerator.h"

#include <string>

#include "base/Format.h"
#include "framework/binding/IBindit.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Lists {

Platform::Ref<ListBinding> MapToExistingItemGenerator::Binding() {
  // The list binding may build before this component woke.
  if (!listBinding_) listBinding_ = GetComponent<ListBinding>();
  return listBinding_;
}

std::optional<ElementSnapshot> MapToExistingItemGenerator::Rebuild() {
  Platform::Ref<ListBinding> binding = Binding();
  const IListProperty* list = binding ? binding->Property() : nullptr;
  if (list == nullptr) return std::nullopt;
  ElementSnapshot snapshot;
  snapshot.reserve(static_cast<std::size_t>(list->Count()));
  for (std::int32_t i = 0; i < list->Count(); ++i) snapshot.push_back(list->GetAt(i));
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(snapshot.size()); ++i) {
    binding->SetItem(snapshot[static_cast<std::size_t>(i)], i, i);
  }
  binding->TruncateItems(static_cast<std::int32_t>(snapshot.size()));
  return snapshot;
}

Platform::Ref<Platform::GameObject> MapToExistingItemGenerator::GetNotActiveObjectForItem(
    const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
    std::int32_t index) {
  (void)element;
  if (!children_) {
    children_.emplace();
    if (parent) {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        Platform::Ref<Base::IBindingContext> context =
            parent->GetChild(i)->GetComponent<Base::IBindingContext>();
        if (auto* script = dynamic_cast<Platform::MonoBehaviour*>(context.Get())) {
          children_->push_back(ItemView(script));
        }
      }
    }
  }
  if (index >= 0 && static_cast<std::size_t>(index) < children_->size()) {
    if (const ItemView& view = (*children_)[static_cast<std::size_t>(index)]) {
      return view->GameObject();
    }
    return nullptr;
  }
  Quarn::LogUtil::LogWarning(
      *this,
      ::Base::Format("Trying to get item out of bounds forgenerator. Index:{0} ChildCount is:{1}",
                     index, parent ? parent->ChildCount() : 0));
  return nullptr;
}

}  // namespace UIBinding::Lists

#pragma once
// A binding source that is nothing but one list, bindable as "Items" (created empty). View models
// of app screens derive from it and bind a list binding to "Items":
//
//   class BundleRows : public ListContainerSource<BundleRow> { ... };
//   auto rows = Bindit::Create<BundleRows>();
//
// A derived class registers its own property fields as usual (with its base registered as
// m.Class<ListContainerSource<BundleRow>>().Base<Bindit>()); "Items" is collected after them.

#include <memory>

#include "framework/binding/Bindit.h"
#include "framework/binding/lists/ListProperty.h"

namespace UIBinding::Lists {

template <class T>
class ListContainerSource : public Base::Bindit {
 public:
  const std::shared_ptr<ListProperty<T>> Items = std::make_shared<ListProperty<T>>();

  ListContainerSource() = default;

  // The registered fields of the derived class, then "Items".
  void CollectProperties() override {
    CollectPropertiesOf(Base::WeakObject(shared_from_this()));
    for (const Base::PropertyPtr& property : MemberProperties()) {
      if (property == Items) return;
    }
    if (Items->Name().empty()) Items->SetName("Items");
    MemberProperties().push_back(Items);
    Items->InitWithOwner(Base::WeakObject(shared_from_this()));
  }
};

}  // namespace UIBinding::Lists

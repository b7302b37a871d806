#pragma once
// Puts the toggle on the object of every item view of the ListBinding beside it (those it has when
// this component wakes and every later one) into the toggle group beside it. The first toggle it
// handles gets the input focus of the UI event system (its state is not changed); no later one
// does. _selectFirst is carried for authored views; nothing reads it.

#include "base/Event.h"
#include "framework/binding/lists/ListBinding.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace UIBinding::Lists {

class ListBindingToggleGroupAuto : public Platform::MonoBehaviour {
 public:
  ListBindingToggleGroupAuto() = default;

 protected:
  void Awake() override;
  void OnDestroy() override { itemCreated_.Dispose(); }

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  void Handle(ListBinding& binding, const ::Base::Any& element, const ItemView& view);

  Platform::Ref<ListBinding> listBinding_;
  Platform::Ref<Platform::ToggleGroup> toggleGroup_;
  bool selectFirst_ = false;
  bool firstHandled_ = false;
  ::Base::Subscription itemCreated_;
};

}  // namespace UIBinding::Lists

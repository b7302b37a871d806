#pragma once
// The binding-core side of list bindings: it binds only to list properties and, while bound,
// follows the list's six events through its virtual handlers (each does nothing here).

#include <cstdint>

#include "base/Any.h"
#include "base/Event.h"
#include "framework/binding/Binding.h"
#include "framework/binding/lists/IListBindingItemGenerator.h"
#include "framework/binding/lists/IListProperty.h"
#include "framework/binding/lists/ListTypes.h"

namespace UIBinding::Lists {

class ListBindingBase : public Base::Binding {
 public:
  // The bound list, or none.
  IListProperty* Property() const noexcept {
    return dynamic_cast<IListProperty*>(Binding::Property().get());
  }

  // The item view made for an added element (none here).
  virtual ItemView OnElementAdded(const ::Base::Any& element) {
    (void)element;
    return nullptr;
  }
  virtual void ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) {
    (void)index;
    (void)element;
  }
  virtual void ElementChangeHandler(std::int32_t index, const ::Base::Any& element) {
    (void)index;
    (void)element;
  }
  virtual void ElementMoveHandler(std::int32_t index, std::int32_t newIndex) {
    (void)index;
    (void)newIndex;
  }
  virtual void FullReorderHandler() {}
  virtual void FullResetHandler() {}

  void OnBind() override;
  void OnUnbind() override;
  bool CanBindToProperty(const Base::PropertyPtr& property, int index) const override;

 protected:
  ListBindingBase() = default;

 private:
  ::Base::Subscription added_;
  ::Base::Subscription removed_;
  ::Base::Subscription changed_;
  ::Base::Subscription moved_;
  ::Base::Subscription reordered_;
  ::Base::Subscription reset_;
};

}  // namespace UIBinding::Lists

/*
 * Turns the six events of an observable list into calls of the binding's virtual handlers, so
 * derived classes react by overriding those. OnBind stores a subscription for each event and
 * OnUnbind disposes them, so an override of either must also call the version here, or list
 * changes go unheard or keep arriving after unbinding.
 */
#include "framework/binding/lists/ListBindingBase.h"

#include <type_traits>

namespace UIBinding::Lists {

namespace {

// The list's events may outlive the binding: a handler of a destroyed binding does nothing.
template <class... A>
::Base::Delegate<void(A...)> Live(ListBindingBase* self,
                                  std::type_identity_t<void (*)(ListBindingBase&, A...)> call) {
  // The type_identity_t parameter takes no part in deduction: callers name the event's argument
  // types themselves, and their captureless lambdas convert to the plain function pointer.
  Platform::Ref<ListBindingBase> ref(self);
  return ::Base::Delegate<void(A...)>([ref, call](A... args) {
    if (ListBindingBase* live = ref.Get()) call(*live, args...);
  });
}

}  // namespace

void ListBindingBase::OnBind() {
  IListProperty* list = Property();
  // Without a list nothing is subscribed, and the handlers stay silent until a later bind finds
  // one.
  if (list == nullptr) return;
  added_ = list->OnElementAdded().Subscribe(Live<const ::Base::Any&>(
      this, [](ListBindingBase& b, const ::Base::Any& e) { (void)b.OnElementAdded(e); }));
  removed_ = list->OnElementRemoved().Subscribe(Live<std::int32_t, const ::Base::Any&>(
      this, [](ListBindingBase& b, std::int32_t i, const ::Base::Any& e) {
        b.ElementRemoveHandler(i, e);
      }));
  changed_ = list->OnElementChanged().Subscribe(Live<std::int32_t, const ::Base::Any&>(
      this, [](ListBindingBase& b, std::int32_t i, const ::Base::Any& e) {
        b.ElementChangeHandler(i, e);
      }));
  moved_ = list->OnElementMoved().Subscribe(Live<std::int32_t, std::int32_t>(
      this,
      [](ListBindingBase& b, std::int32_t i, std::int32_t to) { b.ElementMoveHandler(i, to); }));
  reordered_ = list->OnFullReorder().Subscribe(
      Live<>(this, [](ListBindingBase& b) { b.FullReorderHandler(); }));
  reset_ =
      list->OnFullReset().Subscribe(Live<>(this, [](ListBindingBase& b) { b.FullResetHandler(); }));
}

void ListBindingBase::OnUnbind() {
  added_.Dispose();
  removed_.Dispose();
  changed_.Dispose();
  moved_.Dispose();
  reordered_.Dispose();
  reset_.Dispose();
}

bool ListBindingBase::CanBindToProperty(const Base::PropertyPtr& property, int index) const {
  (void)index;
  // An empty property gives false, since casting a null pointer yields null.
  return dynamic_cast<const IListProperty*>(property.get()) != nullptr;
}

}  // namespace UIBinding::Lists

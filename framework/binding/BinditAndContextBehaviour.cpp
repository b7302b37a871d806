/*
 * Makes a scene component both a source and its own context: Target returns the component, and its
 * list is filled from its own fields by Bindit's static functions. Awake collects, and
 * GetProperties collects again while the list is empty.
 */
#include "framework/binding/BinditAndContextBehaviour.h"

#include "base/reflection/Member.h"
#include "base/reflection/Type.h"
#include "framework/binding/Bindit.h"

namespace UIBinding::Base {

BinditRef BinditAndContextBehaviour<void>::Target() const {
  // Target is const but the handle gives mutable access, hence the cast.
  return BinditRef(
      Platform::Ref<BinditAndContextBehaviour>(const_cast<BinditAndContextBehaviour*>(this)));
}

void BinditAndContextBehaviour<void>::SetTarget(BinditRef target) {
  (void)target;
  // The target stays this component; listeners are still notified, with a default change.
  targetChanged_.Raise(*this, TargetChange());
}

std::shared_ptr<const PropertyList> BinditAndContextBehaviour<void>::GetProperties() {
  if (memberProperties_->empty()) CollectProperties();
  return memberProperties_;
}

PropertyPtr BinditAndContextBehaviour<void>::GetProperty(const PropertyID& id) {
  // Searches the list as already collected, without Bindit's accessor fallback.
  return Bindit::FindProperty(*memberProperties_, id);
}

void BinditAndContextBehaviour<void>::CollectProperties() {
  Bindit::CheckRegistered(typeid(*this));
  Bindit::CollectAllMemberProperties(WeakObject(Platform::Ref<BinditAndContextBehaviour>(this)),
                                     *memberProperties_);
}

void BinditAndContextBehaviour<void>::Awake() {
  woken_ = true;
  CollectProperties();
}

namespace detail {

PropertyPtr FindProperty(const PropertyList& properties, const PropertyID& id) {
  return Bindit::FindProperty(properties, id);
}

void CopyAccessor(const ::Base::Reflection::ObjectRef& source, Property<>& property) {
  using ::Base::Reflection::MemberFilter;
  const ::Base::Reflection::PropertyInfo* accessor =
      source.Type()->GetProperty(property.Name(), MemberFilter::Instance | MemberFilter::Public);
  // Copies the value once; without a readable accessor the property keeps its value.
  if (accessor != nullptr && accessor->CanRead()) property.SetValue(accessor->GetValue(source));
}

}  // namespace detail

}  // namespace UIBinding::Base

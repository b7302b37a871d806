/*
 * Implements a binding whose property value serves as the source for nested bindings: target reads
 * and writes go straight to the bound property, and each update tells the subscribers the current
 * source.
 */
#include "framework/binding/components/BinditPropertyBinding.h"

#include <memory>

#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/BindingUtil.h"

namespace UIBinding::Components {

bool BinditPropertyBinding::CanBindToProperty(const Base::PropertyPtr& property, int index) const {
  (void)index;
  const ::Base::Reflection::Type* type = property ? property->ValueType() : nullptr;
  return type != nullptr && ::Base::Reflection::TypeOf<Base::IBindit>()->IsAssignableFrom(type);
}

Base::BinditRef BinditPropertyBinding::Target() const {
  const Base::PropertyPtr& property = Property();
  return property ? Base::BindingUtil::SourceOf(property->GetValue()) : Base::BinditRef();
}

void BinditPropertyBinding::SetTarget(Base::BinditRef target) {
  const Base::PropertyPtr& property = Property();
  if (!property) return;
  // An empty target clears the property; a non-empty one that is not an IBindit matches neither
  // branch and leaves the value unchanged.
  if (std::shared_ptr<Base::IBindit> shared = target.As<Base::IBindit>()) {
    property->SetValue(::Base::Any::From(shared));
  } else if (!target) {
    property->SetValue(::Base::Any());
  }
}

void BinditPropertyBinding::Reset() {
  Base::BindingUtil::SetContextToChildren(
      Base::ContextRef(Platform::Ref<BinditPropertyBinding>(this)), Transform());
}

void BinditPropertyBinding::OnUpdateValue() {
  // Without subscribers the property's value is not even read.
  if (targetChanged_.SubscriberCount() > 0)
    targetChanged_.Raise(*this, Base::TargetChange{nullptr, Target()});
}

}  // namespace UIBinding::Components

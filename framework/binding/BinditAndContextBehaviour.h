#pragma once
// A component that is its own binding source and the binding context of the bindings pointing
// at it (a window, a panel, a joystick, a list element): its target is itself and cannot be set.
// It collects its own property fields (declared with PropertyField, const so that clones make
// their own) when it wakes, again on Init, and whenever GetProperties finds the list empty;
// GetProperty neither collects nor wraps accessors.
//
// BinditAndContextBehaviour<T> adds a list of dynamic properties, offered after the member
// properties, whose values SetDynamicSource copies from the like-named public accessors of a T;
// derived classes fill the list.

#include <memory>

#include "base/reflection/ObjectRef.h"
#include "framework/binding/IBindit.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Base {

template <class T = void>
class BinditAndContextBehaviour;

template <>
class BinditAndContextBehaviour<void>
    : public Platform::MonoBehaviour, public IBindingContext, public IBindit {
 public:
  bool IsTargetSettable() const override { return false; }
  // The component itself.
  BinditRef Target() const override;
  // Ignores the value; raises TargetChanged with an empty change.
  void SetTarget(BinditRef target) override;
  TargetChangedEvent& TargetChanged() override { return targetChanged_; }

  std::shared_ptr<const PropertyList> GetProperties() override;
  PropertyPtr GetProperty(const PropertyID& id) override;
  virtual void CollectProperties();
  // Collects the properties.
  void Init() { CollectProperties(); }
  bool HasWoken() const noexcept { return woken_; }

 protected:
  BinditAndContextBehaviour() = default;

  void Awake() override;

 private:
  TargetChangedEvent targetChanged_;
  std::shared_ptr<PropertyList> memberProperties_ = std::make_shared<PropertyList>();
  bool woken_ = false;
};

namespace detail {
PropertyPtr FindProperty(const PropertyList& properties, const PropertyID& id);
// The property takes the value of the like-named public accessor of `source`, when there is one.
void CopyAccessor(const ::Base::Reflection::ObjectRef& source, Property<>& property);
}  // namespace detail

template <class T>
class BinditAndContextBehaviour : public BinditAndContextBehaviour<void> {
 public:
  // The dynamic properties, then the member properties; collects first when the dynamic list is
  // empty.
  std::shared_ptr<const PropertyList> GetProperties() override {
    if (dynamicProperties_.empty()) Init();
    auto all = std::make_shared<PropertyList>(dynamicProperties_);
    const std::shared_ptr<const PropertyList> members =
        BinditAndContextBehaviour<>::GetProperties();
    all->insert(all->end(), members->begin(), members->end());
    return all;
  }
  // A member property, else a dynamic one, else none.
  PropertyPtr GetProperty(const PropertyID& id) override {
    if (PropertyPtr found = BinditAndContextBehaviour<>::GetProperty(id)) return found;
    return detail::FindProperty(dynamicProperties_, id);
  }
  // Each dynamic property takes the value of the public accessor of its name on the target's
  // class, where there is one.
  void SetDynamicSource(const HandleTo<T>& target) {
    if (!target) return;
    const ::Base::Reflection::ObjectRef source = ::Base::Reflection::ObjectRef::Of(&*target);
    if (!source) return;
    for (const PropertyPtr& property : dynamicProperties_) detail::CopyAccessor(source, *property);
  }

 protected:
  BinditAndContextBehaviour() = default;

  PropertyList dynamicProperties_;
};

}  // namespace UIBinding::Base

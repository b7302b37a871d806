#pragma once
// A source that offers the property fields of another object (a view that exposes its own
// properties): it collects them when made, on Init, and again whenever GetProperties finds the list
// empty; the properties' owner is that object, which the handler does not keep alive. Lookups
// never wrap accessors.

#include <memory>

#include "framework/binding/IBindit.h"
#include "framework/binding/WeakObject.h"

namespace UIBinding::Base {

class BinditHandler : public IBindit {
 public:
  explicit BinditHandler(WeakObject target);

  // Collects again.
  void Init() { CollectProperties(); }
  std::shared_ptr<const PropertyList> GetProperties() override;
  PropertyPtr GetProperty(const PropertyID& id) final;
  virtual void CollectProperties();

 private:
  WeakObject target_;
  std::shared_ptr<PropertyList> memberProperties_ = std::make_shared<PropertyList>();
};

}  // namespace UIBinding::Base

#pragma once
// The contracts of the binding layer: a binding source (IBindit) offers observable properties and
// finds one by its PropertyID; a binding context (IBindingContext) names the source that the
// bindings pointing at it show, and, when that source can change at run time, reports each change.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/binding/InterfaceRef.h"
#include "framework/binding/Property.h"
#include "framework/binding/PropertyID.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Base {

class IBindit;
class IBindingContext;

// A source: a view model held by std::shared_ptr, or a component that is its own source.
using BinditRef = InterfaceRef<IBindit>;
using ContextRef = InterfaceRef<IBindingContext>;
using TargetChange = Quarn::ChangedEventArgument<BinditRef>;

class IBindit {
 public:
  virtual ~IBindit() = default;
  // The source's properties, for reading; none where a source has no list at all.
  virtual std::shared_ptr<const PropertyList> GetProperties() = 0;
  // The property that matches `id` (PropertyID equality), or none.
  virtual PropertyPtr GetProperty(const PropertyID& id) = 0;
};

class IBindingContext {
 public:
  using TargetChangedEvent = ::Base::Event<IBindingContext&, const TargetChange&>;

  virtual ~IBindingContext() = default;
  // The target can change at run time; bindings then follow TargetChanged.
  virtual bool IsTargetSettable() const = 0;
  virtual BinditRef Target() const = 0;
  virtual void SetTarget(BinditRef target) = 0;
  virtual TargetChangedEvent& TargetChanged() = 0;
};

// A source that hears of clicks in the list item view that shows it.
class IBindingTargetOnItemClicked {
 public:
  virtual ~IBindingTargetOnItemClicked() = default;
  virtual void OnClicked(Platform::Ref<Platform::GameObject> sceneObject, BinditRef item) = 0;
};

}  // namespace UIBinding::Base

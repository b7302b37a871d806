#pragma once
// Class attributes of binding components for the view-authoring tools: what a component may drive
// on its scene object (target attributes) and which properties it may be bound to (property
// attributes). The running app never reads them. Attach them in the types file:
//   m.Class<ListBinding>(...).Attr<AllowedBindingTypeTargetAttribute>(
//       std::vector<const Type*>{TypeOf<LayoutGroup>(), TypeOf<ScrollRect>()});

#include <optional>
#include <vector>

#include "base/reflection/Attribute.h"
#include "base/reflection/Type.h"
#include "framework/binding/IBindit.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Base {

class AllowedBindingTargetAttribute : public ::Base::Reflection::Attribute {
 public:
  using Targets = std::vector<Platform::Ref<Platform::Object>>;
  // The objects on the scene object that a component of the marked class may drive; none when
  // there is none.
  virtual std::optional<Targets> GetTargets(
      const Platform::Ref<Platform::GameObject>& sceneObject) const = 0;
};

// The scene object's components of the listed types, in list order.
class AllowedBindingTypeTargetAttribute final : public AllowedBindingTargetAttribute {
 public:
  explicit AllowedBindingTypeTargetAttribute(std::vector<const ::Base::Reflection::Type*> types)
      : Types(std::move(types)) {}
  std::optional<Targets> GetTargets(
      const Platform::Ref<Platform::GameObject>& sceneObject) const override;

  const std::vector<const ::Base::Reflection::Type*> Types;
};

// The scene object itself.
class AllowedBindingSceneObjectTargetAttribute final : public AllowedBindingTargetAttribute {
 public:
  std::optional<Targets> GetTargets(
      const Platform::Ref<Platform::GameObject>& sceneObject) const override {
    return Targets{sceneObject};
  }
};

class AllowedBindingPropertyAttribute : public ::Base::Reflection::Attribute {
 public:
  virtual bool IsPropertyValidForBinding(const PropertyPtr& property) const {
    (void)property;
    return true;
  }
};

// A plain Property<T> (not a derived class) whose T is assignable to one of the listed types.
class AllowedBindingPropertyTypesAttribute final : public AllowedBindingPropertyAttribute {
 public:
  explicit AllowedBindingPropertyTypesAttribute(std::vector<const ::Base::Reflection::Type*> types)
      : Types(std::move(types)) {}
  bool IsPropertyValidForBinding(const PropertyPtr& property) const override;

  const std::vector<const ::Base::Reflection::Type*> Types;
};

class BindingPropertyTypesAllAttribute final : public AllowedBindingPropertyAttribute {
 public:
  bool IsPropertyValidForBinding(const PropertyPtr& property) const override {
    (void)property;
    return true;
  }
};

// A list property.
class BindingPropertyListTypeAttribute final : public AllowedBindingPropertyAttribute {
 public:
  bool IsPropertyValidForBinding(const PropertyPtr& property) const override;
};

}  // namespace UIBinding::Base

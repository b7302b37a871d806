#pragma once
// Configuration assets that carry sub-assets: ScriptableObjectWithChildren (assets with child
// asset lists), ParentAsset with its ChildAsset children (DefaultChildName names a new child in
// the project's tooling), and BundleReference, authored data without behaviour of its own. Main
// thread only.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/engine/EngineTypes.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::Engine {

class ScriptableObjectWithChildren : public Platform::ScriptableObject {
 public:
  ScriptableObjectWithChildren() = default;
};

}  // namespace Quarn::Engine

namespace Velmoor::Lib::ScriptableObjects {

class ChildAsset : public Platform::ScriptableObject {
 public:
  ChildAsset() = default;
};

template <class T = void>
class ParentAsset;

template <>
class ParentAsset<void> : public Platform::ScriptableObject {
 public:
  std::vector<Platform::Ref<ChildAsset>> Children;

  // A read-only view over Children.
  std::span<const Platform::Ref<ChildAsset>> Items() const noexcept { return Children; }
  virtual std::string DefaultChildName() const = 0;

 protected:
  ParentAsset() = default;
};

template <class T>
class ParentAsset : public ParentAsset<> {
 public:
  // A new list of Children as T (a child that is no T is a Base::InvalidCastException).
  std::vector<Platform::Ref<T>> Items() const {
    std::vector<Platform::Ref<T>> items;
    items.reserve(Children.size());
    for (const auto& child : Children) {
      Platform::Ref<T> typed = child.template As<T>();
      if (child && !typed) throw Base::InvalidCastException("A child asset is not of the kind.");
      items.push_back(typed);
    }
    return items;
  }
};

}  // namespace Velmoor::Lib::ScriptableObjects

namespace Velmoor::Core::Lib::Util {

class BundleReference final : public Platform::ScriptableObject {
 public:
  BundleReference() = default;
  std::string Filename;
  std::string Menuname;
  std::vector<Platform::Ref<Platform::Object>> LinkedObjects;
};

}  // namespace Velmoor::Core::Lib::Util

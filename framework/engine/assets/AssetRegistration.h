#pragma once
// Declares the constructed asset-reference and child-asset types that a module's fields use, so
// that documents can fill them (call from the module's <Module>Types.cpp, before the fields that
// hold them; a kind several modules use is declared by the first):
//   RegisterAssetReference<Platform::TextAsset>(m);

#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ChildAssetProperty.h"

namespace Quarn::Engine {

template <class T>
void RegisterAssetReference(Base::Reflection::ModuleBuilder& m) {
  static bool declared = false;  // modules sharing a kind declare it once
  if (declared) return;
  declared = true;
  m.Class<AssetReference<T>>().template Base<AssetReference<>>().DefaultConstructor();
}

template <class T>
void RegisterChildAssetProperty(Base::Reflection::ModuleBuilder& m) {
  static bool declared = false;
  if (declared) return;
  declared = true;
  m.Class<ChildAssetProperty<T>>().template Base<ChildAssetProperty<>>().DefaultConstructor();
}

}  // namespace Quarn::Engine

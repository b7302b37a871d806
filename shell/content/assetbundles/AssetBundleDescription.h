#pragma once
// A configuration asset that stands for one bundle of the framework asset manager (its name is
// the asset's own name), and a reference to one whose bundle name is the referenced path's file
// name without folder and extension.

#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::Rarerar::AssetBundles {

// Its Name() (the asset's own) is the bundle's name.
class AssetBundleDescription final : public Platform::ScriptableObject {};

class AssetBundleDescriptionReference final
    : public Quarn::Engine::AssetReference<AssetBundleDescription> {
 public:
  using AssetReference::AssetReference;
  std::string BundleName() const;
};

}  // namespace Velmoor::Rarerar::AssetBundles

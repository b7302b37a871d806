/*
 * Describes the bundle types to the reflection module under their full names, so that they can be
 * found, built and filled by name. The manifest records come first, then the description asset
 * with its reference, the service types, and the visualiser with its stage enum. The name strings
 * are the contract with the data, so renaming a C++ member leaves documents readable as long as
 * its string stays.
 */
#include "shell/content/assetbundles/AssetBundlesTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/content/assetbundles/AssetBundleDescription.h"
#include "shell/content/assetbundles/AssetBundleJsonManifest.h"
#include "shell/content/assetbundles/AssetsManager.h"
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"
#include "shell/content/assetbundles/IUpdateBundlesUrlProvider.h"

namespace Velmoor::Rarerar::AssetBundles {

void RegisterAssetBundlesTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<AssetBundleJsonDescription>("Velmoor.Rarerar.AssetBundles.AssetBundleJsonDescription")
      .DefaultConstructor()
      .Field("Name", &AssetBundleJsonDescription::Name)
      .Field("Hash128", &AssetBundleJsonDescription::Hash128);
  // The digest's key is "MD5" although the member is MD5Hash; the key has to match the manifest's
  // JSON.
  m.Struct<AssetBundleJsonManifestItem>("Velmoor.Rarerar.AssetBundles.AssetBundleJsonManifestItem")
      .DefaultConstructor()
      .Field("Description", &AssetBundleJsonManifestItem::Description)
      .Field("Dependencies", &AssetBundleJsonManifestItem::Dependencies)
      .Field("MD5", &AssetBundleJsonManifestItem::MD5Hash);
  m.Struct<AssetBundleJsonManifest>("Velmoor.Rarerar.AssetBundles.AssetBundleJsonManifest")
      .DefaultConstructor()
      .Field("Items", &AssetBundleJsonManifest::Items);
  m.Class<AssetBundleDescription>("Velmoor.Rarerar.AssetBundles.AssetBundleDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
  // Registers the AssetReference instantiation that the reference class below names as its base.
  Quarn::Engine::RegisterAssetReference<AssetBundleDescription>(m);
  m.Class<AssetBundleDescriptionReference>(
       "Velmoor.Rarerar.AssetBundles.AssetBundleDescriptionReference")
      .Base<Quarn::Engine::AssetReference<AssetBundleDescription>>()
      .DefaultConstructor();
  m.Interface<IUpdateBundlesUrlProvider>("Velmoor.Rarerar.AssetBundles.IUpdateBundlesUrlProvider")
      .Interface<Quarn::Service::IService>();
  // No default constructor is registered, because the manager needs a cache directory name to be
  // built.
  m.Class<AssetsManager>("Velmoor.Rarerar.AssetBundles.AssetsManager")
      .Base<Quarn::Service::ServiceBase>();
  // The value names equal the texts ToString gives for the same stages.
  m.Enum<ReadyStage>("Velmoor.Rarerar.AssetBundles.ReadyStage")
      .Value(ReadyStage::Undefined, "Undefined")
      .Value(ReadyStage::NotStarted, "NotStarted")
      .Value(ReadyStage::Loading, "Loading")
      .Value(ReadyStage::ReadyToPlay, "ReadyToPlay");
  // Only the two object references are set from documents; the stage and focus state is private
  // and starts from the member initialisers.
  m.Class<BundleReadyStageVisualizer>("Velmoor.Rarerar.AssetBundles.BundleReadyStageVisualizer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_graphic", &BundleReadyStageVisualizer::_graphic)
      .Field("_progressImage", &BundleReadyStageVisualizer::_progressImage);
}

}  // namespace Velmoor::Rarerar::AssetBundles

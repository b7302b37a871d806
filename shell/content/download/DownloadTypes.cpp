/*
 * Registers the asset downloader component and its entry type with the reflection module, giving
 * each a name, a default constructor and its named fields.
 */
#include "shell/content/download/DownloadTypes.h"

#include "base/reflection/Builder.h"
#include "shell/content/download/AssetDownloaderComponent.h"

namespace Velmoor::Rarerar::Download {

void RegisterDownloadTypes(Base::Reflection::ModuleBuilder& m) {
  using Entry = AssetDownloaderComponent::AssetEntry;
  // The "+" is the .NET way of writing a nested type: the entry is declared inside the component.
  m.Struct<Entry>("Velmoor.Rarerar.Download.AssetDownloaderComponent+AssetEntry")
      .DefaultConstructor()
      .Field("_assetPath", &Entry::_assetPath)
      .Field("_url", &Entry::_url);
  m.Class<AssetDownloaderComponent>("Velmoor.Rarerar.Download.AssetDownloaderComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AssetEntries", &AssetDownloaderComponent::AssetEntries);
}

}  // namespace Velmoor::Rarerar::Download

#include "shell/content/BundledGameContent.h"

#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

std::vector<std::shared_ptr<IContentWithBundles::Entry>>
BundledGameContent::GetBundleEntriesToEnterWagon() {
  const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (!manager || _bundleBaseName.empty()) return {};
  return manager->FindBundleEntries(*this);
}

}  // namespace Velmoor::App

/*
 * Only the last extension is dropped: the path "ui/menu.v2.asset" gives the bundle name "menu.v2".
 */
#include "shell/content/assetbundles/AssetBundleDescription.h"

#include <filesystem>

namespace Velmoor::Rarerar::AssetBundles {

std::string AssetBundleDescriptionReference::BundleName() const {
  return std::filesystem::path(Path()).stem().string();
}

}  // namespace Velmoor::Rarerar::AssetBundles

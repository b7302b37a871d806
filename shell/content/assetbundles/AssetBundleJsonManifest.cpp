/*
 * Reads the manifest from JSON, turning any standard exception into a log line and an empty
 * result, and looks items up by exact name. Find's pointer is into Items, so it holds only while
 * that vector is unchanged.
 */
#include "shell/content/assetbundles/AssetBundleJsonManifest.h"

#include <exception>

#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::AssetBundles {

const AssetBundleJsonManifestItem* AssetBundleJsonManifest::Find(std::string_view name) const {
  for (const AssetBundleJsonManifestItem& item : Items)
    if (item.Description.Name == name) return &item;
  return nullptr;
}

std::optional<AssetBundleJsonManifest> AssetBundleJsonManifest::Parse(std::string_view json) {
  try {
    return Base::Json::Deserialize<AssetBundleJsonManifest>(std::string(json));
  } catch (const std::exception& e) {
    Quarn::LogUtil::LogError(std::string("The bundle manifest cannot be read: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace Velmoor::Rarerar::AssetBundles

#pragma once
// The bundle manifest: every bundle of one content version with its hash and the bundles it
// needs beside it, as the bundle server and the build write it:
//
//   {"Items": [{"Description": {"Name": "main", "Hash": "<32 hex digits>"},
//               "Dependencies": [{"Name": ..., "Hash": ...}]}]}
//
// Parse reads and checks a manifest that came from outside: text that is not one (not JSON, no
// "Items" list, an item or description that is not an object, a name that is not text) is a
// Base::FormatException and nothing of it is used; an item whose name, or a dependency whose
// name, is no safe bundle name (AssetBundle::IsValidBundleName) is left out with a log line. A
// hash that is not a string reads as all zero. Unknown members are ignored.

#include <string>
#include <string_view>
#include <vector>

#include "shell/content/bundles/BundleInstanceId.h"

namespace Brisola::Funvale::AssetBundles {

struct AssetBundleJsonDescription {
  std::string Name;
  Platform::Hash128 Hash;

  BundleInstanceId InstanceId() const { return {Name, Hash}; }
};

struct AssetBundleJsonManifestItem {
  AssetBundleJsonDescription Description;
  std::vector<AssetBundleJsonDescription> Dependencies;

  BundleInstanceId InstanceId() const { return Description.InstanceId(); }
};

class AssetBundleJsonManifest {
 public:
  std::vector<AssetBundleJsonManifestItem> Items;

  static AssetBundleJsonManifest Parse(std::string_view text);
  std::string ToJson() const;

  // The first item of that name, or none.
  const AssetBundleJsonManifestItem* GetEntry(std::string_view bundleName) const;
  // The first item of the description's name (the hash is not compared), or none.
  const AssetBundleJsonManifestItem* TryGetAssetBundleEntryById(
      const AssetBundleJsonDescription& description) const {
    return GetEntry(description.Name);
  }
};

}  // namespace Brisola::Funvale::AssetBundles

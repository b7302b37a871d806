#pragma once
// The framework's bundle manifest (JSON): every bundle's name, hash text, dependencies and the MD5
// digest of its file (Base64). Unlike the app's manifest it keeps the hash as text, compared as
// text. Parse gives none (logged) for text that is not such a manifest.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoor::Rarerar::AssetBundles {

struct AssetBundleJsonDescription {
  std::string Name;     // "Name"
  std::string Hash128;  // "Hash128"

  bool operator==(const AssetBundleJsonDescription&) const = default;
};

struct AssetBundleJsonManifestItem {
  AssetBundleJsonDescription Description;                // "Description"
  std::vector<AssetBundleJsonDescription> Dependencies;  // "Dependencies"
  std::string MD5Hash;                                   // "MD5", Base64
};

struct AssetBundleJsonManifest {
  std::vector<AssetBundleJsonManifestItem> Items;  // "Items"

  // The first item of that bundle name; none without one.
  const AssetBundleJsonManifestItem* Find(std::string_view name) const;
  static std::optional<AssetBundleJsonManifest> Parse(std::string_view json);
};

}  // namespace Velmoor::Rarerar::AssetBundles

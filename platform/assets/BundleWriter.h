#pragma once
// Writes content bundles (the archives AssetBundle reads) from a folder of authored files, and
// the bundle manifest. Output is deterministic: entries in path order, fixed timestamps and
// attributes, so the same files always give the same bytes and the same hash.
//
// A folder content/Bundles/menu/Menu/Confirm.prefab.json becomes the entry
// "Assets/AssetBundle/Menu/Confirm.prefab.json" of the bundle "menu", beside "AssetBundle.json"
// ({"name": "menu"}). Hidden files (".name") are left out. The folder's hidden ".bundle.json"
// says how the bundle is delivered:
//
//   {"dependencies": ["main"], "embedded": true, "root": "Assets/"}   // optional: none, false,
//                                                                    // "Assets/AssetBundle/"
//
// "dependencies" names the bundles it needs loaded beside it; "embedded" ships it inside the app;
// "root" is the folder its files go under, for assets whose authored paths lie outside the usual
// one (a relative folder below "Assets/", ending in "/").
// Bundle names are letters, digits, ".", "_" and "-", without "..", as the app accepts them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class BundleWriter {
 public:
  // The folder under which the authors' bundle assets live.
  static constexpr std::string_view kAssetRoot = "Assets/AssetBundle/";

  struct Packed {
    std::string name;
    std::string hash;  // 32 lower-case hex digits: the MD5 of `bytes`
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> dependencies;  // bundle names, from ".bundle.json"
    bool embedded = false;
    std::string root{kAssetRoot};  // from ".bundle.json"
    // "<name>_<hash>.bundle"
    std::string FileName() const { return name + "_" + hash + ".bundle"; }
  };

  // Base::IOException when the folder cannot be read or the archive cannot be made;
  // Base::FormatException for a ".bundle.json" that is not as above; ArgumentException for a
  // bundle name the app would refuse (AssetBundle::IsValidBundleName).
  static Packed Pack(std::string_view bundleName, const std::filesystem::path& folder);

  // The manifest ({"Items": [{"Description": {"Name", "Hash"}, "Dependencies": [{"Name",
  // "Hash"}]}]}) of the bundles in the given order; ArgumentException for a dependency that is
  // not among them.
  static std::string Manifest(const std::vector<Packed>& bundles);

  // A manifest version segment "v1.<yyyyMMdd-HHmm>" that follows the manifest's text: its time
  // comes from the text's MD5 (within ten years from 2020), moved on by `minutesLater`.
  static std::string ManifestVersion(std::string_view manifest, int minutesLater = 0);
};

}  // namespace Platform

#pragma once
// Writes content bundles (the archives AssetBundle reads) from a folder of authored files, and
// the bundle manifest. Output is deterministic: entries in path order, fixed timestamps and
// attributes, so the same files always give the same bytes and the same hash.
//
// A folder content/Bundles/menu/Menu/Confirm.prefab.json becomes the entry
// "Assets/AssetBundle/Menu/Confirm.prefab.json" of the bundle "menu", beside "AssetBundle.json"
// ({"name": "menu"}). Hidden files (".name") are left out.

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
    // "<name>_<hash>.bundle"
    std::string FileName() const { return name + "_" + hash + ".bundle"; }
  };

  // Base::IOException when the folder cannot be read or the archive cannot be made;
  // ArgumentException for a bundle name that is empty or holds '/' or '\\'.
  static Packed Pack(std::string_view bundleName, const std::filesystem::path& folder);

  // The manifest ({"Items": [{"Description": {"Name", "Hash"}, "Dependencies": []}]}) of the
  // bundles in the given order.
  static std::string Manifest(const std::vector<Packed>& bundles);
};

}  // namespace Platform

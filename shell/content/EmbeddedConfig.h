#pragma once
// What the build embedded ("EmbededBundles/EmbeddedConfig.json" in the resources, written by the
// bundle packer): the version of the bundle manifest the app was built with and the bundles it
// ships. Without the file (or with one that is not this record, logged) both are empty.

#include <string>
#include <vector>

namespace Velmoor::App {

struct EmbeddedConfig {
  static constexpr const char* ResourcePath = "EmbededBundles/EmbeddedConfig";

  std::string ManifestVersion;
  std::vector<std::string> BundlesList;

  // Read from the resources now.
  static EmbeddedConfig Load();
  // Read from the record's JSON text; Base::FormatException for text that is not the record.
  static EmbeddedConfig Parse(std::string_view text);
};

}  // namespace Velmoor::App

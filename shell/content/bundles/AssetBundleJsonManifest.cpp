/*
 * Turns manifest text into a list of items and writes such a list back as compact JSON. Parse
 * walks the document, builds a path string such as $.Items[2].Description for its errors, and
 * reads descriptions and dependencies alike through ReadDescription. A wrong shape throws and ends
 * the whole parse, while a name turned down by CheckBundleName drops just its own item or
 * dependency.
 */
#include "shell/content/bundles/AssetBundleJsonManifest.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "shell/content/bundles/detail/BundleJson.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using nlohmann::json;

AssetBundleJsonDescription ReadDescription(const json& j, const std::string& where) {
  if (!j.is_object()) throw Base::FormatException("Expected an object at " + where + ".");
  auto name = j.find("Name");
  if (name == j.end() || !name->is_string())
    throw Base::FormatException("Expected a string at " + where + ".Name.");
  AssetBundleJsonDescription description;
  description.Name = name->get<std::string>();
  if (auto hash = j.find("Hash"); hash != j.end()) description.Hash = detail::ReadHash(*hash);
  return description;
}

}  // namespace

AssetBundleJsonManifest AssetBundleJsonManifest::Parse(std::string_view text) {
  const json root = Base::Json::Parse(text);
  if (!root.is_object()) throw Base::FormatException("A bundle manifest is a JSON object.");
  auto items = root.find("Items");
  if (items == root.end() || !items->is_array())
    throw Base::FormatException("Expected an array at $.Items.");
  AssetBundleJsonManifest manifest;
  manifest.Items.reserve(items->size());
  std::size_t index = 0;
  for (const json& item : *items) {
    // The index counts dropped items too, so the path matches the position in the source text: the
    // third element is $.Items[2].
    const std::string where = "$.Items[" + std::to_string(index++) + "]";
    if (!item.is_object()) throw Base::FormatException("Expected an object at " + where + ".");
    auto description = item.find("Description");
    if (description == item.end())
      throw Base::FormatException("Expected an object at " + where + ".Description.");
    AssetBundleJsonManifestItem read;
    read.Description = ReadDescription(*description, where + ".Description");
    // Missing or null means no dependencies; another kind of value throws.
    if (auto dependencies = item.find("Dependencies");
        dependencies != item.end() && !dependencies->is_null()) {
      if (!dependencies->is_array())
        throw Base::FormatException("Expected an array at " + where + ".Dependencies.");
      std::size_t d = 0;
      for (const json& dependency : *dependencies) {
        AssetBundleJsonDescription one =
            ReadDescription(dependency, where + ".Dependencies[" + std::to_string(d++) + "]");
        if (detail::CheckBundleName(one.Name, "Bundle manifest"))
          read.Dependencies.push_back(std::move(one));
      }
    }
    // The name is tested after the dependencies are read, so a malformed dependency throws even
    // under an item that would have been dropped.
    if (detail::CheckBundleName(read.Description.Name, "Bundle manifest"))
      manifest.Items.push_back(std::move(read));
  }
  return manifest;
}

std::string AssetBundleJsonManifest::ToJson() const {
  // ordered_json keeps the order of insertion; plain json sorts its keys and would put Hash before
  // Name.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  auto description = [](const AssetBundleJsonDescription& d) {
    return nlohmann::ordered_json{{"Name", d.Name}, {"Hash", d.Hash.ToString()}};
  };
  for (const AssetBundleJsonManifestItem& item : Items) {
    nlohmann::ordered_json dependencies = nlohmann::ordered_json::array();
    for (const AssetBundleJsonDescription& d : item.Dependencies)
      dependencies.push_back(description(d));
    items.push_back({{"Description", description(item.Description)},
                     {"Dependencies", std::move(dependencies)}});
  }
  return nlohmann::ordered_json{{"Items", std::move(items)}}.dump();
}

// The pointer goes into Items, so it is stale once Items grows, is reassigned or is destroyed.
const AssetBundleJsonManifestItem* AssetBundleJsonManifest::GetEntry(
    std::string_view bundleName) const {
  for (const AssetBundleJsonManifestItem& item : Items)
    if (item.Description.Name == bundleName) return &item;
  return nullptr;
}

}  // namespace Brisola::Funvale::AssetBundles

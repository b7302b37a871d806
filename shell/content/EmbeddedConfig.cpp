/*
 * Reads the record of embedded bundles from the resources: Load fetches the text and turns
 * failures into an empty record, while Parse does the strict reading and throws.
 */
#include "shell/content/EmbeddedConfig.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App {

EmbeddedConfig EmbeddedConfig::Parse(std::string_view text) {
  const nlohmann::json j = Base::Json::Parse(text);
  if (!j.is_object()) throw Base::FormatException("The embedded configuration is not an object.");
  EmbeddedConfig config;
  // A missing or null field keeps its empty default; only a value of the wrong type is an error.
  if (auto it = j.find("ManifestVersion"); it != j.end() && !it->is_null()) {
    if (!it->is_string())
      throw Base::FormatException("Expected a string at $.ManifestVersion.");
    config.ManifestVersion = it->get<std::string>();
  }
  if (auto it = j.find("BundlesList"); it != j.end() && !it->is_null()) {
    if (!it->is_array()) throw Base::FormatException("Expected an array at $.BundlesList.");
    for (const nlohmann::json& name : *it) {
      if (!name.is_string())
        throw Base::FormatException("Expected strings in $.BundlesList.");
      config.BundlesList.push_back(name.get<std::string>());
    }
  }
  return config;
}

EmbeddedConfig EmbeddedConfig::Load() {
  Platform::Ref<Platform::TextAsset> text =
      Platform::Resources::Load<Platform::TextAsset>(ResourcePath);
  if (!text) return {};
  try {
    return Parse(text->Text());
  } catch (const Base::Exception& e) {
    Platform::Debug::LogError(std::string("EmbeddedConfig: ") + ResourcePath + ".json: " +
                              e.Message());
    // The result is all or nothing: a valid ManifestVersion beside a BundlesList of [1] still
    // gives an empty record, because Parse throws before it returns.
    return {};
  }
}

}  // namespace Velmoor::App

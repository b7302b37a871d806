#pragma once
// The build's bundle settings (the configuration asset "BuildConfig" in the resources): the
// bundles that travel inside the app, which the download queue fetches first when they are
// missing, and the languages that may be written into bundle names through "{il}".

#include <string>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"

namespace Velmoor::App {

class BuildConfig final : public Quarn::Engine::ScriptableObjectSingleton<BuildConfig> {
 public:
  static constexpr const char* FileName = "BuildConfig";

  // The document's fields.
  std::vector<std::string> ImportantLanguages;
  std::vector<std::string> EmbeddedBundles;
};

}  // namespace Velmoor::App

#pragma once
// The names of the app's alternative icons, read once from the built-in text resource
// "AlternativeIcons.json" (a JSON array of texts) and kept for the run. A missing or malformed
// resource is logged and gives no names (and is read again on the next access).

#include <string>
#include <vector>

namespace Quarn::Engine::Editor {

struct iOSAlternativeIconsConfig {
  static const std::vector<std::string>& Icons();
};

}  // namespace Quarn::Engine::Editor

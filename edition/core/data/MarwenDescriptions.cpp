/*
 * Turns the bundle references held by the descriptions into plain bundle names, with an empty name
 * for a section without a bundle.
 */
#include "edition/core/data/MarwenDescriptions.h"

#include <algorithm>

namespace Velmoor::Marwen::Core {

std::vector<std::string> BundleNamesOf(const std::vector<BundleReference>& bundles) {
  std::vector<std::string> names;
  names.reserve(bundles.size());
  // Duplicates are kept here, unlike in GetBundleNames.
  for (const BundleReference& bundle : bundles) names.push_back(bundle.BundleName());
  return names;
}

std::string MarwenSectionDescription::BundleName() const {
  return Bundle.IsNull() ? std::string() : Bundle.BundleName();
}

std::vector<std::string> MarwenLevelDescription::GetBundleNames() const {
  std::vector<std::string> names;
  for (const Platform::Ref<MarwenActivityDescription>& activity : Activities) {
    if (!activity) continue;
    for (const BundleReference& bundle : activity->Bundles) {
      std::string name = bundle.BundleName();
      // A linear search keeps first-seen order: activities with bundles {a, b} and {b, c} give a,
      // b, c.
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace Velmoor::Marwen::Core

#pragma once
// A set of voice packs: language key ("English", or the current language's name as the localiser
// lists it) to its pack, in insertion order (the current language first). The edition's own set
// and each loaded section's set are added to the conversation player by identity, so they travel
// as shared pointers.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmoor::Marwen::Core {

class IResourcePack;

using LocalizationPacks = std::vector<std::pair<std::string, std::shared_ptr<IResourcePack>>>;
using LocalizationPacksPtr = std::shared_ptr<LocalizationPacks>;

// The key of the fallback voices.
inline constexpr const char* EnglishLanguageKey = "English";

}  // namespace Velmoor::Marwen::Core

#pragma once
// The resources as the app finds them: the content's own and, beside them, what the build packed
// (the shipped bundles and their embedded manifest), which the asset manager starts from.

#include <filesystem>

#include "platform/assets/Resources.h"

namespace ShellBench {

inline void UseShippedResources() {
  Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Resources");
}

}  // namespace ShellBench

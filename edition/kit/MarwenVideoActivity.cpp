/*
 * Chooses a video by language; the returned pointer refers into Videos, so changing that vector
 * can invalidate it.
 */
#include "edition/kit/MarwenVideoActivity.h"

namespace Velmoor::Marwen::Core {

const MarwenVideoActivityLocalizedItem* MarwenVideoActivity::GetForLanguage(
    const std::string& language) const {
  for (const MarwenVideoActivityLocalizedItem& item : Videos)
    if (item.Language == language) return &item;
  // A separate pass, so an exact match late in the list beats an earlier English entry.
  for (const MarwenVideoActivityLocalizedItem& item : Videos)
    if (item.Language == "English") return &item;
  return nullptr;
}

}  // namespace Velmoor::Marwen::Core

/*
 * Forwards the window-opened event to the static tracker and keeps no state of its own.
 */
#include "shell/analytics/news/StandardNewsAnalytics.h"

#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::Rarerar::News {

void StandardNewsAnalytics::TrackNewsWindowOpened() {
  Brisola::Analytics::StandardAnalyticTracker::TrackNewsWindowOpened();
}

}  // namespace Velmoor::Rarerar::News

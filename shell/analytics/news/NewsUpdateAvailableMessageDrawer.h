#pragma once
// The news window's update status line: a new version is available, one is coming in so many
// days (announced up to a limit) or hours, or this is the latest version.
//
//   available                     "News_NewVersionAvailable"
//   1..100 days, under the limit  "NewsUpdateComingRight1Day" / "...3Days" (2-4) / "...5Days"
//   days at or over the limit     "News_YouHaveLastVersion"
//   under a day (or passed)       by hours % 20: "NewsUpdateComingRight1Hour" / "...3Hours" (2-4)
//                                 / "...5Hours"; the parameter is the whole hours (1..100)

#include <optional>
#include <string>

#include "base/TimeSpan.h"

namespace Quarn::Engine::Localization {
class ILocalizedText;
}

namespace Velmoor::Rarerar::News {

struct NewsUpdateAvailableMessageDrawer {
  struct Message {
    std::string key;
    std::optional<int> parameter;
    bool operator==(const Message&) const = default;
  };

  static Message Compose(Base::TimeSpan timeToNextUpdate, bool updateAvailable,
                         int maxDayTillUpdateShown);
  // Writes the line into the label and renders it at once.
  static void UpdateAvailableMessage(Quarn::Engine::Localization::ILocalizedText& text,
                                     Base::TimeSpan timeToNextUpdate, bool updateAvailable,
                                     int maxDayTillUpdateShown);
};

}  // namespace Velmoor::Rarerar::News

/*
 * Picks a localization key and an optional number for the time left until the next update, then
 * puts them on a label. Compose does the choosing and touches no UI, so its result can be compared
 * by value, while UpdateAvailableMessage applies that result to the text. Nothing is kept between
 * calls.
 */
#include "shell/analytics/news/NewsUpdateAvailableMessageDrawer.h"

#include <algorithm>
#include <cmath>

#include "framework/storage/localization/ILocalizedText.h"

namespace Velmoor::Rarerar::News {

namespace {

std::string KeyByDays(int days) {
  if (days == 1) return "NewsUpdateComingRight1Day";
  if (days >= 2 && days <= 4) return "NewsUpdateComingRight3Days";
  return "NewsUpdateComingRight5Days";
}

std::string KeyByHours(int hours) {
  // The remainder lets 21 share the form of 1, and 22 and 23 the form of 2 to 4, while 11 to 14
  // stay with the last form.
  const int h = hours % 20;
  if (h == 1) return "NewsUpdateComingRight1Hour";
  if (h >= 2 && h <= 4) return "NewsUpdateComingRight3Hours";
  return "NewsUpdateComingRight5Hours";
}

// Whole units, the fraction dropped, kept inside a range an int holds.
int Whole(double value) { return static_cast<int>(std::clamp(std::trunc(value), -1e6, 1e6)); }

}  // namespace

NewsUpdateAvailableMessageDrawer::Message NewsUpdateAvailableMessageDrawer::Compose(
    Base::TimeSpan timeToNextUpdate, bool updateAvailable, int maxDayTillUpdateShown) {
  if (updateAvailable) return {"News_NewVersionAvailable", std::nullopt};
  int days = Whole(timeToNextUpdate.TotalDays());
  if (days > 0) {
    // The cap comes before the limit test: 250 days with a limit of 101 shows 100, but with a
    // limit of 100 gives the latest-version line.
    days = std::min(days, 100);
    if (days < maxDayTillUpdateShown) return {KeyByDays(days), days};
    return {"News_YouHaveLastVersion", std::nullopt};
  }
  int hours = std::min(Whole(timeToNextUpdate.TotalHours()), 100);
  // Half an hour truncates to 0 and a time already passed is negative; both are shown as 1 hour.
  if (hours < 2) hours = 1;
  return {KeyByHours(hours), hours};
}

void NewsUpdateAvailableMessageDrawer::UpdateAvailableMessage(
    Quarn::Engine::Localization::ILocalizedText& text, Base::TimeSpan timeToNextUpdate,
    bool updateAvailable, int maxDayTillUpdateShown) {
  const Message message = Compose(timeToNextUpdate, updateAvailable, maxDayTillUpdateShown);
  text.SetKey(message.key);
  std::vector<std::string> parameters;
  if (message.parameter) parameters.push_back(std::to_string(*message.parameter));
  text.SetParameters(std::move(parameters), true);
}

}  // namespace Velmoor::Rarerar::News

/*
 * Gives popups their debug flag, which stays false without settings, and reports a click under the
 * place that Show remembered.
 */
#include "shell/analytics/touchpoints/TouchPointPopupBase.h"

#include "shell/analytics/touchpoints/TouchPointBase.h"
#include "shell/analytics/touchpoints/TouchPointsAnalytics.h"

namespace Velmoor::Rarerar::TouchPoints {

TouchPointPopupBase::TouchPointPopupBase(const Account::TouchPointsSettings* settings) {
  if (settings) ReadSetting(settings->Settings, "cooldown_popups_debug", debug_);
}

void TouchPointPopupBase::SendUseAnalytics(TouchPointPopupType popup) {
  auto analytics = TouchPointsAnalytics();
  if (!analytics) return;
  // Before the first Show there is no place, so an empty placement name is sent.
  analytics->TrackTouchPointPopupClicked(shownAt_ ? ToString(*shownAt_) : std::string(),
                                         ToString(popup), "popup", "user_research");
}

}  // namespace Velmoor::Rarerar::TouchPoints

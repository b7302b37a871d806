#pragma once
// The news views' analytics event sent through the app's standard tracker (to every logger of
// the hub and as the own backend's copy). The app registers it beside the hub.

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/news/INewsAnalytics.h"

namespace Velmoor::Rarerar::News {

class StandardNewsAnalytics final : public Quarn::Service::ServiceBase, public INewsAnalytics {
 public:
  void TrackNewsWindowOpened() override;
};

}  // namespace Velmoor::Rarerar::News

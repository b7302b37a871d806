#pragma once
// A research popup that touch points may show. Its cooldowns count minutes instead of days with
// the global "cooldown_popups_debug".

#include <optional>

#include "shell/analytics/touchpoints/TouchPointType.h"
#include "shell/backend/account/TouchPointsSettings.h"

namespace Velmoor::Rarerar::TouchPoints {

class TouchPointPopupBase {
 public:
  explicit TouchPointPopupBase(const Account::TouchPointsSettings* settings);
  virtual ~TouchPointPopupBase() = default;

  virtual bool Check() = 0;
  // Remembers the place it shows at.
  virtual void Show(TouchPointType type) { shownAt_ = type; }
  virtual void Reset() = 0;
  virtual bool Enabled() = 0;
  // "iam_placement_clicked" for the place it shows at.
  virtual void SendUseAnalytics(TouchPointPopupType popup);

  bool Debug() const noexcept { return debug_; }

 protected:
  bool debug_ = false;
  std::optional<TouchPointType> shownAt_;
};

}  // namespace Velmoor::Rarerar::TouchPoints

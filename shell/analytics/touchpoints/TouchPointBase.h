#pragma once
// One place where research popups may appear: its ordered popups and its cooldown
// ("cooldown_days", 1 by default; minutes instead of days with the global
// "cooldown_touchpoints_debug"), kept as the next show time "TouchPoint_" + name +
// "_NextTimeToShow" (UTC). A place the settings do not list has no popups and never shows.

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "framework/storage/StoredSetting.h"
#include "shell/analytics/touchpoints/TouchPointType.h"
#include "shell/backend/account/TouchPointsSettings.h"

namespace Velmoor::Rarerar::TouchPoints {

class TouchPointBase {
 public:
  TouchPointBase(TouchPointType type, const Account::TouchPointsSettings& settings);
  virtual ~TouchPointBase() = default;

  virtual bool Check();
  // A popup of this place was shown: the cooldown starts, "iam_placement_used" is sent.
  virtual void Use(TouchPointPopupType popup);
  virtual void Reset();

  TouchPointType Type() const noexcept { return type_; }
  // The popups' names as the settings list them.
  const std::vector<std::string>& Popups() const noexcept { return popups_; }
  bool HasPlace() const noexcept { return static_cast<bool>(nextTime_); }
  Quarn::Engine::Settings::StoredSetting<Base::DateTime>* NextTimeToShow() const {
    return nextTime_.get();
  }

 protected:
  TouchPointType type_;
  std::vector<std::string> popups_;
  Account::JsonProperties placeSettings_;
  int cooldownDays_ = 1;
  bool debug_ = false;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<Base::DateTime>> nextTime_;
};

// A number or a flag of server settings; anything else leaves the value as it was.
void ReadSetting(const Account::JsonProperties& settings, const char* key, int& value);
void ReadSetting(const Account::JsonProperties& settings, const char* key, bool& value);

}  // namespace Velmoor::Rarerar::TouchPoints

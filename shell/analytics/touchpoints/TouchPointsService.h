#pragma once
// Touch points and their popups, built lazily, once per run, from the account's touch-point
// settings the first time they are needed; later changes of the settings wait for the next run.
// Without settings nothing is built and nothing shows.

#include <map>
#include <memory>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/touchpoints/TouchPointBase.h"
#include "shell/analytics/touchpoints/TouchPointPopupBase.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::Rarerar::TouchPoints {

class TouchPointsService : public Quarn::Service::ServiceBase {
 public:
  TouchPointsService();
  ~TouchPointsService() override;

  void Initialize() override;
  // True when a popup was shown.
  bool CheckAndShow(TouchPointType type);
  void ShowPopup(TouchPointPopupType popup, TouchPointType type);
  TouchPointPopupBase* GetPopup(TouchPointPopupType popup) const;
  TouchPointBase* GetTouchPoint(TouchPointType type) const;
  virtual void Reset();

 protected:
  // Builds the two entrance places and the interview invitation; a subclass adds its own.
  virtual void InitTouchPointsAndPopups();

  std::shared_ptr<Account::AccountBase> account_;
  std::shared_ptr<Account::TouchPointsSettings> settings_;
  std::map<TouchPointType, std::unique_ptr<TouchPointBase>> touchPoints_;
  std::map<TouchPointPopupType, std::unique_ptr<TouchPointPopupBase>> popups_;

 private:
  void LazyBuild();
};

}  // namespace Velmoor::Rarerar::TouchPoints

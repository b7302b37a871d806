/*
 * Decides whether a touch point may show a popup and shows the first one that passes its check.
 * CheckAndShow, ShowPopup and Reset first call LazyBuild, which needs the account fetched by
 * Initialize and fills the two maps. GetPopup and GetTouchPoint only search the maps, giving null
 * before that.
 */
#include "shell/analytics/touchpoints/TouchPointsService.h"

#include "shell/analytics/touchpoints/TouchPointPopupBaseCostdev.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::TouchPoints {

TouchPointsService::TouchPointsService() = default;
TouchPointsService::~TouchPointsService() = default;

void TouchPointsService::Initialize() { account_ = GetOrNull<Account::AccountBase>(); }

void TouchPointsService::LazyBuild() {
  // Without settings the build is tried again at the next call; once they are held it is over.
  if (settings_ || !account_) return;
  settings_ = account_->GetTouchPointsSettings();
  if (settings_) InitTouchPointsAndPopups();
}

void TouchPointsService::InitTouchPointsAndPopups() {
  for (TouchPointType type :
       {TouchPointType::parenting_on_entrance, TouchPointType::profile_on_entrance})
    touchPoints_[type] = std::make_unique<TouchPointBase>(type, *settings_);
  // The popup gets a bare pointer to the settings, which settings_ keeps alive; members die in
  // reverse order, so popups_ goes first.
  popups_[TouchPointPopupType::user_interview_invitation] =
      std::make_unique<TouchPointPopupBaseCostdev>(
          settings_.get(), account_->GetAbTestSelectedOptionBySetName("UserInterviewInvitation"));
}

bool TouchPointsService::CheckAndShow(TouchPointType type) {
  LazyBuild();
  if (!settings_) return false;
  TouchPointBase* point = GetTouchPoint(type);
  if (!point || !point->Check()) return false;
  for (const std::string& name : point->Popups()) {
    std::optional<TouchPointPopupType> popupType = ParsePopupType(name);
    TouchPointPopupBase* popup = popupType ? GetPopup(*popupType) : nullptr;
    // A name that is unknown or has no popup ends the search, even if later names would pass.
    if (!popup) return false;
    if (popup->Check()) {
      ShowPopup(*popupType, type);
      return true;
    }
  }
  return false;
}

void TouchPointsService::ShowPopup(TouchPointPopupType popupType, TouchPointType type) {
  LazyBuild();
  TouchPointBase* point = GetTouchPoint(type);
  TouchPointPopupBase* popup = GetPopup(popupType);
  if (!point || !popup) return;
  // The use is recorded before the popup shows.
  point->Use(popupType);
  popup->Show(type);
}

TouchPointPopupBase* TouchPointsService::GetPopup(TouchPointPopupType popup) const {
  auto found = popups_.find(popup);
  return found != popups_.end() ? found->second.get() : nullptr;
}

TouchPointBase* TouchPointsService::GetTouchPoint(TouchPointType type) const {
  auto found = touchPoints_.find(type);
  return found != touchPoints_.end() ? found->second.get() : nullptr;
}

void TouchPointsService::Reset() {
  LazyBuild();
  if (touchPoints_.empty() || popups_.empty()) return;
  for (auto& [type, point] : touchPoints_) point->Reset();
  for (auto& [type, popup] : popups_) popup->Reset();
}

}  // namespace Velmoor::Rarerar::TouchPoints

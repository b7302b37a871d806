/*
 * Decides from the play time, the stored cooldown and the stored answer whether to ask, and runs
 * the question window. Check comes first and moves the cooldown on; Show then opens the window or,
 * once the answer was "like", goes straight to the native prompt. window_ holds the controller
 * until it closes.
 */
#include "shell/analytics/rateus/RateUsModeCustom.h"

#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/TouchPointsSettings.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::RateUs {

namespace {

// A number of the settings as int; anything else leaves `value` as it was.
void ReadInt(const Account::JsonProperties& settings, const char* key, int& value) {
  auto found = settings.find(key);
  if (found != settings.end() && found->second.is_number())
    value = static_cast<int>(found->second.get<double>());
}

void Track(const char* button) {
  if (auto analytics = RateUsAnalytics()) analytics->TrackRateUsCustomViewClicked(button);
}

}  // namespace

RateUsModeCustom::RateUsModeCustom()
    : next_("RateUsCustom_NextTimeToShow", Base::DateTime::MinValue()),
      liked_("RateUsCustom_Licked", false) {}

bool RateUsModeCustom::Check(const Account::RateUsSettings* settings, AdditionalData& data) {
  if (!settings || settings->ModeSettings.empty()) return false;
  // -1 means not read yet. A missing or negative threshold becomes 60, so this block runs for the
  // first non-empty settings only.
  if (playTimeThreshold_ == -1) {
    ReadInt(settings->ModeSettings, "custom_playTimeShowSecs", playTimeThreshold_);
    ReadInt(settings->ModeSettings, "custom_nextShowTimeDays", cooldownDays_);
    if (playTimeThreshold_ < 0) playTimeThreshold_ = 60;
  }
  auto found = data.find(PlayTimeKey);
  if (found == data.end()) return false;
  const nlohmann::json value = found->second;
  // Taken out on use, so that one game's time does not serve a second check.
  data.erase(found);
  const int playTime = value.is_number() ? static_cast<int>(value.get<double>()) : 0;
  if (playTime < playTimeThreshold_) return false;
  // Skips the cooldown, which holds back only the app's own question.
  if (liked_.Value()) return true;
  const Base::DateTime now = Base::DateTime::UtcNow();
  if (now < next_.Value()) return false;
  // With 1 day, a check passing at 10:00 blocks the next until 10:00 the day after; with 0, until
  // 10:10.
  next_.SetValue(cooldownDays_ < 1 ? now.AddMinutes(10) : now.AddDays(cooldownDays_));
  return true;
}

void RateUsModeCustom::Show(Base::Action<> showNative) {
  if (liked_.Value()) {
    if (showNative) showNative();
    return;
  }
  window_ = CallParents::ParentsWindows::OpenConfirmWindow(ViewPath, App::FormShowMode::Front);
  window_->BackgroundClicked().Subscribe([](App::ConfirmWindowController& window) {
    Track("close");
    window.Close();
  });
  window_->Cancelled().Subscribe([](App::ConfirmWindowController& window) {
    Track("dont_like");
    window.Close();
  });
  window_->Confirmed().Subscribe([this, showNative](App::ConfirmWindowController& window) {
    if (showNative) showNative();
    Track("like");
    liked_.SetValue(true);
    window.Close();
  });
  window_->Closed().Subscribe([this](App::IWindowController& closed) {
    if (window_.get() == &closed) window_.reset();
  });
}

void RateUsModeCustom::CloseWindows() {
  // Moving empties window_ first, so the Closed handler finds no match; the local pointer keeps
  // the controller alive during the close.
  if (auto window = std::move(window_)) window->Close();
}

void RateUsModeCustom::Reset() {
  next_.SetValue(Base::DateTime::UtcNow());
  liked_.SetValue(false);
}

}  // namespace Velmoor::Rarerar::RateUs

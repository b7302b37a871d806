/*
 * Compares the current count of completed tasks with a stored baseline to decide whether the touch
 * point is due. Construction reads the required increase from the place's settings, and both Use
 * and Reset move the baseline up to the current count, so the next offer needs the full increase
 * again.
 */
#include "shell/app/progress/TouchPointGameProgress.h"

#include <charconv>

#include "shell/skills/SkillsService.h"

namespace Velmoor::App {

using Rarerar::TouchPoints::TouchPointType;

TouchPointGameProgress::TouchPointGameProgress(
    TouchPointType type, const Rarerar::Account::TouchPointsSettings& settings)
    : TouchPointBase(type, settings),
      _lastGameProgress(
          std::make_unique<Quarn::Engine::Settings::StoredSetting<int>>(LastGameProgressKey, -1)) {
  if (HasPlace()) {
    if (const auto amount = placeSettings_.find("amount"); amount != placeSettings_.end()) {
      if (amount->second.is_number()) {
        // A fraction is cut off: 7.9 becomes 7.
        _gameProgressDelta = static_cast<int>(amount->second.get<double>());
      } else if (amount->second.is_string()) {
        const std::string& text = amount->second.get_ref<const std::string&>();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The text must be a whole number to its last character: "12" gives 12, while "12a" or an
        // empty text keeps the default of 5.
        if (error == std::errc() && end == text.data() + text.size()) _gameProgressDelta = value;
      }
    }
  }
  // -1 marks a baseline not yet stored, since 0 is a real count.
  if (_lastGameProgress->Value() == -1) _lastGameProgress->SetValue(CompletedTasks());
}

int TouchPointGameProgress::CompletedTasks() {
  const auto skills = Quarn::Service::IService::GetOrNull<Skills::SkillsService>();
  return skills ? skills->GetCurrentCompletedTasks() : 0;
}

bool TouchPointGameProgress::Check() {
  // With a baseline of 10 and an increase of 5, this holds from 15 completed tasks on.
  return TouchPointBase::Check() &&
         CompletedTasks() >= _lastGameProgress->Value() + _gameProgressDelta;
}

void TouchPointGameProgress::Use(Rarerar::TouchPoints::TouchPointPopupType popup) {
  TouchPointBase::Use(popup);
  _lastGameProgress->SetValue(CompletedTasks());
}

void TouchPointGameProgress::Reset() {
  TouchPointBase::Reset();
  _lastGameProgress->SetValue(CompletedTasks());
}

}  // namespace Velmoor::App

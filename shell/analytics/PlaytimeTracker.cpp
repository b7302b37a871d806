#include "shell/analytics/PlaytimeTracker.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/app/EngineEventProxy.h"

namespace Brisola::Analytics {

PlaytimeTracker::PlaytimeTracker() {
  if (const auto proxy = Quarn::Service::IService::GetOrNull<Velmoor::App::EngineEventProxy>())
    focus_ = proxy->ApplicationFocused().Subscribe(
        [this](bool hasFocus) { HandleApplicationFocused(hasFocus); });
}

PlaytimeTracker::~PlaytimeTracker() { focus_.Dispose(); }

void PlaytimeTracker::StartTrackTime(const std::string& key) {
  _trackPauseTime.erase(key);
  _trackStartTime[key] = Base::DateTime::UtcNow();
}

Base::TimeSpan PlaytimeTracker::GetDuration(const std::string& key) const {
  const auto start = _trackStartTime.find(key);
  if (start == _trackStartTime.end()) return Base::TimeSpan();
  const Base::TimeSpan full = Base::DateTime::UtcNow() - start->second;
  const auto pause = _trackPauseTime.find(key);
  const Base::TimeSpan paused = pause == _trackPauseTime.end() ? Base::TimeSpan() : pause->second;
  const Base::TimeSpan fixed = full - paused;
  Quarn::LogUtil::Log(Base::Format("PlaytimeTracker: Full - {0} Pause - {1} Fixed - {2} ",
                                   full.TotalSeconds(), paused.TotalSeconds(),
                                   fixed.TotalSeconds()));
  return fixed;
}

Base::TimeSpan PlaytimeTracker::EndTrackTime(const std::string& key) {
  const Base::TimeSpan duration = GetDuration(key);
  _trackPauseTime.erase(key);
  _trackStartTime.erase(key);
  return duration;
}

void PlaytimeTracker::HandleApplicationFocused(bool hasFocus) {
  if (!hasFocus) {
    Quarn::LogUtil::Log("PlaytimeTracker: Pause");
    _pauseStartTime = Base::DateTime::UtcNow();
    return;
  }
  Quarn::LogUtil::Log("PlaytimeTracker: Play");
  AddPausesDurations();
}

void PlaytimeTracker::AddPausesDurations() {
  if (!_pauseStartTime) return;
  const Base::TimeSpan pause = Base::DateTime::UtcNow() - *_pauseStartTime;
  for (const auto& [key, start] : _trackStartTime) _trackPauseTime[key] += pause;
  _pauseStartTime.reset();
}

}  // namespace Brisola::Analytics

/*
 * Wait checks and queues a record; Update advances the queue each frame and runs what is due, and
 * a callback may call Wait during that walk.
 */
#include "framework/engine/scene/EngineTimeHelper.h"

#include <exception>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"

namespace Velmoor::Lib::Util {

void EngineTimeHelper::Wait(float seconds, Base::Action<> callback, bool unscaled, bool once) {
  if (!callback) throw Base::ArgumentNullException("callback");
  // The self-comparison catches NaN, which slips past the other tests. A one-shot of 0 seconds is
  // accepted and fires when Update next reaches it.
  if (seconds < 0.0f || (seconds == 0.0f && !once) || seconds != seconds) {
    throw Base::ArgumentException("Time should be greater than 0!", "seconds");
  }
  _callbacks.push_back({seconds, 0.0f, unscaled, std::move(callback), once});
}

void EngineTimeHelper::Update() {
  const float scaled = Platform::Time::DeltaTime();
  const float real = Platform::Time::UnscaledDeltaTime();
  for (std::size_t i = 0; i < _callbacks.size();) {
    TimerCallback& record = _callbacks[i];
    record.TimePassed += record.Unscaled ? real : scaled;
    bool removed = false;
    while (record.TimePassed >= record.Amount) {
      try {
        record.Callback();
      } catch (...) {
        Quarn::LogUtil::LogErrorPrefix(
            "EngineTimeHelper", "A timer callback failed and its timer ends: " +
                                    Quarn::LogUtil::ToFullErrorMessage(std::current_exception()));
        removed = true;
      }
      if (removed || record.Once) {
        removed = true;
        break;
      }
      // Keeps the remainder: with a period of 0.5 and 1.2 passed, the timer fires twice and 0.2
      // stays.
      record.TimePassed -= record.Amount;
    }
    if (removed) {
      // Erasing moves the next record into slot i, so i advances only when nothing was removed.
      _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace Velmoor::Lib::Util

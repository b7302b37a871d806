#pragma once
// ClassroomSavesMessenger<T>: sends the records waiting in a stored list, one batch at a time.
//
//   messenger.Init(pending, [](const std::vector<T>& batch, Base::Action<bool> done) { ... });
//
// Init and every later TryToSend copy the whole stored list into a batch (only while no batch is
// out) and hand it to the send delegate. When the delegate reports success, the batch's records
// are taken out of the stored list (first occurrence each) and the list is saved; records added
// meanwhile stay and go with the next batch, at once. After a failure nothing is taken out and
// the same records are offered again after RetryDelaySeconds of real time, so a backend that is
// down is not asked again and again within one frame. A report for a batch that is no longer the
// current one (after Clear) is ignored. Main thread only; the delegate may report at once or
// later, and a report or a pending retry that arrives after the messenger is gone does nothing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "framework/storage/StoredSetting.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

template <class T>
class ClassroomSavesMessenger {
 public:
  using Records = std::vector<T>;
  using CurrentData = Quarn::Engine::Settings::StoredSetting<std::shared_ptr<Records>>;
  // (records to send, completion with the success flag).
  using DataSendDelegate = Base::Action<const Records&, Base::Action<bool>>;

  static constexpr float RetryDelaySeconds = 5.0f;

  ClassroomSavesMessenger() = default;
  ~ClassroomSavesMessenger() { _state->retry.Kill(); }
  ClassroomSavesMessenger(const ClassroomSavesMessenger&) = delete;
  ClassroomSavesMessenger& operator=(const ClassroomSavesMessenger&) = delete;

  void Init(std::shared_ptr<CurrentData> currentData, DataSendDelegate sendDelegate) {
    _state->sending.clear();
    _state->currentData = std::move(currentData);
    _state->send = std::move(sendDelegate);
    TryToSend();
  }

  void TryToSend() { TryToSend(_state); }

  // Forgets the batch that is out; its report will be ignored.
  void Clear() {
    _state->sending.clear();
    ++_state->batch;
  }

  // The records of the batch that is out; empty when none is.
  const Records& Sending() const noexcept { return _state->sending; }

 private:
  struct State {
    std::shared_ptr<CurrentData> currentData;
    DataSendDelegate send;
    Records sending;
    std::uint64_t batch = 0;
    Platform::Tween retry;
  };

  static const std::shared_ptr<Records>& Stored(State& state) { return state.currentData->Value(); }

  static void TryToSend(const std::shared_ptr<State>& state) {
    if (!state->currentData || !state->send) return;
    const std::shared_ptr<Records>& stored = Stored(*state);
    if (!stored || stored->empty() || !state->sending.empty()) return;
    state->retry.Kill();
    state->sending = *stored;
    const std::uint64_t batch = ++state->batch;
    const std::weak_ptr<State> weak = state;
    // Copied: the delegate may keep it while the batch changes.
    const Records batchRecords = state->sending;
    state->send(batchRecords, [weak, batch](bool success) { OnSent(weak, batch, success); });
  }

  static void OnSent(const std::weak_ptr<State>& weak, std::uint64_t batch, bool success) {
    const std::shared_ptr<State> state = weak.lock();
    if (!state || batch != state->batch) return;
    const std::shared_ptr<Records>& stored = Stored(*state);
    if (success && stored) {
      for (const T& sent : state->sending) {
        const auto it = std::find(stored->begin(), stored->end(), sent);
        if (it != stored->end()) stored->erase(it);
      }
      state->currentData->Save();
    }
    state->sending.clear();
    if (!stored || stored->empty()) return;
    if (success) {
      TryToSend(state);
      return;
    }
    state->retry = Platform::Tweens::DelayedCall(
        RetryDelaySeconds,
        [weak] {
          if (const std::shared_ptr<State> alive = weak.lock()) TryToSend(alive);
        },
        /*ignoreTimeScale=*/true);
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Velmoor::App::Classroom

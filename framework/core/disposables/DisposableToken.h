#pragma once
// A one-entry slot: giving it a new value disposes the previous one first, and a value that is
// disposed elsewhere leaves the slot empty. DisposableToken<> holds any IObservableDisposable.

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/disposables/IObservableDisposable.h"

namespace Quarn::Disposable {

template <class T = IObservableDisposable>
class DisposableToken {
  static_assert(std::is_base_of_v<IObservableDisposable, T>, "an observable disposable");

 public:
  DisposableToken() = default;
  DisposableToken(const DisposableToken&) = delete;
  DisposableToken& operator=(const DisposableToken&) = delete;

  const std::shared_ptr<T>& Value() const noexcept { return value_; }
  // Disposes the held value, then holds `value` (setting the same object again disposes it and
  // keeps the now disposed object).
  void SetValue(std::shared_ptr<T> value) {
    DisposeValue();
    value_ = std::move(value);
    if (!value_) return;
    value_->Disposed().Subscribe(
        [this, alive = std::weak_ptr<int>(lifetime_)](IObservableDisposable&) {
          if (!alive.expired()) value_ = nullptr;
        });
  }
  // Disposes the held value; its Disposed event empties the slot.
  void DisposeValue() {
    if (std::shared_ptr<T> held = value_) held->Dispose();
  }

 private:
  std::shared_ptr<T> value_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Quarn::Disposable

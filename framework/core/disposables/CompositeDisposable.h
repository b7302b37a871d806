#pragma once
// The ordered list of things an owner releases when it ends: disposables, callbacks to run once,
// scene objects to destroy and tweens to kill. Dispose releases them newest first, each once
// per time it was added; entries added while it runs are released in the same pass. Once
// disposed, every Add is refused with the error line "Try to add to disposed object".
// Main thread only.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/core/disposables/IObservableDisposable.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace Quarn::Disposable {

class CompositeDisposable : public virtual Base::IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // The same disposable, or none when refused (or none was given).
  std::shared_ptr<Base::IDisposable> Add(std::shared_ptr<Base::IDisposable> disposable);
  // Wrappers, or none when refused (or nothing was given). Disposing a wrapper runs the callback
  // once / destroys the scene object / kills the tween without completing it.
  std::shared_ptr<IObservableDisposable> Add(Base::Action<> callback);
  std::shared_ptr<IObservableDisposable> Add(Platform::Ref<Platform::GameObject> sceneObject);
  std::shared_ptr<IObservableDisposable> Add(Platform::Tween tween);
  // An event subscription, ended on disposal.
  std::shared_ptr<Base::IDisposable> Add(Base::Subscription subscription);

  // Removes the first occurrence without disposing it.
  void Remove(const Base::IDisposable* disposable);

  // A second call writes "Try to dispose disposed composite object" and does nothing else. An
  // error raised by an entry leaves the call; that entry stays listed and the composite live.
  void Dispose() override;
  bool IsDisposed() const noexcept { return isDisposed_; }

  // The entries, oldest first (the list is made on first use).
  std::vector<std::shared_ptr<Base::IDisposable>>& Disposables();

 private:
  bool Refused() const;

  std::unique_ptr<std::vector<std::shared_ptr<Base::IDisposable>>> disposables_;
  bool isDisposed_ = false;
};

}  // namespace Quarn::Disposable

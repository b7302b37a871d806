#pragma once
// The base of the app's owners (services, controllers, flows): they register what they took
// (disposables, callbacks, scene objects, tweens, subscriptions) and Dispose releases it all,
// newest first, exactly once, then runs OnDispose and raises Disposed. An entry disposed by
// someone else before the owner ends leaves the owner's list at once and is not disposed again,
// so the wrappers AddDisposable returns can be kept and disposed early. Main thread only.
//
//   class Controller : public Quarn::Disposable::DisposableBase {
//     Controller(View& view) {
//       AddDisposable(view.Clicked().Subscribe([this] { OnClick(); }));
//       timer_ = AddDisposable(Platform::Tweens::DelayedCall(2.0f, [this] { Hint(); }));
//     }
//   };

#include <memory>
#include <type_traits>

#include "framework/core/disposables/CompositeDisposable.h"
#include "framework/core/disposables/IObservableDisposable.h"

namespace Quarn::Disposable {

class DisposableBase : public virtual IObservableDisposable {
 public:
  DisposableBase(const DisposableBase&) = delete;
  DisposableBase& operator=(const DisposableBase&) = delete;
  ~DisposableBase() override;

  // Raised with the owner at the end of its disposal.
  Base::Event<IObservableDisposable&>& Disposed() override { return disposed_; }

  // Registers a disposable; an observable one is watched for early disposal. Returns the
  // argument, or none when refused; an IObservableDisposable is returned also when refused.
  template <class D>
  std::shared_ptr<D> AddDisposable(std::shared_ptr<D> disposable);
  // Wrappers (see CompositeDisposable::Add), or none when refused.
  std::shared_ptr<IObservableDisposable> AddDisposable(Base::Action<> callback);
  std::shared_ptr<IObservableDisposable> AddDisposable(Platform::Ref<Platform::GameObject> object);
  std::shared_ptr<IObservableDisposable> AddDisposable(Platform::Tween tween);
  std::shared_ptr<Base::IDisposable> AddDisposable(Base::Subscription subscription);
  // Forgets the entry without disposing it.
  void RemoveDisposable(const Base::IDisposable* disposable);

  // A second call writes "Object already disposed <full type name> " and does nothing else.
  void Dispose() override;
  // True from the moment the entries are released (also inside OnDispose and Disposed handlers,
  // where registrations are refused).
  bool IsDisposed() const noexcept;
  // The owner's list, made on first use.
  Disposable::CompositeDisposable& CompositeDisposable();

 protected:
  DisposableBase() = default;
  virtual void OnDispose() {}

 private:
  void Watch(IObservableDisposable& disposable);
  void HandleDisposed(IObservableDisposable& disposable);
  // Logs and refuses once the owner is disposed (with or without a list).
  bool Refused() const;
  bool Accept(std::shared_ptr<Base::IDisposable> disposable);
  // The list's wrapper of the value, watched for early disposal; none when refused.
  template <class V>
  std::shared_ptr<IObservableDisposable> AddWatched(V value);

  Base::Event<IObservableDisposable&> disposed_;
  std::unique_ptr<Disposable::CompositeDisposable> compositeDisposable_;
  // Expires with the owner, so the handlers it left on its entries' events go quiet.
  std::shared_ptr<int> lifetime_;
  bool disposing_ = false;
  bool isDisposed_ = false;
};

template <class D>
std::shared_ptr<D> DisposableBase::AddDisposable(std::shared_ptr<D> disposable) {
  static_assert(std::is_base_of_v<Base::IDisposable, D>, "a disposable");
  if (!disposable) return nullptr;
  if constexpr (std::is_base_of_v<IObservableDisposable, D>) {
    Watch(*disposable);
    Accept(disposable);
    return disposable;
  } else {
    if (auto observable = std::dynamic_pointer_cast<IObservableDisposable>(disposable)) {
      Watch(*observable);
    }
    return Accept(disposable) ? disposable : nullptr;
  }
}

}  // namespace Quarn::Disposable

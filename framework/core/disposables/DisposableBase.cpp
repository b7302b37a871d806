#include "framework/core/disposables/DisposableBase.h"

#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/engine/Debug.h"

namespace Quarn::Disposable {

DisposableBase::~DisposableBase() = default;

Disposable::CompositeDisposable& DisposableBase::CompositeDisposable() {
  if (!compositeDisposable_)
    compositeDisposable_ = std::make_unique<Disposable::CompositeDisposable>();
  return *compositeDisposable_;
}

bool DisposableBase::IsDisposed() const noexcept {
  return isDisposed_ || (compositeDisposable_ && compositeDisposable_->IsDisposed());
}

bool DisposableBase::Refused() const {
  if (!IsDisposed()) return false;
  Platform::Debug::LogError("Try to add to disposed object");
  return true;
}

bool DisposableBase::Accept(std::shared_ptr<Base::IDisposable> disposable) {
  if (Refused()) return false;
  return CompositeDisposable().Add(std::move(disposable)) != nullptr;
}

void DisposableBase::Watch(IObservableDisposable& disposable) {
  if (!lifetime_) lifetime_ = std::make_shared<int>(0);
  disposable.Disposed().Subscribe(
      [this, alive = std::weak_ptr<int>(lifetime_)](IObservableDisposable& entry) {
        if (!alive.expired()) HandleDisposed(entry);
      });
}

void DisposableBase::HandleDisposed(IObservableDisposable& disposable) {
  if (disposing_) return;
  RemoveDisposable(&disposable);
}

template <class V>
std::shared_ptr<IObservableDisposable> DisposableBase::AddWatched(V value) {
  if (Refused()) return nullptr;
  auto wrapper = CompositeDisposable().Add(std::move(value));
  if (wrapper) Watch(*wrapper);
  return wrapper;
}

std::shared_ptr<IObservableDisposable> DisposableBase::AddDisposable(Base::Action<> callback) {
  return AddWatched(std::move(callback));
}

std::shared_ptr<IObservableDisposable> DisposableBase::AddDisposable(
    Platform::Ref<Platform::GameObject> object) {
  return AddWatched(std::move(object));
}

std::shared_ptr<IObservableDisposable> DisposableBase::AddDisposable(Platform::Tween tween) {
  return AddWatched(std::move(tween));
}

std::shared_ptr<Base::IDisposable> DisposableBase::AddDisposable(Base::Subscription subscription) {
  if (Refused()) return nullptr;
  return CompositeDisposable().Add(std::move(subscription));
}

void DisposableBase::RemoveDisposable(const Base::IDisposable* disposable) {
  if (compositeDisposable_) compositeDisposable_->Remove(disposable);
}

void DisposableBase::Dispose() {
  disposing_ = true;
  if (IsDisposed()) {
    Platform::Debug::LogError(
        Base::Format("Object already disposed {0} ",
                     Base::Reflection::Registry::Global().TypeOf(typeid(*this))->FullName()));
    return;
  }
  if (compositeDisposable_) compositeDisposable_->Dispose();
  isDisposed_ = true;
  OnDispose();
  disposing_ = false;
  // Last: an owner may let go of this object in a handler, so nothing here touches it after,
  // and the virtual base is found once, before the first handler runs.
  IObservableDisposable& self = *this;
  disposed_.Raise(self);
}

}  // namespace Quarn::Disposable

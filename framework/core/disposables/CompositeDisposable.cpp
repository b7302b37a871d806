#include "framework/core/disposables/CompositeDisposable.h"

#include <algorithm>
#include <utility>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/Debug.h"

namespace Quarn::Disposable {

namespace {

// The shared part of the three entry wrappers: disposed once, then announces it.
template <class T>
class Entry : public IObservableDisposable, public std::enable_shared_from_this<Entry<T>> {
 public:
  explicit Entry(T inner) : InnerObject(std::move(inner)) {}

  Base::Event<IObservableDisposable&>& Disposed() override { return disposed_; }

  void Dispose() override {
    if (isDisposed_) return;
    // A Disposed subscriber may drop the last reference to this wrapper.
    auto keepAlive = this->weak_from_this().lock();
    OnDispose();
    isDisposed_ = true;
    disposed_.Raise(*this);
  }

 protected:
  virtual void OnDispose() = 0;

  T InnerObject;

 private:
  Base::Event<IObservableDisposable&> disposed_;
  bool isDisposed_ = false;
};

class CallbackEntry final : public Entry<Base::Action<>> {
 public:
  using Entry::Entry;

 private:
  void OnDispose() override {
    if (InnerObject) InnerObject();
    InnerObject = nullptr;
  }
};

class SceneObjectEntry final : public Entry<Platform::Ref<Platform::GameObject>> {
 public:
  using Entry::Entry;

 private:
  void OnDispose() override {
    Quarn::Engine::EngineUtil::DestroyObject(InnerObject);
    InnerObject = nullptr;
  }
};

class TweenEntry final : public Entry<Platform::Tween> {
 public:
  using Entry::Entry;

 private:
  void OnDispose() override { Quarn::Engine::TweenUtil::KillAndClear(InnerObject, false); }
};

class SubscriptionEntry final : public Base::IDisposable {
 public:
  explicit SubscriptionEntry(Base::Subscription subscription)
      : subscription_(std::move(subscription)) {}
  void Dispose() override { subscription_.Dispose(); }

 private:
  Base::Subscription subscription_;
};

}  // namespace

std::vector<std::shared_ptr<Base::IDisposable>>& CompositeDisposable::Disposables() {
  if (!disposables_)
    disposables_ = std::make_unique<std::vector<std::shared_ptr<Base::IDisposable>>>();
  return *disposables_;
}

bool CompositeDisposable::Refused() const {
  if (!isDisposed_) return false;
  Platform::Debug::LogError("Try to add to disposed object");
  return true;
}

std::shared_ptr<Base::IDisposable> CompositeDisposable::Add(
    std::shared_ptr<Base::IDisposable> disposable) {
  if (Refused() || !disposable) return nullptr;
  Disposables().push_back(disposable);
  return disposable;
}

std::shared_ptr<IObservableDisposable> CompositeDisposable::Add(Base::Action<> callback) {
  if (Refused() || !callback) return nullptr;
  auto entry = std::make_shared<CallbackEntry>(std::move(callback));
  Disposables().push_back(entry);
  return entry;
}

std::shared_ptr<IObservableDisposable> CompositeDisposable::Add(
    Platform::Ref<Platform::GameObject> sceneObject) {
  if (Refused() || !sceneObject) return nullptr;
  auto entry = std::make_shared<SceneObjectEntry>(std::move(sceneObject));
  Disposables().push_back(entry);
  return entry;
}

std::shared_ptr<IObservableDisposable> CompositeDisposable::Add(Platform::Tween tween) {
  if (Refused() || tween == nullptr) return nullptr;
  auto entry = std::make_shared<TweenEntry>(tween);
  Disposables().push_back(entry);
  return entry;
}

std::shared_ptr<Base::IDisposable> CompositeDisposable::Add(Base::Subscription subscription) {
  if (Refused()) return nullptr;
  auto entry = std::make_shared<SubscriptionEntry>(std::move(subscription));
  Disposables().push_back(entry);
  return entry;
}

void CompositeDisposable::Remove(const Base::IDisposable* disposable) {
  if (!disposables_) return;
  auto it = std::find_if(disposables_->begin(), disposables_->end(),
                         [disposable](const auto& entry) { return entry.get() == disposable; });
  if (it != disposables_->end()) disposables_->erase(it);
}

void CompositeDisposable::Dispose() {
  if (isDisposed_) {
    Platform::Debug::LogError("Try to dispose disposed composite object");
    return;
  }
  // The length is read again for every entry: disposals may remove or add entries.
  while (disposables_ && !disposables_->empty()) {
    std::shared_ptr<Base::IDisposable> entry = disposables_->back();
    entry->Dispose();
    Remove(entry.get());
  }
  isDisposed_ = true;
}

}  // namespace Quarn::Disposable

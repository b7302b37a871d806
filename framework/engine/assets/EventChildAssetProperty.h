#pragma once
// Callback assets kept as child assets: lists whose elements implement IEventCallback and are
// invoked in order with the event's arguments (missing elements are skipped; an element that does
// not implement the callback is a Base::InvalidCastException). AnimatorEventCallback and
// AnimatorEventProperty hand an animator to theirs. Main thread only.

#include "framework/engine/assets/ChildAssetProperty.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
}

namespace Quarn::Engine {

template <class... Args>
class IEventCallback {
 public:
  virtual ~IEventCallback() = default;
  virtual void Invoke(Args... arguments) = 0;
};

template <class... Args>
class EventChildAssetProperty : public ChildAssetProperty<IEventCallback<Args...>> {
 public:
  void Invoke(Args... arguments) const {
    const auto items = this->Items();
    if (!items) return;
    for (const auto& item : *items)
      if (item) item->Invoke(arguments...);
  }
};

template <class T>
class BaseChildAssetEvent : public EventChildAssetProperty<T> {};

class AnimatorEventCallback : public EventChildAssetProperty<Platform::Ref<Platform::Animator>> {};
class AnimatorEventProperty : public BaseChildAssetEvent<Platform::Ref<Platform::Animator>> {};

}  // namespace Quarn::Engine

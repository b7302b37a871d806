#pragma once
// What an event handler receives: the event system that sent it, and whether a handler already
// used it. Event data are reference objects: the input modules make them with std::make_shared
// and reuse them from frame to frame, and a handler that wants to keep one calls Share().

#include <memory>

#include "platform/engine/Object.h"

namespace Platform {

class BaseInputModule;
class EventSystem;
class GameObject;

class BaseEventData : public std::enable_shared_from_this<BaseEventData> {
 public:
  explicit BaseEventData(Ref<EventSystem> eventSystem);
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = delete;
  BaseEventData& operator=(const BaseEventData&) = delete;

  bool Used() const noexcept { return used_; }
  void Use() noexcept { used_ = true; }
  // Clears the used mark (the input modules do it before each dispatch).
  virtual void Reset() noexcept { used_ = false; }

  Ref<BaseInputModule> CurrentInputModule() const;
  // The event system's selected object; setting it selects through the event system with this
  // data.
  Ref<GameObject> SelectedObject() const;
  void SetSelectedObject(Ref<GameObject> selected);

  // A shared handle on this data; InvalidOperationException when it was not made with
  // std::make_shared. (T: this data's own type or a base of it.)
  template <class T = BaseEventData>
  std::shared_ptr<T> Share() {
    return std::dynamic_pointer_cast<T>(SharedBase());
  }

 protected:
  const Ref<EventSystem>& System() const noexcept { return eventSystem_; }

 private:
  std::shared_ptr<BaseEventData> SharedBase();

  Ref<EventSystem> eventSystem_;
  bool used_ = false;
};

}  // namespace Platform

#pragma once
// The two halves of every view. The informer is the engine component on the view's scene object
// (the references wired in the editor, showing and hiding, clicks turned into calls); the
// controller is a plain object with the view's logic, made for one informer, driving it and
// owning its life. These are the interfaces between the two; MonoInformerBase, ControllerBase and
// the window pair (WindowInformer, WindowController) implement them.

#include <memory>

#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
class MonoBehaviour;
class Transform;
}  // namespace Platform

namespace Velmoor::App {

// Marks every view half.
class IInformer {
 public:
  virtual ~IInformer() = default;
};

class IMonoInformer : public virtual IInformer {
 public:
  // Raised every frame and every physics step while the view is active.
  virtual Base::Subscription SubscribeUpdate(Base::Action<> handler) = 0;
  virtual Base::Subscription SubscribeFixedUpdate(Base::Action<> handler) = 0;
  virtual Platform::Ref<Platform::Transform> Transform() const = 0;
  virtual Platform::Ref<Platform::GameObject> SceneObject() const = 0;
  // The host of the view's resumable routines.
  virtual Platform::Ref<Platform::MonoBehaviour> Component() const = 0;
};

template <class T>
class IControlledMonoInformer : public virtual IMonoInformer {
 public:
  virtual std::shared_ptr<T> Controller() const = 0;
  virtual void Initialize(std::shared_ptr<T> controller) = 0;
};

template <class T>
class IWindowInformer : public virtual IInformer {
 public:
  virtual void Close() = 0;
};

class IController {
 public:
  virtual ~IController() = default;
  virtual IInformer* InformerObject() const = 0;
};

class IWindowController : public virtual IController {
 public:
  // Raised once, with the controller, when the window closes.
  virtual Base::Event<IWindowController&>& Closed() = 0;
  virtual bool IsClosed() const = 0;
  // What the window's own close button and callers that dismiss the window use.
  virtual void CommandClose() = 0;
  // What an owner tearing the window down uses.
  virtual void Close() = 0;
};

}  // namespace Velmoor::App

#pragma once
// Sending an event to scene objects.
//
// Execute calls the functor on every handler of the type among the target's components, in
// component order: components that implement the interface and, for behaviours, are enabled; an
// inactive object has none. The handlers are collected before the first call. An error thrown by
// a handler is logged and the others still run. The result says whether there was a handler.
// ExecuteHierarchy tries the target, then each parent up to the root, and stops at the first
// object that had a handler (returned; none when no object had one). GetEventHandler finds that
// object without sending anything.
//
//   ExecuteEvents::Execute(button, data, ExecuteEvents::PointerClickHandler);

#include <exception>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform::ExecuteEvents {

template <class H>
using EventFunction = void (*)(H& handler, BaseEventData& eventData);

// The functors the input modules send with. Each throws ArgumentException when the data are not
// of the kind the interface takes.
void PointerEnterHandler(IPointerEnterHandler& handler, BaseEventData& eventData);
void PointerExitHandler(IPointerExitHandler& handler, BaseEventData& eventData);
void PointerDownHandler(IPointerDownHandler& handler, BaseEventData& eventData);
void PointerUpHandler(IPointerUpHandler& handler, BaseEventData& eventData);
void PointerClickHandler(IPointerClickHandler& handler, BaseEventData& eventData);
void InitializePotentialDrag(IInitializePotentialDragHandler& handler, BaseEventData& eventData);
void BeginDragHandler(IBeginDragHandler& handler, BaseEventData& eventData);
void DragHandler(IDragHandler& handler, BaseEventData& eventData);
void EndDragHandler(IEndDragHandler& handler, BaseEventData& eventData);
void DropHandler(IDropHandler& handler, BaseEventData& eventData);
void ScrollHandler(IScrollHandler& handler, BaseEventData& eventData);
void UpdateSelectedHandler(IUpdateSelectedHandler& handler, BaseEventData& eventData);
void SelectHandler(ISelectHandler& handler, BaseEventData& eventData);
void DeselectHandler(IDeselectHandler& handler, BaseEventData& eventData);
void SubmitHandler(ISubmitHandler& handler, BaseEventData& eventData);
void CancelHandler(ICancelHandler& handler, BaseEventData& eventData);

namespace detail {
// The target's components in order, when it is live and active in the hierarchy.
std::vector<Ref<Component>> EventComponents(const Ref<GameObject>& target);

template <class H>
H* AsHandler(Component* component) {
  H* handler = Platform::detail::KindCast<H>(component);
  if (handler == nullptr) return nullptr;
  if (auto* behaviour = Platform::detail::KindCast<Behaviour>(component))
    if (!behaviour->IsActiveAndEnabled()) return nullptr;
  return handler;
}
}  // namespace detail

template <class H>
bool CanHandleEvent(const Ref<GameObject>& target) {
  for (const Ref<Component>& c : detail::EventComponents(target))
    if (detail::AsHandler<H>(c.Get()) != nullptr) return true;
  return false;
}

template <class H>
bool Execute(const Ref<GameObject>& target, BaseEventData& eventData, EventFunction<H> functor) {
  std::vector<Ref<Component>> handlers;
  for (const Ref<Component>& c : detail::EventComponents(target))
    if (detail::AsHandler<H>(c.Get()) != nullptr) handlers.push_back(c);
  for (const Ref<Component>& c : handlers) {
    Component* component = c.Get();
    if (component == nullptr) continue;  // destroyed by an earlier handler
    try {
      functor(*Platform::detail::KindCast<H>(component), eventData);
    } catch (...) {
      Debug::LogException(std::current_exception(), component);
    }
  }
  return !handlers.empty();
}

template <class H>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
  if (!root) return {};
  for (Ref<Transform> t = root->Transform(); t; t = t->Parent())
    if (CanHandleEvent<H>(t->GameObject())) return t->GameObject();
  return {};
}

template <class H>
Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, BaseEventData& eventData,
                                 EventFunction<H> functor) {
  if (!root) return {};
  std::vector<Ref<GameObject>> chain;
  for (Ref<Transform> t = root->Transform(); t; t = t->Parent()) chain.push_back(t->GameObject());
  for (const Ref<GameObject>& object : chain)
    if (Execute(object, eventData, functor)) return object;
  return {};
}

}  // namespace Platform::ExecuteEvents

/*
 * Gives the elements their common life: a gift box, its opening, the routing of taps and drags,
 * and two events for listeners. Init stores the starting state quietly, while later changes go
 * through the virtual SetActivationState, which animates them and raises an event. A tap passes
 * from OnTap to the subclass's Activate, which calls OpenOrIgnoreTap first to learn whether the
 * tap is already used up. Subscriptions and the opening sequence last until OnDestroy.
 */
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"

#include <functional>
#include <string>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/elements/DinoBall.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Dino {

using Quarn::LogUtil;

namespace {

// Being noreturn, it lets the methods below that promise a value end without a return statement.
[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
  throw Base::NotImplementedException("An interactive element must provide " +
                                      std::string(operation));
}

void ForEachAnimatorUnder(const Platform::Ref<Platform::GameObject>& root,
                          const std::function<void(Platform::Animator&)>& action) {
  if (!root) return;
  for (const auto& animator : root->GetComponentsInChildren<Platform::Animator>(true))
    if (animator) action(*animator);
}

}  // namespace

Platform::Ref<Platform::Transform> DinoInteractiveElementBehaviour::BodyTransform() const {
  return Body ? Body->Transform() : nullptr;
}

Platform::Ref<Platform::GameObject> DinoInteractiveElementBehaviour::GetGameObject() const {
  return GameObject();
}

GrowthTargetType DinoInteractiveElementBehaviour::GetGrowthTarget() const {
  ThrowNotImplemented("GetGrowthTarget");
}
bool DinoInteractiveElementBehaviour::IsFree() const { ThrowNotImplemented("IsFree"); }
void DinoInteractiveElementBehaviour::Activate() { ThrowNotImplemented("Activate"); }
// Holds no co_await or co_return, so it is a plain function and throws at the call itself, not
// when the routine is awaited.
Platform::Routine DinoInteractiveElementBehaviour::Interact(Platform::Ref<DinoController>) {
  ThrowNotImplemented("Interact");
}
DinoPlayerLevelAward DinoInteractiveElementBehaviour::GetAwardType() const {
  ThrowNotImplemented("GetAwardType");
}

void DinoInteractiveElementBehaviour::Init(const Platform::Ref<DinoGameController>& controller,
                                           InteractiveElementActivationState state) {
  _dinoGameController = controller;
  _clickButton = GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true);
  if (_clickButton) {
    // A drag that starts on an element scrolls the world; only a tap reaches the element.
    auto camera = [controller]() -> Lib::Cameras::DraggableCamera* {
      return controller ? controller->DraggableCamera().Get() : nullptr;
    };
    _subscriptions.push_back(_clickButton->BeginDrag.Subscribe([camera](auto& data) {
      if (auto* c = camera()) c->OnBeginDrag(data);
    }));
    _subscriptions.push_back(_clickButton->Drag.Subscribe([camera](auto& data) {
      if (auto* c = camera()) c->OnDrag(data);
    }));
    _subscriptions.push_back(_clickButton->EndDrag.Subscribe([camera](auto& data) {
      if (auto* c = camera()) c->OnEndDrag(data);
    }));
    // The handler holds a Ref and tests it, so a click that comes after this element is destroyed
    // does nothing.
    Platform::Ref<DinoInteractiveElementBehaviour> self(this);
    _subscriptions.push_back(_clickButton->PointerClick.Subscribe([self](auto& data) {
      if (self) self->OnTap(data);
    }));
  }
  // Assigned directly, so that building the world neither plays the opening nor raises the state
  // event. The box made here gets StartFromFly false, whereas one made by a later change to InBox
  // gets true.
  _activationState = state;
  ApplyShownParts();
  if (state == InteractiveElementActivationState::InBox) CreateBox(false);
}

// Box and Body are never shown together by this method, and Deactivated hides both.
void DinoInteractiveElementBehaviour::ApplyShownParts() {
  if (Box) Box->SetActive(_activationState == InteractiveElementActivationState::InBox);
  if (Body) Body->SetActive(_activationState == InteractiveElementActivationState::Activated);
}

// The ball is tried first for a tap on whichever element, and a hit does not use the tap up for
// the others: one tap can reach both the ball and the element.
void DinoInteractiveElementBehaviour::OnTap(Platform::PointerEventData& data) {
  const bool ballHit = _dinoGameController && _dinoGameController->TryActivateBall(data);
  // The ball test already switched the ball on; any other element still takes the tap.
  if (ballHit && dynamic_cast<DinoBall*>(this) != nullptr) return;
  Activate();
}

// True means the tap is spent and the caller must stop. A boxed element therefore needs two taps,
// one to open it and one to use it. The call to SetActivationState is virtual, so a subclass adds
// its own opening, such as the ball's jump.
bool DinoInteractiveElementBehaviour::OpenOrIgnoreTap() {
  switch (_activationState) {
    case InteractiveElementActivationState::Deactivated:
      return true;
    case InteractiveElementActivationState::InBox:
      SetActivationState(InteractiveElementActivationState::Activated);
      return true;
    case InteractiveElementActivationState::Activated:
      break;
  }
  return false;
}

void DinoInteractiveElementBehaviour::CreateBox(bool startFromFly) {
  if (!Box || !_dinoGameController) return;
  const Platform::Ref<Platform::GameObject> boxTemplate = _dinoGameController->DinoBoxPrefab();
  if (!boxTemplate) {
    LogUtil::LogError(*this, "The world has no gift-box template for " + GameObject()->Name());
    return;
  }
  const Platform::Ref<Platform::GameObject> box =
      Platform::Object::Instantiate(boxTemplate, Box->Transform(), false);
  ForEachAnimatorUnder(box, [startFromFly](Platform::Animator& animator) {
    LogUtil::Log(Base::Format("{0}.StartFromFly={1}", animator.GameObject()->Name(), startFromFly));
    animator.SetBool("StartFromFly", startFromFly);
  });
  // A tap on the box goes straight to Activate, without the ball test in OnTap; while the state is
  // InBox, that opens the element.
  if (auto tapArea = box->GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true)) {
    Platform::Ref<DinoInteractiveElementBehaviour> self(this);
    _subscriptions.push_back(tapArea->PointerClick.Subscribe([self](auto&) {
      if (self) self->Activate();
    }));
  }
}

void DinoInteractiveElementBehaviour::SetActivationState(InteractiveElementActivationState state) {
  // Stored before anything else, so code called from here, such as UpdateStore, already reads the
  // new state.
  _activationState = state;
  switch (state) {
    case InteractiveElementActivationState::InBox:
      if (Box) Box->SetActive(true);
      CreateBox(true);
      break;
    case InteractiveElementActivationState::Activated: {
      if (_dinoGameController) _dinoGameController->UpdateStore();
      if (Body) Body->SetActive(true);
      ForEachAnimatorUnder(Box, [](Platform::Animator& animator) { animator.SetTrigger("Open"); });
      // Stops an opening that is still running, so that two sequences never drive the same body.
      _openSequence.Kill();
      if (!Body) break;
      const Platform::Ref<Platform::Transform> body = Body->Transform();
      // The full size has to be read before the body is shrunk, as it is the target of the growth.
      // OutBack goes slightly past that size and then settles.
      const Platform::Vector3 scale = body->LocalScale();
      body->SetLocalScale(Platform::Vector3(kBodyStartScale, kBodyStartScale, kBodyStartScale));
      Platform::Ref<Platform::GameObject> box = Box;
      _openSequence = Platform::Tweens::Sequence()
                          .AppendInterval(kBodyPopDelay)
                          .Append(Platform::Tweens::Scale(body, scale, kBodyGrowth)
                                      .SetEase(Platform::Ease::OutBack))
                          .InsertCallback(kBodyPopDelay + kBoxHideAfterGrowthStart, [box] {
                            if (box) box->SetActive(false);
                          });
      break;
    }
    case InteractiveElementActivationState::Deactivated:
      break;
  }
  // Listeners run before the rest of a subclass's override: the ball's body and the cooking
  // place's button are updated after this call returns.
  _activationStateChanged.Raise(ElementRef(this), state);
}

// In this class _activated is an event; DinoBall has a counter of the same name, which hides it
// there.
void DinoInteractiveElementBehaviour::OnActivated() { _activated.Raise(ElementRef(this)); }

// The argument is ignored and the label is blanked, so the portion counts passed in are not
// displayed.
void DinoInteractiveElementBehaviour::SetDebugText(std::string_view) {
  if (_text) _text->SetText("");
}

void DinoInteractiveElementBehaviour::OnDestroy() {
  // Comes first, so the sequence cannot go on scaling a body that is being destroyed. The
  // subscriptions follow, because their sources may outlive this element.
  _openSequence.Kill();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  Platform::MonoBehaviour::OnDestroy();
}

}  // namespace Velmoor::App::Dino

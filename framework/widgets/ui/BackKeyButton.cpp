/*
 * Keeps one list of enabled buttons, shared by all instances, and lets the newest active one
 * answer the Escape key. Every instance polls the key in its own Update, so a shared frame number
 * makes sure that a single press is handled once. The chosen button then sends itself a synthetic
 * left click through the event system.
 */
#include "framework/widgets/ui/BackKeyButton.h"

#include <algorithm>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"

namespace Quarn::Engine::UI {

namespace {

// In the order they were enabled; dead handles (a test's engine gone) are skipped and pruned.
std::vector<Platform::Ref<BackKeyButton>>& EnabledButtons() {
  static std::vector<Platform::Ref<BackKeyButton>> buttons;
  return buttons;
}

// The frame whose key press was taken, so a press that enables another button does not pass the
// same key on to it.
int& TakenFrame() {
  // Frame counts are not negative, so -1 matches no frame before the first press.
  static int frame = -1;
  return frame;
}

}  // namespace

Platform::Ref<BackKeyButton> BackKeyButton::Attach(
    const Platform::Ref<Platform::GameObject>& object) {
  if (!object) return {};
  if (auto existing = object->GetComponent<BackKeyButton>()) return existing;
  return object->AddComponent<BackKeyButton>();
}

Platform::Ref<BackKeyButton> BackKeyButton::Current() {
  auto& buttons = EnabledButtons();
  std::erase_if(buttons, [](const Platform::Ref<BackKeyButton>& b) { return !b; });
  // Searches from the back because the newest button is last.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if ((*it)->IsActiveAndEnabled()) return *it;
  return {};
}

void BackKeyButton::OnEnable() {
  auto& buttons = EnabledButtons();
  const Platform::Ref<BackKeyButton> self(this);
  // Removing the old entry first avoids duplicates and moves the button to the end: with A, B in
  // the list, enabling A again gives B, A.
  std::erase(buttons, self);
  buttons.push_back(self);
}

void BackKeyButton::OnDisable() {
  std::erase(EnabledButtons(), Platform::Ref<BackKeyButton>(this));
}

void BackKeyButton::Update() {
  if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) return;
  const int frame = Platform::Time::FrameCount();
  if (TakenFrame() == frame || Current() != Platform::Ref<BackKeyButton>(this)) return;
  // Marked before Press, whose handlers may disable this button and make another one current; that
  // one's Update can still run in this frame. It also counts as taken when Press does nothing.
  TakenFrame() = frame;
  Press();
}

bool BackKeyButton::Interactable() const {
  const Platform::Ref<Platform::GameObject> object = GameObject();
  if (!object || !object->ActiveInHierarchy()) return false;
  // A selectable on the object decides alone; canvas groups are asked directly just for objects
  // without one.
  if (const auto selectable = object->GetComponent<Platform::Selectable>())
    return selectable->IsActive() && selectable->IsInteractable();
  return Platform::CanvasGroup::EffectiveInteractable(*object);
}

void BackKeyButton::Press() {
  if (!Interactable()) return;
  const Platform::Ref<Platform::GameObject> object = GameObject();
  // Shared ownership is needed because handlers may call Share on the data, as ButtonWithEvents
  // does on pointer enter.
  auto data = std::make_shared<Platform::PointerEventData>(Platform::EventSystem::Current());
  data->SetButton(Platform::PointerEventData::InputButton::Left);
  data->SetEligibleForClick(true);
  data->SetRawPointerPress(object);
  data->SetPointerPress(object);
  data->SetPointerClick(object);
  data->SetClickCount(1);
  data->SetClickTime(Platform::Time::UnscaledTime());
  Platform::ExecuteEvents::Execute(object, *data, Platform::ExecuteEvents::PointerDownHandler);
  Platform::ExecuteEvents::Execute(object, *data, Platform::ExecuteEvents::PointerUpHandler);
  Platform::ExecuteEvents::Execute(object, *data, Platform::ExecuteEvents::PointerClickHandler);
}

}  // namespace Quarn::Engine::UI

/*
 * Holds an on/off state, fades a graphic to match it and keeps a toggle group informed. Clicks,
 * submits and SetIsOn all end in Set, which lets an active group override the new state before the
 * effect and the event run. Enabling joins the group and disabling leaves it, while group_ keeps
 * the reference in between.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

void Toggle::SetGraphic(Ref<Graphic> graphic) {
  graphic_ = graphic;
  PlayEffect(true);
}

void Toggle::Start() {
  Selectable::Start();
  PlayEffect(true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_, false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::OnDidApplyAnimationProperties() {
  // An animation that faded the check mark decides the state.
  if (Graphic* graphic = graphic_.Get()) {
    if (Ref<CanvasRenderer> renderer = graphic->CanvasRenderer()) {
      const bool shown = !Mathf::Approximately(renderer->GetColor().a, 0.0f);
      if (isOn_ != shown) {
        // Puts the state back to what the graphic shows so that Set sees a change and runs the
        // group, effect and event steps. With isOn_ animated to true over an invisible graphic, it
        // goes to false here and Set(true) turns it on again.
        isOn_ = shown;
        Set(!shown, true);
      }
    }
  }
  Selectable::OnDidApplyAnimationProperties();
}

void Toggle::SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue) {
  Ref<Toggle> self(this);
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(self);
  // Disabling keeps the group for the next enable.
  if (setMemberValue) group_ = newGroup;
  ToggleGroup* group = newGroup.Get();
  // Registration comes before the notification, because NotifyToggleOn throws for a toggle that is
  // not a member.
  if (group != nullptr && IsActive()) group->RegisterToggle(self);
  if (group != nullptr && isOn_ && IsActive()) group->NotifyToggleOn(self);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* group = group_.Get();
  if (group != nullptr && group->IsActiveAndEnabled() && IsActive()) {
    // isOn_ is already stored, so AnyTogglesOn counts this toggle with its new state. Switching
    // off the last one on finds none and turns it back on; the effect and event below still run,
    // with true.
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(Ref<Toggle>(this), sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* graphic = graphic_.Get())
    graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace Platform

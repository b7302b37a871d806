/*
 * Tracks hover, press, selection and interactability for a control and shows the resulting state
 * as a tint, a sprite or an animation trigger. The pointer and selection handlers change one flag
 * each and call EvaluateAndTransitionToSelectionState, while the property setters go through
 * OnSetProperty; both work the state out afresh with CurrentSelectionState and hand it to
 * DoStateTransition. The canvas groups' verdict is cached in groupsAllowInteraction_ and refreshed
 * on enabling, reparenting and group changes. Enabled controls also share one static list, which
 * OnEnable joins and OnDisable leaves.
 */
#include "platform/ui/controls/Selectable.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"

namespace Platform {

namespace {
// Being local to the function, the list is built on first use and does not depend on static
// initialisation order. Its raw pointers own nothing, so OnDisable has to remove each entry.
std::vector<Selectable*>& Registered() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a control while iterating over it can
// invalidate the iterators.
const std::vector<Selectable*>& Selectable::AllSelectables() { return Registered(); }

void Selectable::SetTransition(Transition value) {
  if (transition_ == value) return;
  transition_ = value;
  OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& value) {
  if (colors_ == value) return;
  colors_ = value;
  OnSetProperty();
}

void Selectable::SetSpriteState(const Platform::SpriteState& value) {
  if (spriteState_ == value) return;
  spriteState_ = value;
  OnSetProperty();
}

void Selectable::SetAnimationTriggers(const Platform::AnimationTriggers& value) {
  if (triggers_ == value) return;
  triggers_ = value;
  OnSetProperty();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  if (targetGraphic_ == graphic) return;
  targetGraphic_ = graphic;
  OnSetProperty();
}

Ref<Image> Selectable::Image() const { return targetGraphic_.As<Platform::Image>(); }

void Selectable::SetImage(Ref<Platform::Image> image) { SetTargetGraphic(image); }

Ref<Animator> Selectable::Animator() const { return GetComponent<Platform::Animator>(); }

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // interactable_ is already false here, so if the deselection calls back into OnDeselect, that
  // handler clears its flag without starting a transition. OnSetProperty below then shows
  // Disabled.
  if (!interactable_) {
    Ref<EventSystem> system = EventSystem::Current();
    if (system && system->CurrentSelectedGameObject() == GameObject())
      system->SetSelectedGameObject(nullptr);
  }
  OnSetProperty();
}

void Selectable::Select() {
  Ref<EventSystem> system = EventSystem::Current();
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(GameObject());
}

void Selectable::Awake() {
  UIBehaviour::Awake();
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  auto& all = Registered();
  // The search keeps a control from being listed twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  Ref<EventSystem> system = EventSystem::Current();
  // InstantClearState forgets the selection on disabling, so it is read back from the event
  // system, which may still hold this object.
  if (system && system->CurrentSelectedGameObject() == GameObject()) hasSelection_ = true;
  isPointerDown_ = false;
  // Must come before CurrentSelectionState, which relies on the cached result through
  // IsInteractable.
  groupsAllowInteraction_ = ParentGroupAllowsInteraction();
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  std::erase(Registered(), this);
  InstantClearState();
  UIBehaviour::OnDisable();
}

void Selectable::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  OnCanvasGroupChanged();
}

void Selectable::OnApplicationFocus(bool hasFocus) {
  // A press held while the window lost focus never gets its release.
  if (!hasFocus && IsPressed()) InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
  const bool allows = ParentGroupAllowsInteraction();
  // Many group changes leave the result for this control unchanged; only a different answer starts
  // a transition.
  if (allows != groupsAllowInteraction_) {
    groupsAllowInteraction_ = allows;
    OnSetProperty();
  }
}

void Selectable::OnDidApplyAnimationProperties() { OnSetProperty(); }

bool Selectable::ParentGroupAllowsInteraction() const {
  for (Ref<Platform::Transform> t = Transform(); t; t = t->Parent()) {
    for (const Ref<CanvasGroup>& group : t->GetComponents<CanvasGroup>()) {
      // A group that is switched off, or whose destruction is under way, no longer counts.
      if (!group->IsActiveAndEnabled()) continue;
      // Tested before IgnoreParentGroups, so a group that ignores its parents can still block its
      // own subtree. If it allows interaction, the walk ends there and a blocking group higher up
      // has no effect.
      if (!group->Interactable()) return false;
      if (group->IgnoreParentGroups()) return true;
    }
  }
  return true;
}

// The order of the tests is the priority: a control that is pressed, selected and hovered at once
// shows Pressed, and Selected after release.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Unlike EvaluateAndTransitionToSelectionState this does not require the control to be
// interactable, which makes it the route by which a control turned off at run time comes to show
// Disabled.
void Selectable::OnSetProperty() { DoStateTransition(CurrentSelectionState(), false); }

// Applies the look directly instead of through DoStateTransition, whose check for an active object
// could skip it while the object is being deactivated. Hover is forgotten too, so it shows again
// only after another OnPointerEnter.
void Selectable::InstantClearState() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  switch (transition_) {
    case Transition::ColorTint:
      // Plain white rather than colors_.normalColor, so no tint from the colour block is left on
      // the graphic.
      StartColorTween(Color::White(), true);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(nullptr);
      break;
    case Transition::Animation:
      TriggerAnimation(triggers_.normalTrigger);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Ref<Platform::GameObject> object = GameObject();
  if (!object || !object->ActiveInHierarchy()) return;
  Color tint;
  Ref<Sprite> sprite;
  std::string trigger;
  switch (state) {
    // Normal has no sprite of its own: sprite stays null, and a sprite swap then passes null as
    // the override.
    case SelectionState::Normal:
      tint = colors_.normalColor;
      trigger = triggers_.normalTrigger;
      break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite;
      trigger = triggers_.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite;
      trigger = triggers_.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite;
      trigger = triggers_.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite;
      trigger = triggers_.disabledTrigger;
      break;
  }
  switch (transition_) {
    case Transition::ColorTint:
      StartColorTween(tint * colors_.colorMultiplier, instant);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(sprite);
      break;
    case Transition::Animation:
      TriggerAnimation(trigger);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::StartColorTween(const Color& targetColor, bool instant) {
  Graphic* graphic = targetGraphic_.Get();
  if (graphic == nullptr) return;
  graphic->CrossFadeColor(targetColor, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const Ref<Sprite>& sprite) {
  if (Ref<Platform::Image> image = Image()) image->SetOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
  // An empty name leaves before the resets below, so a state without a trigger keeps the animator
  // as it was.
  if (transition_ != Transition::Animation || trigger.empty()) return;
  Ref<Platform::Animator> animator = Animator();
  if (!animator || !animator->IsActiveAndEnabled() || !animator->RuntimeAnimatorController())
    return;
  // An Animator trigger stays set until a transition consumes it, so one left from an earlier
  // state could fire later. The resets must come before SetTrigger, or they would cancel the new
  // trigger as well.
  animator->ResetTrigger(triggers_.normalTrigger);
  animator->ResetTrigger(triggers_.highlightedTrigger);
  animator->ResetTrigger(triggers_.pressedTrigger);
  animator->ResetTrigger(triggers_.selectedTrigger);
  animator->ResetTrigger(triggers_.disabledTrigger);
  animator->SetTrigger(trigger);
}

bool Selectable::IsHighlighted() const {
  if (!IsActive() || !IsInteractable()) return false;
  // Matches the priority in CurrentSelectionState: hover counts only when neither a press nor the
  // selection outranks it.
  return isPointerInside_ && !isPointerDown_ && !hasSelection_;
}

bool Selectable::IsPressed() const {
  if (!IsActive() || !IsInteractable()) return false;
  return isPointerDown_;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The handlers set their flags before calling this, so input received while the control is not
  // interactable is still recorded and can show once OnSetProperty runs after it is turned on
  // again.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // The press flag is left alone, so a control held down while the pointer slides off it still
  // shows Pressed until the button is released.
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  // With the selection gone, the state falls back to Highlighted if the pointer is still inside,
  // otherwise to Normal, unless a press is being held.
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace Platform

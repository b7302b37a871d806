/*
 * Setters store a value and call Changed() only when it differs, so a redundant write causes no
 * rebatching and no broadcast. No effective value is cached: each static query walks up the
 * parents through WalkGroups and folds the raw values it meets. UIBehaviour broadcasts tell the
 * subtree when to ask again.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) {
  // Clamping comes before the comparison, so writing 1.5 to a group already at 1 counts as no
  // change.
  alpha = Mathf::Clamp01(alpha);
  if (alpha_ == alpha) return;
  alpha_ = alpha;
  Changed();
}

void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts_ == value) return;
  blocksRaycasts_ = value;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  Changed();
}

void CanvasGroup::Changed() {
  // Batches carry the groups' alpha and raycasts their flags.
  ChangeCounters::StructureChanged();
  // The walk skips a disabled group, so its edits alter nothing below; OnEnable broadcasts once it
  // counts again.
  if (IsActiveAndEnabled()) UIBehaviour::BroadcastCanvasGroupChanged(*GameObject());
}

void CanvasGroup::OnEnable() {
  UIBehaviour::OnEnable();
  UIBehaviour::BroadcastCanvasGroupChanged(*GameObject());
}

void CanvasGroup::OnDisable() {
  UIBehaviour::OnDisable();
  // When the object itself goes inactive, everything below goes with it.
  if (GameObject()->ActiveInHierarchy()) UIBehaviour::BroadcastCanvasGroupChanged(*GameObject());
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                         const Ref<Camera>& /*eventCamera*/) {
  return blocksRaycasts_;
}

namespace {
// Visits the enabled groups from `object` up, through the object of the first one that ignores
// its parent groups.
template <class F>
void WalkGroups(const GameObject& object, F visit) {
  for (Ref<Transform> t = object.Transform(); t; t = t->Parent()) {
    bool stop = false;
    for (const Ref<CanvasGroup>& group : t->GetComponents<CanvasGroup>()) {
      if (!group || !group->IsActiveAndEnabled()) continue;
      visit(*group);
      // Only noted here, because the remaining groups on this same object must still be visited
      // before the walk ends.
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Platform::GameObject& object) {
  float alpha = 1.0f;
  // With 0.5 on the object, 0.8 on a parent that ignores its parent groups and 0.5 above that, the
  // result is 0.5 * 0.8 = 0.4.
  WalkGroups(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Platform::GameObject& object) {
  bool value = true;
  WalkGroups(object, [&](const CanvasGroup& g) { value = value && g.Interactable(); });
  return value;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Platform::GameObject& object) {
  bool value = true;
  WalkGroups(object, [&](const CanvasGroup& g) { value = value && g.BlocksRaycasts(); });
  return value;
}

}  // namespace Platform

/*
 * Turns a screen's calls into animator parameters, tweens and dirt on one avatar, and turns
 * pointer input and animator state back into events. The constructor gathers the hierarchy,
 * subscriptions and parts that the other methods rely on. Animator calls go through
 * ForEachAnimator and transform calls through ModelRoot; both do nothing when the hierarchy
 * reference is empty. DoMove, DoRotate and JoinRotate share moveSequence_, so the order in which
 * they are called decides which tween is stopped, replaced or extended. Dispose ends all of this
 * and also runs from the destructor.
 */
#include "english/avatar/AvatarController.h"

#include <functional>
#include <utility>

#include "base/Format.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

namespace {

// SetDirtyBody compares part names with this text to tell the head from the body. It must equal
// the object name in the model, or the head is treated as a body part.
constexpr const char* kHeadPartName = "cat_head";

// A rotation by `euler` degrees added around the transform's own axes, linear: each step turns
// the local rotation from where it was when the tween started.
Platform::Tween LocalAxisAddRotation(const Platform::Ref<Platform::Transform>& transform,
                                     const Platform::Vector3& euler, float duration) {
  // Held through a shared pointer so that copies of the lambda see the same start rotation. It
  // stays empty until the first step, so a tween waiting in a sequence starts from the rotation
  // that the earlier steps leave behind.
  auto start = std::make_shared<std::optional<Platform::Quaternion>>();
  return Platform::Tweens::To(
             [transform, euler, start](float t) {
               // The transform can go away while the tween is still running, for instance in a
               // caller's sequence that Dispose does not kill.
               if (!transform) return;
               if (!*start) *start = transform->LocalRotation();
               // Each step is computed from the stored start and not from the step before, so
               // rounding does not add up and the frame rate does not matter. With euler (0, 90,
               // 0), t = 0.5 gives the start rotation turned by 45 degrees around its own y axis.
               transform->SetLocalRotation(**start * Platform::Quaternion::Euler(euler * t));
             },
             0.0f, 1.0f, duration)
      .SetTarget(transform)
      .SetEase(Platform::Ease::Linear);
}

}  // namespace

std::int32_t AvatarController::TeethCleaningFullPathHash() {
  // Hashed on the first call and reused, as OnLateUpdate needs it at every late update. The layer
  // name is part of the path, so renaming the layer or the state in the animator would end the
  // match.
  static const std::int32_t hash = Platform::Animator::StringToHash("Base Layer.TeethCleaning");
  return hash;
}

AvatarController::AvatarController(Platform::Ref<Platform::GameObject> avatar,
                                   bool applyCustomParts)
    : customizer_(std::make_unique<AvatarCustomizerController>()), avatar_(std::move(avatar)) {
  eventProxy_ = WordvaleGameState::GetService<EngineEventProxy>();
  lateUpdate_ = eventProxy_->LateUpdated().Subscribe([this] { OnLateUpdate(); });

  hierarchy_ = avatar_->GetComponent<AvatarHierarchy>();
  // Without a hierarchy nothing else can work. As the constructor does not finish, the destructor
  // and its Dispose do not run, and the avatar object is left to the caller.
  if (!hierarchy_)
    throw Base::ArgumentException("The avatar '" + avatar_->Name() +
                                  "' carries no AvatarHierarchy.");
  // The proxy is optional: an avatar without one still animates and moves but raises neither click
  // nor swipe.
  if (const auto& proxy = hierarchy_->PointerEvent) {
    pointerUp_ =
        proxy->PointerUp.Subscribe([this](Platform::PointerEventData& data) { OnPointerUp(data); });
    endDrag_ =
        proxy->EndDrag.Subscribe([this](Platform::PointerEventData&) { swipeOnAvatar_.Raise(); });
  }

  // The list is filled once. Renderers added to the avatar later get no part controller, so
  // SetDirtyBody does not reach them.
  for (const Platform::Ref<Platform::Renderer>& renderer :
       hierarchy_->GameObject()->GetComponentsInChildren<Platform::Renderer>())
    parts_.push_back(std::make_shared<AvatarPartController>(renderer->GameObject()));

  customizer_->SetAvatar(avatar_);
  if (applyCustomParts) customizer_->LoadPlayerCustomizations();
  // Must follow the loop that fills parts_, because SetDirtyBody walks that list. Duration 0 asks
  // for no fade.
  SetDirtyBody(false, 0, DirtyParts::All);
}

AvatarController::~AvatarController() { Dispose(); }

Platform::Ref<Platform::Transform> AvatarController::Root() const {
  return hierarchy_ ? hierarchy_->Transform() : nullptr;
}

Platform::Ref<Platform::Transform> AvatarController::ModelRoot() const {
  return hierarchy_ ? hierarchy_->ModelRoot : nullptr;
}

template <class F>
void AvatarController::ForEachAnimator(F&& action) const {
  if (!hierarchy_) return;
  for (const Platform::Ref<Platform::Animator>& animator : hierarchy_->Animators) action(animator);
}

// ---- animators ---------------------------------------------------------------------------------

void AvatarController::Hello() {
  ForEachAnimator([](const auto& animator) { animator->SetTrigger("Tap"); });
}

void AvatarController::Swipe() {
  ForEachAnimator([](const auto& animator) { animator->SetTrigger("Swipe"); });
}

void AvatarController::Shake() {
  ForEachAnimator([](const auto& animator) { animator->SetTrigger("Shake"); });
}

void AvatarController::Sad() {
  ForEachAnimator([](const auto& animator) { animator->SetTrigger("Sad"); });
}

void AvatarController::Answered(AnswerAnimationVariant variant) {
  ForEachAnimator([variant](const auto& animator) {
    animator->SetTrigger("Answer");
    // The enumerator's number goes straight to the animator, so renumbering AnswerAnimationVariant
    // would select other animations.
    animator->SetInteger("AnswerVariant", static_cast<int>(variant));
  });
}

void AvatarController::SetTalk(bool value) {
  ForEachAnimator([value](const auto& animator) {
    if (animator) animator->SetBool("Talk", value);
  });
}

void AvatarController::SetListening(bool value) {
  ForEachAnimator([value](const auto& animator) { animator->SetBool("Listening", value); });
}

void AvatarController::SetThinking(bool value) {
  ForEachAnimator([value](const auto& animator) { animator->SetBool("Thinking", value); });
}

void AvatarController::SetSeating(bool value) {
  ForEachAnimator([value](const auto& animator) { animator->SetBool("Seating", value); });
}

void AvatarController::SetDirtyTooth(bool value) {
  ForEachAnimator([value](const auto& animator) { animator->SetBool("DirtyTooth", value); });
}

void AvatarController::SetIdleVariantEnabled(bool value) {
  ForEachAnimator(
      [value](const auto& animator) { animator->SetBool("IdleVariantEnabled", value); });
}

void AvatarController::SetSleep(bool sleep) {
  // lastSleep_ starts as false, so SetSleep(false) on a new avatar writes nothing.
  if (sleep == lastSleep_) return;
  lastSleep_ = sleep;
  const char* parameter = sleep ? "SleepStart" : "SleepStop";
  ForEachAnimator([parameter](const auto& animator) { animator->SetBool(parameter, true); });
}

void AvatarController::SetEatState(std::int32_t state) {
  ForEachAnimator([state](const auto& animator) { animator->SetInteger("EatState", state); });
}

void AvatarController::SetUnderWater(std::int32_t state) {
  ForEachAnimator(
      [state](const auto& animator) { animator->SetInteger("UnderWaterVariant", state); });
}

void AvatarController::SetSadness(float maxNeed) {
  // Both limits are strict: 0.6 still gives 0, 0.7 gives 1, 0.99 still gives 1 and 1.0 gives 2.
  const int value = maxNeed > 0.99f ? 2 : maxNeed > 0.6f ? 1 : 0;
  ForEachAnimator([value](const auto& animator) {
    if (Velmoor::Lib::Extensions::Extensions::ContainsParam(animator, "SadnessVariant"))
      animator->SetInteger("SadnessVariant", value);
  });
}

void AvatarController::PlayAnimation(const std::string& animationName,
                                     float normalizedTransitionDuration) {
  Quarn::LogUtil::Log("[Avatar] PlayAnimation " + animationName);
  ForEachAnimator([&](const auto& animator) {
    animator->CrossFade(animationName, normalizedTransitionDuration);
  });
}

// ---- transforms --------------------------------------------------------------------------------

void AvatarController::SetScale(float scale) {
  if (const auto model = ModelRoot()) model->SetLocalScale(Platform::Vector3(scale, scale, scale));
}

void AvatarController::DoMove(const Platform::Vector3& position, const Platform::Vector3& scale,
                              float duration) {
  // Killed before anything else, even for an immediate placement; a sequence still running would
  // overwrite the values set below on its next step.
  moveSequence_.Kill();
  const auto model = ModelRoot();
  if (!model) return;
  // Move and scale run side by side over the same time. A duration of zero or less skips the tween
  // and applies both values at once.
  if (duration > 0) {
    moveSequence_ = Platform::Tweens::Sequence()
                        .Append(Platform::Tweens::Move(model, position, duration))
                        .Join(Platform::Tweens::Scale(model, scale, duration));
    return;
  }
  model->SetPosition(position);
  model->SetLocalScale(scale);
}

// With a positive duration euler is an amount to add; otherwise it is the final local rotation.
// From a local y of 30, euler (0, 90, 0) ends at 120 in the first case and at 90 in the second.
void AvatarController::DoRotate(const Platform::Vector3& euler, float duration,
                                std::optional<Platform::Sequence> sequence) {
  const auto model = ModelRoot();
  if (!model) return;
  if (sequence) {
    // The avatar's own sequence stops so that it does not turn the model against the caller's. The
    // caller's sequence is not stored in moveSequence_, so stopping it remains the caller's task.
    moveSequence_.Kill();
    if (duration > 0) {
      sequence->Append(LocalAxisAddRotation(model, euler, duration));
      return;
    }
  } else if (duration > 0) {
    // The previous sequence is left to run, as the callers expect.
    moveSequence_ =
        Platform::Tweens::Sequence().Append(LocalAxisAddRotation(model, euler, duration));
    return;
  }
  model->SetLocalEulerAngles(euler);
}

void AvatarController::JoinRotate(const Platform::Vector3& euler, float duration,
                                  std::optional<Platform::Sequence> sequence) {
  const auto model = ModelRoot();
  if (!model) return;
  if (duration > 0) {
    const Platform::Tween rotation =
        Platform::Tweens::Rotate(model, euler, duration, Platform::RotateMode::FastBeyond360);
    if (sequence) {
      sequence->Join(rotation);
    } else {
      // A sequence that was never made, has finished or was killed is replaced, while a running
      // one is extended. Called right after DoMove, this turns the model while it moves; called
      // before DoMove, the rotation is killed with the sequence.
      if (!moveSequence_.IsActive()) moveSequence_ = Platform::Tweens::Sequence();
      moveSequence_.Join(rotation);
    }
    return;
  }
  model->SetLocalEulerAngles(euler);
}

void AvatarController::SetSortingOrder(std::int32_t order) {
  const auto model = ModelRoot();
  if (!model) return;
  if (const auto group = model->GetComponent<Platform::SortingGroup>())
    group->SetSortingOrder(order);
}

void AvatarController::SetVisible(bool visible) {
  // Only switches the object off or on. The subscriptions and moveSequence_ live on until Dispose.
  if (hierarchy_) hierarchy_->GameObject()->SetActive(visible);
}

Platform::Ref<Platform::Transform> AvatarController::GetBone(const std::string& boneName) const {
  const auto model = ModelRoot();
  if (!model || boneName.empty()) return nullptr;
  if (auto found = model->Find(boneName)) return found;
  // A slash path that Find could not resolve ends here, because the search below compares single
  // object names.
  if (boneName.find('/') != std::string::npos) return nullptr;
  // A plain name is looked for at any depth, first match depth first.
  std::function<Platform::Ref<Platform::Transform>(const Platform::Ref<Platform::Transform>&)>
      search = [&](const Platform::Ref<Platform::Transform>& parent)
      -> Platform::Ref<Platform::Transform> {
    // Each child is checked before its own children, and a whole branch before the next sibling.
    // With A/B/paw and C/paw, in that order, "paw" gives the one under A although it lies deeper.
    for (int i = 0; i < parent->ChildCount(); ++i) {
      const auto child = parent->GetChild(i);
      if (child->GameObject()->Name() == boneName) return child;
      if (auto below = search(child)) return below;
    }
    return nullptr;
  };
  return search(model);
}

// ---- dirt --------------------------------------------------------------------------------------

void AvatarController::SetDirtyBody(bool enabled, float duration, DirtyParts dirtyParts) {
  Quarn::LogUtil::Log(
      Base::Format("SetDirtyBody {0} {1:F3} {2}", enabled, duration, ToString(dirtyParts)));
  const auto bits = static_cast<std::int32_t>(dirtyParts);
  if (bits == 0) return;
  for (const auto& part : parts_) {
    // Every part that is not the head counts as body, so each part answers to exactly one flag and
    // is left untouched when that flag is not in the mask.
    const bool head = part->Name() == kHeadPartName;
    const auto bit = static_cast<std::int32_t>(head ? DirtyParts::Head : DirtyParts::Body);
    if ((bits & bit) != 0) part->SetDetails(enabled, duration);
  }
}

// ---- life --------------------------------------------------------------------------------------

void AvatarController::OnPointerUp(Platform::PointerEventData& data) {
  // The release that ends a drag comes through here too; without this test a swipe would also
  // count as a click.
  if (data.Dragging()) return;
  clickOnAvatar_.Raise();
}

void AvatarController::OnLateUpdate() {
  if (!hierarchy_ || !hierarchy_->EmotionAnimator) return;
  const bool cleaning =
      hierarchy_->EmotionAnimator->GetCurrentAnimatorStateInfo(0).FullPathHash() ==
      TeethCleaningFullPathHash();
  // The state is polled, and the event is raised only when it changes. The flag starts as false,
  // so the first event reports true. It is stored before raising, so a handler that leads back
  // here does not raise the same change again.
  if (cleaning == teethCleaningAnimated_) return;
  teethCleaningAnimated_ = cleaning;
  teethCleaningChanged_.Raise(cleaning);
}

void AvatarController::Dispose() {
  // The flag is set before any cleanup, so a repeated or nested call returns at once, including
  // the one from the destructor after an explicit Dispose.
  if (std::exchange(disposed_, true)) return;
  // The tween and the subscriptions end before the avatar object is destroyed, so neither a step
  // nor a callback works on it during the teardown.
  moveSequence_.Kill();
  lateUpdate_.Dispose();
  pointerUp_.Dispose();
  endDrag_.Dispose();
  for (const auto& part : parts_) part->Dispose();
  if (avatar_) Platform::Object::Destroy(avatar_);
}

}  // namespace Velmoor::App::Wordvale

/*
 * Turns the conversation's calls into parameters of one animator: triggers for single gestures,
 * bools for states that last until they are set back, and a cross-fade for an animation the caller
 * names. The animator is fetched from the hierarchy on every call, so nothing is cached here.
 * Talk, Listening and Thinking are independent: setting one does not clear another, so the caller
 * has to switch each off itself.
 */
#include "english/avatar/SimpleAvatarController.h"

#include <utility>

#include "english/avatar/AvatarHierarchy.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale {

SimpleAvatarController::SimpleAvatarController(Platform::Ref<SimpleAvatarHierarchy> hierarchy)
    : hierarchy_(std::move(hierarchy)) {}

SimpleAvatarController::~SimpleAvatarController() = default;

namespace {

// Gives none both for a missing hierarchy and for one without an animator; the callers test the
// result, so either case makes the call do nothing.
Platform::Ref<Platform::Animator> AnimatorOf(const Platform::Ref<SimpleAvatarHierarchy>& h) {
  return h ? h->Animator : nullptr;
}

}  // namespace

void SimpleAvatarController::Hello() {
  if (const auto animator = AnimatorOf(hierarchy_)) animator->SetTrigger("Tap");
}

void SimpleAvatarController::Swipe() {
  if (const auto animator = AnimatorOf(hierarchy_)) animator->SetTrigger("Swipe");
}

void SimpleAvatarController::SetTalk(bool value) {
  if (const auto animator = AnimatorOf(hierarchy_)) animator->SetBool("Talk", value);
}

void SimpleAvatarController::SetListening(bool value) {
  if (const auto animator = AnimatorOf(hierarchy_)) animator->SetBool("Listening", value);
}

void SimpleAvatarController::SetThinking(bool value) {
  if (const auto animator = AnimatorOf(hierarchy_)) animator->SetBool("Thinking", value);
}

void SimpleAvatarController::Answered(AnswerAnimationVariant variant) {
  if (const auto animator = AnimatorOf(hierarchy_)) {
    animator->SetTrigger("Answer");
    // The animator gets the enum's bare number, so renumbering AnswerAnimationVariant changes
    // which value its AnswerVariant parameter receives.
    animator->SetInteger("AnswerVariant", static_cast<int>(variant));
  }
}

void SimpleAvatarController::Shake() {
  Quarn::LogUtil::LogWarning("[Avatar] Shake is not supported by the simple avatar");
}

void SimpleAvatarController::Sad() {
  Quarn::LogUtil::LogWarning("[Avatar] Sad is not supported by the simple avatar");
}

void SimpleAvatarController::PlayAnimation(const std::string& animationName,
                                           float /*normalizedTransitionDuration*/) {
  Quarn::LogUtil::Log("[Avatar] PlayAnimation " + animationName);
  if (const auto animator = AnimatorOf(hierarchy_)) animator->CrossFade(animationName, 0.0f);
}

void SimpleAvatarController::Dispose() {
  if (hierarchy_) Platform::Object::Destroy(hierarchy_->GameObject());
}

}  // namespace Velmoor::App::Wordvale

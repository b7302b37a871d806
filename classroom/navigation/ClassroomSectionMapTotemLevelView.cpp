/*
 * Shows a level as an animated totem. LoadData picks a skin from the marker's type and the level's
 * icon, then a state from the level's flags and result. SetSkin has to run before SetState, which
 * takes the icon, its color and the star permission from the chosen skin. Disabled materials
 * follow later, in LateUpdate. The effects set animator parameters and learn of their end through
 * the reactors that OnReactors subscribes to, which OnDestroy releases.
 */
#include "classroom/navigation/ClassroomSectionMapTotemLevelView.h"

#include <exception>
#include <string>

#include "base/Errors.h"
#include "classroom/core/ClassroomData.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

namespace {

using LevelType = ClassroomSectionMapBlockData::LevelType;
constexpr float NotCompleteGlowSeconds = 3.0f;
constexpr float MaxAnimatorOffsetSeconds = 10.0f;

void ShowTotemPart(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ClassroomSectionMapTotemLevelView::LoadData(std::shared_ptr<ClassroomLevelData> data) {
  ClassroomSectionMapLevelBaseView::LoadData(std::move(data));
  if (!_data) return;
  // Only Required and Unknown markers look at the level's icon; for the other types the type alone
  // decides the skin.
  switch (Type) {
    case LevelType::Required:
    case LevelType::Unknown:
      switch (_data->Icon) {
        case ClassroomLevelIcon::Video: SetSkin(SkinType::Video); break;
        case ClassroomLevelIcon::Song: SetSkin(SkinType::Song); break;
        case ClassroomLevelIcon::Task: SetSkin(SkinType::Task1); break;
        case ClassroomLevelIcon::Entertainment: SetSkin(SkinType::Entertainment); break;
        default: SetSkin(SkinType::Task2); break;
      }
      break;
    case LevelType::Preassesment: SetSkin(SkinType::Preassesment); break;
    case LevelType::Exam: SetSkin(SkinType::Exam); break;
    default: SetSkin(SkinType::Task2); break;
  }
  // The order of the tests is the priority: a level that is both coming soon and locked shows as
  // coming soon, and the result matters only once neither lock test applies.
  if (_data->ComingSoon) {
    SetState(StateType::ComingSoon);
  } else if (_data->Locked || _data->LevelWasLocked.value_or(false)) {
    // Waits for the opening effect when it was locked at the last level start.
    SetState(StateType::Blocked);
  } else if (_data->Result < 0) {
    // A negative result means not played yet. A result of 0 goes to the next branch and shows as
    // completed with empty stars.
    SetState(StateType::ReadyToPlay);
  } else {
    SetStars(_data->Result);
    SetState(StateType::Completed);
  }
}

// The pointer leads into Skins and is kept in _skin, so the vector must not change while it is in
// use. The first entry of a type wins; null means there is none.
const ClassroomSectionMapTotemLevelView::Skin* ClassroomSectionMapTotemLevelView::GetSkin(
    SkinType type) const {
  for (const Skin& skin : Skins)
    if (skin.Type == type) return &skin;
  return nullptr;
}

const ClassroomSectionMapTotemLevelView::State* ClassroomSectionMapTotemLevelView::GetState(
    StateType type) const {
  for (const State& state : States)
    if (state.Type == type) return &state;
  return nullptr;
}

void ClassroomSectionMapTotemLevelView::SetSkin(SkinType type) {
  _skin = GetSkin(type);
  // The enum's number forms the skeleton's skin name and is also the animator's Skin value, so
  // renumbering SkinType breaks the link to the assets. A type with value 2 asks for "skin_2".
  const auto number = static_cast<std::int32_t>(type);
  if (TotemMecanim && TotemMecanim->Skeleton()) {
    const std::string skinName = "skin_" + std::to_string(number);
    // A skeleton without that skin must not stop the marker from loading: the error is logged and
    // the animator is still set.
    try {
      TotemMecanim->Skeleton()->SetSkin(skinName);
    } catch (const Base::Exception& error) {
      Quarn::LogUtil::LogError(*this, "Totem " + Id + ": " + error.what());
    }
  }
  if (TotemAnimator) {
    TotemAnimator->SetInteger("Skin", number);
    // Neighbouring totems should not move in step.
    TotemAnimator->Update(Platform::Random::Range(0.0f, MaxAnimatorOffsetSeconds));
  }
}

// The animator gets the status even if States has no entry for it. In that case the method stops
// early: the title is hidden, but the icon, materials and stars stay as they were.
void ClassroomSectionMapTotemLevelView::SetState(StateType type) {
  _state = GetState(type);
  if (TotemAnimator) TotemAnimator->SetInteger("Status", static_cast<std::int32_t>(type));
  ShowTotemPart(DownloadProgress, type == StateType::Downloading);
  if (Text) ShowTotemPart(Text->GameObject(), false);
  if (_state == nullptr) return;
  // The state either borrows the skin's icon or brings its own. If the result is null, the
  // renderer is switched off and so does not show the previous sprite.
  Platform::Ref<Platform::Sprite> icon = _state->UseSkinIcon ? (_skin ? _skin->Icon : nullptr)
                                                             : _state->Icon;
  if (Icon) {
    Icon->SetEnabled(static_cast<bool>(icon));
    if (icon) {
      Icon->SetSprite(icon);
      Icon->SetColor(_state->UseStateIconColor ? _state->StateIconColor
                                               : (_skin ? _skin->IconColor : Platform::Color()));
    }
  }
  if (_state->ShowTitle && Text) {
    Text->SetText(Title);
    ShowTotemPart(Text->GameObject(), true);
  }
  if (_state->UseDisabledMaterials) {
    _overrideMaterials = true;
    // Restarts the frame count, so each switch to a disabled look waits for the skeleton again.
    _overrideTickCounts = 0;
    if (TotemAnimator) TotemAnimator->SetBool("NoMove", true);
  } else {
    // A totem that was shown disabled (before its opening effect) gets its own look back.
    _overrideMaterials = false;
    if (TotemMecanim)
      for (const auto& material : TotemMaterials) TotemMecanim->RemoveMaterialOverride(material);
    if (TotemAnimator) TotemAnimator->SetBool("NoMove", false);
  }
  // State and skin must both allow stars; without a skin they are hidden.
  const bool showStars = _state->ShowStarts && _skin && _skin->ShowStarts;
  for (const auto& star : Stars)
    if (star) star->GameObject()->SetActive(showStars);
}

// After SetState asks for disabled materials, the first call sees count 0 and only raises it. The
// second clears the flag and applies the overrides, so the work is done once per request.
void ClassroomSectionMapTotemLevelView::LateUpdate() {
  if (!_overrideMaterials) return;
  // The first frame lets the skeleton rebuild with its new skin.
  if (_overrideTickCounts++ == 0) return;
  _overrideMaterials = false;
  if (!TotemMecanim || !_skin) return;
  // Materials are paired by index, and the shorter list sets the limit.
  for (std::size_t i = 0; i < TotemMaterials.size() && i < _skin->DisableMaterials.size(); ++i)
    if (TotemMaterials[i]) TotemMecanim->SetMaterialOverride(TotemMaterials[i], _skin->DisableMaterials[i]);
}

// Whole stars only, rounded down. With three stars the share is about 33.3, so 50 gives 1 and 99
// gives 2. 100 is answered before the division, so rounding cannot cost the last star.
std::int32_t ClassroomSectionMapTotemLevelView::GetStarsCount(std::int32_t percent) const {
  if (percent < 1) return 0;
  if (percent == 100) return 3;
  if (Stars.empty()) return 0;
  const float share = 100.0f / static_cast<float>(Stars.size());
  return static_cast<std::int32_t>(static_cast<float>(percent) / share);
}

void ClassroomSectionMapTotemLevelView::SetProgress(float progress) {
  if (TotemAnimator) TotemAnimator->SetFloat("Loading", progress);
}

// Fills the masks, while SetState decides whether the stars are visible. The percentage is passed
// as a fraction, 50 as 0.5, and each fill goes into the mask's x scale with y and z kept.
void ClassroomSectionMapTotemLevelView::SetStars(std::int32_t percent) {
  const auto count = static_cast<std::int32_t>(StarsMasks.size());
  ClassroomUtils::GetIndividualStarsPercent(
      static_cast<float>(percent) / 100.0f, count, [this, count](std::int32_t index, float fill) {
        if (index < 0 || index >= count) return;
        const auto& mask = StarsMasks[static_cast<std::size_t>(index)];
        if (!mask) return;
        Platform::Vector3 scale = mask->LocalScale();
        scale.x = fill;
        mask->SetLocalScale(scale);
      });
}

// The handler is attached to each reactor that carries the tag, and the subscriptions are held
// until OnDestroy. Without an animator or a matching reactor it does not run.
void ClassroomSectionMapTotemLevelView::OnReactors(const char* tag, Base::Action<> handler) {
  if (!TotemAnimator) return;
  for (const auto& reactor :
       TotemAnimator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
    if (reactor->Tag() != std::optional<std::string>(tag)) continue;
    _reactorSubscriptions.push_back(
        reactor->InRange().Subscribe([handler](const Platform::AnimatorStateInfo&) { handler(); }));
  }
}

void ClassroomSectionMapTotemLevelView::TurnOnStarsEffect(std::int32_t lastResult) {
  if (!_data || _data->Just4fun || Type == LevelType::Exam || Type == LevelType::Preassesment)
    return;
  const std::int32_t count = GetStarsCount(_data->Result);
  // Compares star counts, not percentages. With three stars, going from 40 to 60 stays at one star
  // and shows nothing; going from 40 to 70 rises from one to two and plays.
  if (GetStarsCount(lastResult) >= count) return;
  const Platform::Ref<ClassroomSectionMapTotemLevelView> self(this);
  OnReactors("StarsShowEnded", [self] {
    if (self && self->TotemAnimator) self->TotemAnimator->SetBool("StarsShowAnimated", false);
  });
  if (!TotemAnimator) return;
  TotemAnimator->SetInteger("Stars_count", count);
  TotemAnimator->SetBool("StarsShowAnimated", true);
}

// Only the animator changes here. When the unlocking animation reports its end, LoadData works out
// the final look from the record, so the caller clears LevelWasLocked first.
void ClassroomSectionMapTotemLevelView::TurnOnOpenEffect() {
  const Platform::Ref<ClassroomSectionMapTotemLevelView> self(this);
  OnReactors("UnlockedCompleted", [self] {
    if (self) self->LoadData(self->_data);
  });
  if (TotemAnimator)
    TotemAnimator->SetInteger("Status", static_cast<std::int32_t>(StateType::Unlocking));
}

void ClassroomSectionMapTotemLevelView::TurnOnNotCompleteEffect() {
  if (Type != LevelType::Exam || !TotemAnimator) return;
  TotemAnimator->SetBool("Glow", true);
  // Ends an earlier timer, which would cut the new glow short: on a second call after 2 seconds
  // the glow lasts until second 5, not second 3.
  _notCompletedTween.Kill();
  const Platform::Ref<ClassroomSectionMapTotemLevelView> self(this);
  _notCompletedTween = Platform::Tweens::DelayedCall(
      NotCompleteGlowSeconds,
      [self] {
        if (self && self->TotemAnimator) self->TotemAnimator->SetBool("Glow", false);
      },
      true);
  _notCompletedTween.SetTarget(GameObject());
}

// The base class decides which of the three callbacks runs. The finished one chooses by the same
// result test as LoadData, and the progress one sets the Downloading state before it passes the
// value to the animator.
void ClassroomSectionMapTotemLevelView::UpdateDownloadingState() {
  PollDownload([this](bool show) { ShowTotemPart(DownloadProgress, show); },
               [this] {
                 if (_data->Result < 0) {
                   SetState(StateType::ReadyToPlay);
                 } else {
                   SetStars(_data->Result);
                   SetState(StateType::Completed);
                 }
               },
               [this](float progress) {
                 SetState(StateType::Downloading);
                 SetProgress(progress);
               });
}

void ClassroomSectionMapTotemLevelView::PlayLockedAnimation(Base::Action<> completion) {
  if (!TotemAnimator) {
    // Nothing can play: the caller still hears back.
    if (completion) completion();
    return;
  }
  // Subscribed before the trigger is set, so the end of the animation cannot be missed.
  if (completion) OnReactors("TapEnded", completion);
  TotemAnimator->SetTrigger("Tap");
}

void ClassroomSectionMapTotemLevelView::PlayClickAnimation() {
  if (TotemAnimator) TotemAnimator->SetTrigger("Tap_open");
}

void ClassroomSectionMapTotemLevelView::Dispose() {
  ClassroomSectionMapLevelBaseView::Dispose();
  _notCompletedTween.Kill();
}

// Kills the timer here too, because the object may be destroyed without Dispose, and stops the
// polling so that its callbacks do not reach a destroyed marker.
void ClassroomSectionMapTotemLevelView::OnDestroy() {
  for (auto& subscription : _reactorSubscriptions) subscription.Dispose();
  _reactorSubscriptions.clear();
  _notCompletedTween.Kill();
  StopUpdateDownloadingState();
}

}  // namespace Velmoor::App::Classroom

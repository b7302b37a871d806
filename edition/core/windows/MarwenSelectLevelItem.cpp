/*
 * Drives one balloon from its creation to its flight. The constructor wires the button's pointer
 * events and records the material colours, the map then assigns a visual state and stars, and a
 * tap is only reported through Clicked, leaving the decision to the map. FlyWithHeroes ends the
 * sequence: it moves the heroes onto the balloon, waits for their jump and raises both before
 * calling the completion. Subscriptions and the flight tween are registered as disposables, since
 * their callbacks use the controller.
 */
#include "edition/core/windows/MarwenSelectLevelItem.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/MarwenVideoActivity.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core {

namespace {

constexpr const char* JumpCompletedTag = "JumpCompleted";

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

MarwenSelectLevelItemController::MarwenSelectLevelItemController(
    Platform::Ref<Platform::GameObject> instance, std::int32_t index,
    Platform::Ref<MarwenLevelDescription> level,
    Platform::Ref<Velmoor::Lib::Util::DraggableBehaviour> scrollPanel, float distanceBetweenItems)
    : _index(index),
      _distanceBetweenItems(distanceBetweenItems),
      _levelDescription(std::move(level)) {
  // An item without an instance or hierarchy is still a usable object: the methods that need
  // _hierarchy test it and do nothing. The map relies on this to keep one item per level.
  if (!instance) return;
  AddDisposable(instance);
  _hierarchy = instance->GetComponent<MarwenSelectLevelItemHierarchy>();
  if (!_hierarchy) {
    Quarn::LogUtil::LogError("[MarwenSelectLevelItemController] The balloon has no hierarchy");
    return;
  }
  if (const auto button = _hierarchy->Button) {
    using Data = Platform::PointerEventData;
    AddDisposable(button->PointerClick.Subscribe([this](Data&) { HandlePointerClicked(); }));
    // A drag that starts on a balloon scrolls the map.
    AddDisposable(button->PointerDown.Subscribe([scrollPanel](Data& data) {
      if (scrollPanel) scrollPanel->OnInitializePotentialDrag(data);
    }));
    AddDisposable(button->BeginDrag.Subscribe([scrollPanel](Data& data) {
      if (scrollPanel) scrollPanel->OnBeginDrag(data);
    }));
    AddDisposable(button->Drag.Subscribe([scrollPanel](Data& data) {
      if (scrollPanel) scrollPanel->OnDrag(data);
    }));
    AddDisposable(button->EndDrag.Subscribe([scrollPanel](Data& data) {
      if (scrollPanel) scrollPanel->OnEndDrag(data);
    }));
    // PointerDown has two subscribers, the scroll panel above and the dimming here; SetLocked
    // clears both.
    AddDisposable(button->PointerDown.Subscribe([this](Data&) { HandlePointerDown(); }));
    AddDisposable(button->PointerUp.Subscribe([this](Data&) { HandlePointerUp(); }));
  }
  UpdateYPosition();
  // Colours are recorded as one flat list over all renderers. SetColor walks the renderers and
  // materials in the same order with the same null tests, so a change to one loop needs the same
  // change in the other.
  for (const auto& renderer : _hierarchy->Renderers) {
    if (!renderer) continue;
    for (const auto& material : renderer->Materials())
      if (material) _colors.push_back(material->Color());
  }
}

// The owner may already have disposed the item; if not, this detaches the handlers that capture
// `this`.
MarwenSelectLevelItemController::~MarwenSelectLevelItemController() {
  if (!IsDisposed()) Dispose();
}

Platform::Ref<Platform::Transform> MarwenSelectLevelItemController::Transform() const {
  return _hierarchy ? _hierarchy->Transform() : Platform::Ref<Platform::Transform>();
}

// The x read here is the world position, which changes when the content panel scrolls, so the map
// calls this for each item after every move. With a spacing of 4, x = 2 gives a cosine of 0 and a
// height of 0.3, x = 4 gives 0.6 and x = 8 is back at 0. The spacing must not be 0, as it is the
// divisor.
void MarwenSelectLevelItemController::UpdateYPosition() {
  const Platform::Ref<Platform::Transform> transform = Transform();
  if (!transform) return;
  Platform::Vector3 position = transform->Position();
  position.y =
      0.3f - 0.3f * std::cos(std::numbers::pi_v<float> * position.x / _distanceBetweenItems);
  transform->SetPosition(position);
}

// The map calls this once per balloon. Each case sets only what its state needs and does not reset
// what another state has set.
void MarwenSelectLevelItemController::SetVisualState(VisualState state) {
  _state = state;
  if (!_hierarchy) return;
  const Platform::Ref<Platform::Animator> animator = _hierarchy->Animator;
  switch (state) {
    case VisualState::Opened:
      // Completed balloons alternate between two colours: even indices get 4, odd ones 3. The
      // value 2 is used for the playable, uncompleted balloon below.
      if (animator) animator->SetInteger("Balloon_color", 4 - _index % 2);
      ShowTitle(true);
      break;
    case VisualState::NotCompleted:
      if (animator) {
        animator->SetBool("Have_scroll", true);
        animator->SetBool("Glowed", true);
        animator->SetInteger("Balloon_color", 2);
      }
      ShowTitle(true);
      break;
    case VisualState::Closed:
      if (animator) animator->SetBool("Have_scroll", true);
      ShowTitle(false);
      SetActive(_hierarchy->LockedIcon, true);
      break;
    case VisualState::ComingSoon:
      ShowTitle(false);
      SetActive(_hierarchy->ComingSoonIcon, true);
      break;
  }
}

bool MarwenSelectLevelItemController::HasVideoActivity() const {
  if (!_levelDescription) return false;
  for (const auto& activity : _levelDescription->Activities)
    if (activity.template As<MarwenVideoActivity>()) return true;
  return false;
}

void MarwenSelectLevelItemController::ShowTitle(bool visible) {
  if (!_hierarchy) return;
  const Platform::Ref<Platform::RichTextWorld> title = _hierarchy->Title;
  // The video icon replaces the title, so at most one of the two is visible, and the label text is
  // written only when the title will be shown.
  const bool video = visible && HasVideoActivity();
  if (title) {
    if (visible && !video && _levelDescription) title->SetText(_levelDescription->LabelText);
    title->GameObject()->SetActive(visible && !video);
  }
  SetActive(_hierarchy->VideoIcon, video);
}

void MarwenSelectLevelItemController::SetStars(std::int32_t count) {
  if (!_hierarchy || !_hierarchy->Animator) return;
  _hierarchy->Animator->SetBool("Show_stars", true);
  _hierarchy->Animator->SetInteger("Stars_count", count);
}

void MarwenSelectLevelItemController::HandlePointerClicked() { Clicked.Raise(*this); }

void MarwenSelectLevelItemController::HandlePointerDown() { SetColor(PressedFade); }

void MarwenSelectLevelItemController::HandlePointerUp() { SetColor(1.0f); }

// The fade is applied to the recorded colours, not to the current ones, so repeated presses do not
// darken the balloon further and a fade of 1 restores it exactly. A recorded red of 0.8 becomes
// 0.76 at the pressed fade of 0.95.
void MarwenSelectLevelItemController::SetColor(float fade) {
  if (!_hierarchy) return;
  std::size_t next = 0;
  for (const auto& renderer : _hierarchy->Renderers) {
    if (!renderer) continue;
    for (const auto& material : renderer->Materials()) {
      if (!material) continue;
      // Stops when the renderers have more materials now than were recorded, instead of reading
      // past the list.
      if (next >= _colors.size()) return;
      const Platform::Color& recorded = _colors[next++];
      material->SetColor(
          Platform::Color(recorded.r * fade, recorded.g * fade, recorded.b * fade, recorded.a));
    }
  }
}

void MarwenSelectLevelItemController::SetLocked() {
  if (!_hierarchy || !_hierarchy->Button) return;
  const auto button = _hierarchy->Button;
  button->PointerClick.Clear();
  button->PointerDown.Clear();
  button->PointerUp.Clear();
  button->BeginDrag.Clear();
  button->Drag.Clear();
  button->EndDrag.Clear();
}

// Without an animator the balloon rises immediately. Otherwise the jump is started and the rise
// waits for a reactor tagged JumpCompleted, or follows at once with a warning if there is none.
// The completion runs only when the rise has finished.
void MarwenSelectLevelItemController::FlyWithHeroes(
    const Platform::Ref<Platform::Animator>& heroesAnimator,
    Base::Action<MarwenSelectLevelItemController&> completion) {
  const Platform::Ref<Platform::Transform> transform = Transform();
  if (!transform) return;
  auto rise = [this, transform, completion = std::move(completion), risen = false]() mutable {
    // A reactor reports once per entry into its state: a second jump must not fly twice.
    if (risen || IsDisposed()) return;
    risen = true;
    // Owned by the item, so that disposing it also takes the tween, whose completion callback uses
    // `this`.
    AddDisposable(Platform::Tweens::Sequence()
                      .Append(Platform::Tweens::MoveY(transform, FlightHeight, FlightDuration))
                      .OnComplete([this, completion] {
                        if (completion) completion(*this);
                      }));
  };
  if (!heroesAnimator) {
    rise();
    return;
  }
  const bool flip = heroesAnimator->GetBool("Flip");
  // As children of the balloon the heroes are carried along when it rises.
  heroesAnimator->Transform()->SetParent(transform, true);
  // Only a level not yet completed has a scroll to hand over: its balloon then plays the drop to
  // the left when "Flip" is set and to the right otherwise. A completed level is flown to without
  // it.
  const bool haveScroll = _state == VisualState::NotCompleted;
  heroesAnimator->SetBool("Have_scroll", haveScroll);
  if (haveScroll && _hierarchy && _hierarchy->Animator)
    _hierarchy->Animator->SetTrigger(flip ? "Drop_scroll_left" : "Drop_scroll_right");
  heroesAnimator->SetBool("Jump", true);
  // Several reactors can carry the tag. They share this one closure and with it the `risen` flag;
  // with a copy each, every reactor could start its own flight.
  auto shared = std::make_shared<decltype(rise)>(std::move(rise));
  bool subscribed = false;
  for (const auto& reactor :
       heroesAnimator->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>()) {
    if (reactor->Tag() != std::optional<std::string>(JumpCompletedTag)) continue;
    AddDisposable(reactor->InRange().Subscribe(
        [shared](const Platform::AnimatorStateInfo&) { (*shared)(); }));
    subscribed = true;
  }
  if (!subscribed) {
    // Heroes without the jump's reactor would leave the child on a locked map.
    Quarn::LogUtil::LogWarning(
        "[MarwenSelectLevelItemController] The heroes report no JumpCompleted: the balloon rises "
        "at once");
    (*shared)();
  }
}

}  // namespace Velmoor::Marwen::Core

/*
 * Builds the trays of a show, keeps them in step with a choice set and turns the set's lift, place
 * and return callbacks into sounds and help-hand timing. Two vectors share one index: entry i of
 * _trays is the draggable of the widget in entry i of _trayWidgets, and both are filled and
 * cleared together. A derived lesson prepares the drop points, calls OnShow here, then writes
 * values through SetTrayValue. Counting and strip routines are coroutines that the derived lesson
 * awaits, one step after another.
 */
#include "classroom/activities/manipulatives/MathChooseTraysBase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

// A plain cast without a check: a negative index would become a huge one, so callers rule that out
// first or count up from zero.
std::size_t TraysIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

MathChooseTraysBase::MathChooseTraysBase() = default;

void MathChooseTraysBase::Awake() {
  // The base part wakes first, so an override of OnCreated runs on an activity whose own Awake has
  // finished.
  ClassroomActivityBase::Awake();
  OnCreated();
}

void MathChooseTraysBase::OnCreated() {
  if (_mathPath) _mathPath->Hide();
}

Ref<Dice> MathChooseTraysBase::TrayWidget(std::int32_t index) const {
  // With three trays, 0 to 2 give a widget, while -1 and 3 give null. Callers can thus pass an
  // unchecked index and test the result.
  if (index < 0 || TraysIndex(index) >= _trayWidgets.size()) return nullptr;
  return _trayWidgets[TraysIndex(index)];
}

std::vector<Ref<Platform::Component>> MathChooseTraysBase::TrayObjects() const {
  return MathChooseVariantActivity::AsChoiceObjects(_trays);
}

void MathChooseTraysBase::DestroyTrays() {
  // Only the widgets are walked: each draggable was found on its widget's object or below it, so
  // it goes with that object.
  for (const Ref<Dice>& widget : _trayWidgets)
    if (widget) Platform::Object::Destroy(widget->GameObject());
  _trayWidgets.clear();
  _trays.clear();
}

void MathChooseTraysBase::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  // Must precede the cloning loop. Otherwise a second show would append to both vectors, and the
  // low indexes would still mean the earlier trays.
  DestroyTrays();
  if (!_tray) {
    Quarn::LogUtil::LogError(*this, "The trays lesson has no tray template; no trays are shown.");
  }
  // Without a template the loop runs zero times, but the choice set below is still initialised,
  // with an empty list.
  for (std::size_t i = 0; _tray && i < _trayPlaces.size(); ++i) {
    const Ref<Platform::Transform>& place = _trayPlaces[i];
    if (!place) {
      Quarn::LogUtil::LogError(*this,
                               Base::Format("Tray place {0} is missing; its tray is left out.", i));
      // The indexes close up after a gap: with places 0 and 2 present and 1 missing, the trays get
      // indexes 0 and 1. A tray index is therefore not always a place index.
      continue;
    }
    const Ref<Dice> widget = Quarn::Engine::EngineUtil::Clone(_tray, Transform());
    // Switched on explicitly, so a template kept inactive still yields a visible tray.
    widget->GameObject()->SetActive(true);
    widget->Transform()->SetPosition(place->Position());
    const Ref<Draggable> draggable = widget->GetComponentInChildren<Draggable>(true);
    if (!draggable) {
      Quarn::LogUtil::LogError(*this, "The tray template has no draggable; no trays are shown.");
      // This clone is not yet in _trayWidgets, so DestroyTrays would never find it; it has to be
      // destroyed here.
      Platform::Object::Destroy(widget->GameObject());
      // Ends the loop instead of skipping one place, because every further clone comes from the
      // same template and would lack a draggable too.
      break;
    }
    _trayWidgets.push_back(widget);
    _trays.push_back(draggable);
  }

  // The callbacks hold this reference and test it before each call, so a null one makes them do
  // nothing. They ignore the index and draggable they receive: the reaction is the same for every
  // tray.
  const Ref<MathChooseTraysBase> self(this);
  _choiceSet.InitializeChoices(
      TrayObjects(),
      [self](std::int32_t, Ref<Draggable>) {
        if (self) self->OnTrayLifted();
      },
      [self](std::int32_t, Ref<Draggable>) {
        if (self) self->OnTrayPlaced();
      },
      [self](std::int32_t, Ref<Draggable>) {
        if (self) self->OnTrayReturned();
      },
      {}, 1.0f, true);
}

void MathChooseTraysBase::OnTrayLifted() {
  PlayClip(_takeTrayClip);
  // A lifted tray may leave a place empty, so the hint towards the accept button no longer fits.
  // OnTrayPlaced arms it again.
  StopNextHelpHand();
}

void MathChooseTraysBase::OnTrayPlaced() {
  PlayClip(_placeTrayClip);
  // The hook runs before the slots are tested, so whatever an override changes in the choice set
  // counts in that test.
  OnTrayPlacedCorrectPosition();
  if (!IsWorkingOnMistakes && _choiceSet.IsAllSlotsSet())
    StartWaitingNextHelpHand(AcceptHandDelay, AcceptHandShowTime);
}

void MathChooseTraysBase::OnTrayReturned() {
  PlayClip(_placeTrayClip);
  StopNextHelpHand();
}

void MathChooseTraysBase::SetTrayValue(const Ref<Platform::Component>& tray, std::int32_t value) {
  if (!tray) return;
  MathChooseVariantActivity::WriteValue(tray, value);
  // The draggable may sit on a child of the widget, where a search downwards would miss the Dice
  // above it. The shared index finds the widget in either case; the search serves only objects
  // that are not in _trays.
  const auto found = std::find(_trays.begin(), _trays.end(), tray);
  const Ref<Dice> widget = found == _trays.end()
                               ? tray->GetComponentInChildren<Dice>(true)
                               : _trayWidgets[static_cast<std::size_t>(found - _trays.begin())];
  if (widget) widget->SetCurrentNumber(value);
}

Ref<Platform::GameObject> MathChooseTraysBase::TrayOutline(std::int32_t index) const {
  const Ref<Dice> widget = TrayWidget(index);
  if (!widget) return nullptr;
  const Ref<Platform::Transform> outline = widget->Transform()->Find(TweenUtil::OutlineName);
  return outline ? outline->GameObject() : nullptr;
}

void MathChooseTraysBase::HideAppleOutlines(std::int32_t index) {
  for (const Ref<Dice>& widget : _trayWidgets) {
    // The index means an apple, not a tray. For index 3, a tray with three apples (0 to 2) is
    // passed over and one with five is handled.
    if (!widget || index < 0 || TraysIndex(index) >= widget->Items().size()) continue;
    if (const auto& apple = widget->Items()[TraysIndex(index)])
      TweenUtil::DeactivateOutline(apple->GameObject());
  }
}

void MathChooseTraysBase::GlowPlace(const Ref<Platform::Transform>& place) {
  if (!place) return;
  for (const auto& sprite :
       place->GameObject()->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    // The place's own sprite (if any) is not its glow: the first one under it is.
    if (!sprite || sprite->GameObject() == place->GameObject()) continue;
    TweenUtil::GlowOutlineAndStay(sprite, 2.0f, {}, 0.4f);
    return;
  }
}

void MathChooseTraysBase::PlayClip(const Ref<Platform::AudioClip>& clip) {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

void MathChooseTraysBase::SetMonkeyTrigger(const Ref<Platform::Animator>& monkey,
                                           const char* trigger) {
  if (!monkey) {
    Quarn::LogUtil::LogError(*this, Base::Format("No monkey for the trigger \"{0}\".", trigger));
    return;
  }
  const auto parameters = monkey->Parameters();
  // Name and type must both match: a parameter called "Sad" that is not a trigger counts as
  // unknown. The miss is logged and the lesson goes on without the animation.
  const bool known = std::any_of(parameters.begin(), parameters.end(), [trigger](const auto& p) {
    return p.name == trigger && p.type == Platform::AnimatorControllerParameterType::Trigger;
  });
  if (!known) {
    Quarn::LogUtil::LogError(*this, Base::Format("The monkey {0} has no trigger \"{1}\".",
                                                 monkey->GameObject()->Name(), trigger));
    return;
  }
  monkey->SetTrigger(trigger);
}

Routine MathChooseTraysBase::ShowMathPath() {
  if (!_mathPath) {
    Quarn::LogUtil::LogError(*this, "The trays lesson has no number strip; it counts without one.");
    // Ending the coroutine normally lets callers await it without checking for the strip
    // themselves.
    co_return;
  }
  Routine show = _mathPath->ShowRoutine();
  co_await std::move(show);
}

Routine MathChooseTraysBase::HideMathPath() {
  if (!_mathPath) co_return;
  Routine hide = _mathPath->HideRoutine();
  co_await std::move(hide);
}

// The predicate is taken by value, so it lives in the coroutine's own frame and stays valid across
// the waits even when the caller passed a temporary. An empty one accepts every tray.
Routine MathChooseTraysBase::HighlightApplesOnTrays(TrayPredicate predicate, std::int32_t count) {
  // Tiles and apples count from 0, speech from 1: a count of 3 lights tiles 0, 1, 2 and says 1, 2,
  // 3. A count of 0 or less ends at once.
  for (std::int32_t i = 0; i < count; ++i) {
    if (_mathPath) {
      _mathPath->Highlight(i, false);
      _mathPath->Ping(i);
    }
    const auto trays = static_cast<std::int32_t>(_choiceSet.ChoiceVariants.size());
    for (std::int32_t j = 0; j < trays; ++j) {
      if (predicate && !predicate(j)) continue;
      const Ref<Dice> widget = TrayWidget(j);
      if (!widget || TraysIndex(i) >= widget->Items().size()) continue;
      if (const auto& apple = widget->Items()[TraysIndex(i)]) TweenUtil::PingAndOutline(apple);
    }
    Routine say = PlayNumberSoundRoutine(i + 1, 0.0f);
    // The number is awaited before the pause, so each step lasts as long as the spoken word plus
    // 0.4 s.
    co_await std::move(say);
    co_await Platform::WaitSeconds{CountPause};
  }
}

}  // namespace Velmoor::App::Classroom

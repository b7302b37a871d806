/*
 * Runs the wash stage as a chain of events between the collected pieces, the powder box and the
 * machine. StartStage wires all handlers at once, but the pieces and the room's taps stay locked
 * until the two-second intro ends. Drops are then counted, and the last piece's flight ends by
 * handing the clothes to the machine and starting the pour. The powder's rising level is forwarded
 * to the machine, which starts itself when full and later reports the end of the wash, raised here
 * as Completed. Handlers hold the stage weakly, so a late event cannot keep it alive or reach a
 * destroyed one.
 */
#include "english/locations/laundry/LaundryWashStage.h"

#include "english/avatar/AvatarController.h"
#include "english/conversations/ConversationController.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/WashingMachineController.h"
#include "english/services/MainCamera.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Laundry {

namespace {

// Gives null when the piece has no behaviour or one of another kind, so callers test the result
// before using it.
std::shared_ptr<WashLaundryItemBehaviour> Wash(const LaundryItemController& item) {
  return std::dynamic_pointer_cast<WashLaundryItemBehaviour>(item.Behaviour());
}

}  // namespace

LaundryWashStage::LaundryWashStage(std::shared_ptr<LaundryStageArgs> args,
                                   std::shared_ptr<WashingMachineController> machine,
                                   std::shared_ptr<WashingPowderController> powder)
    : LaundryStage(std::move(args)),
      _washingMachine(std::move(machine)),
      _washingPowder(std::move(powder)) {
  if (_args->Avatar) _args->Avatar->SetSortingOrder(AvatarSortingOrder);
}

// Disposal is explicit (the controller disposes its stages); nothing is left to a destructor
// that may run while the program ends.
LaundryWashStage::~LaundryWashStage() = default;

// Needs a stage already owned by a shared_ptr, so it cannot be used from the constructor; that is
// why the wiring sits in StartStage.
std::weak_ptr<LaundryWashStage> LaundryWashStage::Weak() {
  return std::static_pointer_cast<LaundryWashStage>(shared_from_this());
}

void LaundryWashStage::StartStage() {
  Quarn::LogUtil::Log("Laundry. Start WashStage");
  const auto weak = Weak();
  if (_washingPowder && _washingMachine) {
    // Held weakly so that the powder's event does not keep the machine alive.
    const std::weak_ptr<WashingMachineController> machine = _washingMachine;
    _subscriptions.push_back(_washingPowder->PowderStatusChanged().Subscribe([machine](float v) {
      if (const auto m = machine.lock()) m->SetPowder(v);
    }));
  }
  if (_washingMachine) {
    _subscriptions.push_back(_washingMachine->WashingFinished().Subscribe([weak] {
      if (const auto self = weak.lock()) self->HandleWashingFinished();
    }));
    _subscriptions.push_back(_washingMachine->WashingStarted().Subscribe([weak] {
      if (const auto self = weak.lock()) self->HandleWashingStarted();
    }));
    _subscriptions.push_back(_washingMachine->WakeUpApplied().Subscribe([weak] {
      if (const auto self = weak.lock()) self->HandleWakeUpApplied();
    }));
    _subscriptions.push_back(_washingMachine->MachinePositionChanged().Subscribe([weak](float d) {
      if (const auto self = weak.lock()) self->HandleMachinePositionChanged(d);
    }));
  }

  // Taps on the room, said while enabled.
  const auto& location = _args->Location;
  const auto& tids = _args->LaundryTids;
  // Runs only within StartStage, so its bare this is fine for storing the subscription. The
  // handler it registers lives longer and therefore takes a weak stage and its own copies of the
  // tid and transform.
  auto tap = [this, weak](const Platform::Ref<PointerProxy>& proxy, std::string tid,
                          Platform::Ref<Platform::Transform> transform) {
    if (!proxy) return;
    _subscriptions.push_back(
        proxy->PointerUp.Subscribe([weak, tid, transform](Platform::PointerEventData&) {
          // The flag is read at the moment of the tap, so one subscription covers the intro, the
          // loading phase and the time after the last drop, when taps are off again.
          if (const auto self = weak.lock(); self && self->_tapsEnabled)
            self->PlaySoundAndAnimate(tid, transform);
        }));
  };
  if (location) {
    if (const auto& powder = location->WashingPowder)
      tap(powder->PointerEventProxy, tids.TidSayLaundryWashingPowder, powder->Transform());
    if (const auto& basket = location->Basket)
      tap(basket->PointerEventProxy, tids.TidSayLaundryLaundryBasket, basket->Transform());
    if (const auto& basin = location->Basin)
      tap(basin->PointerEventProxy, tids.TidSayLaundryBasin, basin->Transform());
  }
  if (_washingMachine) {
    const std::string tid = tids.TidSayLaundryWashingMachine;
    _subscriptions.push_back(_washingMachine->Clicked().Subscribe(
        [weak, tid](const Platform::Ref<Platform::Transform>& transform) {
          if (const auto self = weak.lock(); self && self->_tapsEnabled)
            self->PlaySoundAndAnimate(tid, transform);
        }));
  }

  // 1. The collected pieces, still locked, get their drag into the drum.
  auto* description = Description();
  // Without a machine the zone is a null reference, and the behaviours are still created with it.
  const auto zone = _washingMachine && _washingMachine->Hierarchy()
                        ? _washingMachine->Hierarchy()->ActiveZone
                        : Platform::Ref<Platform::Collider2D>();
  const auto glow =
      description ? description->ItemGlowMaterial : Platform::Ref<Platform::Material>();
  for (const auto& item : _args->CollectedItems) {
    auto behaviour = std::make_shared<WashLaundryItemBehaviour>(zone, glow);
    item->SetBehaviour(behaviour);
    // Drag and wrong-try subscriptions go into their own list because the first drop ends them
    // all, while AddToContainer has to keep working for the remaining pieces.
    _returnAndDrag.push_back(
        behaviour->ItemDrag().Subscribe([weak](LaundryItemController& i, float seconds) {
          if (const auto self = weak.lock()) self->HandleItemDrag(i, seconds);
        }));
    _returnAndDrag.push_back(behaviour->WrongTry().Subscribe([weak](LaundryItemController& i) {
      if (const auto self = weak.lock()) self->HandleWrongTry(i);
    }));
    _subscriptions.push_back(
        behaviour->AddToContainer().Subscribe([weak](LaundryItemController& i) {
          if (const auto self = weak.lock()) self->HandleDropInContainer(i);
        }));
  }

  // 2. The intro.
  _moveSequence = Platform::Tweens::Sequence();
  // The interval stands in for a missing camera, so the unlocking callback comes after two seconds
  // either way.
  if (_camera && _camera->Transform())
    _moveSequence.Append(Platform::Tweens::Move(_camera->Transform(), {9.1f, 0, -15}, 2.0f));
  else
    _moveSequence.AppendInterval(2.0f);
  if (_args->Avatar) _args->Avatar->DoMove(_avatarPosition, {1.1f, 1.1f, 1.1f}, 2.0f);
  PlayHint();
  // Everything the child can do is opened here together, after the camera has arrived. The delayed
  // hint also counts from this moment, not from the start of the stage.
  _moveSequence.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || self->_disposed) return;
    self->StartDelayedHint();
    for (const auto& item : self->_args->CollectedItems)
      if (const auto behaviour = Wash(*item)) behaviour->Unlock();
    if (self->_washingMachine) {
      self->_washingMachine->SetClothDoorOpen(true);
      self->_washingMachine->PlayCloseSound();
    }
    self->_tapsEnabled = true;
  });
}

void LaundryWashStage::PlayHint() {
  if (!_soundsManager) return;
  const auto& tid = _args->LaundryTids.TidLaundryTakeAndPut;
  const auto current = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const auto robo = LocalizatorWQK::RoboEnglish();
  // When the current language is the RoboEnglish one, the phrase is played in English with the
  // avatar talking. Otherwise, or when either language is null, the native phrase plays and the
  // avatar's mouth is left alone.
  if (current && robo && current->Name() == robo->Name()) {
    auto sequence = _soundsManager->PlaySequence({English(tid)});
    Talk(true);
    const auto weak = Weak();
    auto off = [weak] {
      if (const auto self = weak.lock()) self->Talk(false);
    };
    // Registered for both endings, so the avatar stops talking whether the phrase runs out or is
    // cut off.
    sequence.OnComplete(off).OnKill(off);
    return;
  }
  _soundsManager->PlaySequence({Native(tid)});
}

void LaundryWashStage::HighlightAll(bool on) {
  for (const auto& item : _args->CollectedItems)
    if (const auto behaviour = Wash(*item)) {
      if (on)
        behaviour->Highlight();
      else
        behaviour->DisableHighlight();
    }
}

void LaundryWashStage::StartDelayedHint() {
  Quarn::LogUtil::Log("Start delay hint");
  // Ends a cycle that may still be running, so two cycles never speak over each other.
  _delayHintSequence.Kill();
  auto* description = Description();
  const float delay = description ? description->HintDelayTimeout : 10.0f;
  const float period = description ? description->HintPeriodTimeout : 5.0f;
  const auto weak = Weak();
  auto hint = [weak] {
    if (const auto self = weak.lock()) self->PlayHint();
  };
  _delayHintSequence = Platform::Tweens::Sequence();
  // With the fallback values 10 and 5, the pieces glow at 10 seconds and the phrase plays at 15.
  // The extra interval after it puts the first repeat at 25 seconds.
  _delayHintSequence.AppendInterval(delay)
      .AppendCallback([weak] {
        if (const auto self = weak.lock()) self->HighlightAll(true);
      })
      .AppendInterval(period)
      .AppendCallback(hint)
      .AppendInterval(period);
  // The repeats are laid out in advance, so the cycle is finite: with a period of 5 they run from
  // 25 to 520 seconds.
  for (int i = 0; i < 100; ++i) _delayHintSequence.AppendInterval(period).AppendCallback(hint);
}

void LaundryWashStage::DestroyDelayHint() {
  // The null handle marks a cycle already ended. Later drops therefore leave here and do not reach
  // StopAll, which would cut off sounds that are still playing.
  if (!_delayHintSequence) return;
  Quarn::LogUtil::Log("Destroy delay hint");
  HighlightAll(false);
  _delayHintSequence.Kill();
  _delayHintSequence = nullptr;
  if (_soundsManager) _soundsManager->StopAll();
}

void LaundryWashStage::PlaySoundAndAnimate(const std::string& tid,
                                           const Platform::Ref<Platform::Transform>& what) {
  if (!_soundsManager || !what) return;
  // Killing the previous phrase restores the previous bounce first.
  auto phrase = _soundsManager->PlaySequence({English(tid)});
  // Has to follow PlaySequence: ending the previous phrase runs its end handler, which would
  // switch the talking off again.
  Talk(true);
  const auto saved = what->LocalScale();
  _lastScaleSequence = BounceSequence(what, saved);
  // The end handler keeps its own handle, so it stops the bounce belonging to its phrase even
  // after _lastScaleSequence has moved on to a newer one.
  const auto bounce = _lastScaleSequence;
  const auto weak = Weak();
  auto end = [weak, bounce] {
    if (const auto self = weak.lock()) self->Talk(false);
    bounce.Kill();
  };
  phrase.OnComplete(end).OnKill(end);
}

void LaundryWashStage::HandleItemDrag(LaundryItemController&, float seconds) {
  auto* description = Description();
  if (_washingMachine && seconds >= (description ? description->ArrowDelayTime : 5.0f))
    _washingMachine->SetHintArrowsVisible(true);
}

void LaundryWashStage::HandleWrongTry(LaundryItemController&) {
  // Counts returns across all pieces, so three different pieces returned once each also bring up
  // the arrows.
  ++_itemReturnsCount;
  if (_itemReturnsCount >= 3 && _washingMachine) _washingMachine->SetHintArrowsVisible(true);
}

void LaundryWashStage::HandleDropInContainer(LaundryItemController& item) {
  if (!_unsubscribedForReturnAndDrag) {
    // Ending these subscriptions on the first drop is what keeps the arrows hidden: no later drag
    // or return can show them again.
    _unsubscribedForReturnAndDrag = true;
    for (auto& subscription : _returnAndDrag) subscription.Dispose();
    _returnAndDrag.clear();
    if (_washingMachine) _washingMachine->SetHintArrowsVisible(false);
  }
  Quarn::LogUtil::Log("HandleDropInContainer: Start");
  if (_washingMachine) _washingMachine->PlayDropSound();
  // Must come before the name is played, because ending the hint stops all sounds.
  DestroyDelayHint();
  ++_addToContainerCount;
  if (_args->PlayItemNameFunc) _args->PlayItemNameFunc(item);
  const auto drum =
      _washingMachine && _washingMachine->Hierarchy() && _washingMachine->Hierarchy()->DrumTransform
          ? _washingMachine->Hierarchy()->DrumTransform->Position()
          : Platform::Vector3();
  auto move = item.MoveToWashMachine(drum);
  // Goes on only for the last piece: with three pieces, the first two drops return here. The count
  // relies on each piece reporting its drop once.
  if (_addToContainerCount != static_cast<std::int32_t>(_args->CollectedItems.size())) return;
  _tapsEnabled = false;
  const auto weak = Weak();
  // Appended to the last piece's own move, so the door closes only after that piece has flown in.
  // The clothes are handed over before the pour begins, since a full powder level starts the wash.
  move.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || self->_disposed) return;
    Quarn::LogUtil::Log("HandleDropInContainer: Completed");
    if (self->_washingMachine) self->_washingMachine->AllClothesLoaded(self->_args->CollectedItems);
    if (self->_washingPowder) self->_washingPowder->Apply(1.0f);
  });
}

void LaundryWashStage::HandleWashingStarted() {
  auto* description = Description();
  if (!description || !description->WakeUpWashingMachine || !_args->Avatar) return;
  _wakeUpConversation = std::make_shared<ConversationController>(description->WakeUpWashingMachine,
                                                                 _args->Avatar, "Laundry", false);
  const auto weak = Weak();
  // Weak, because the handler is stored in the conversation's own event and a strong pointer would
  // make the conversation own itself.
  const std::weak_ptr<ConversationController> conversation = _wakeUpConversation;
  _subscriptions.push_back(
      _wakeUpConversation->Completed().Subscribe([weak, conversation](const auto&) {
        const auto self = weak.lock();
        if (!self || self->_wakeUpConversation != conversation.lock()) return;
        // Still raising Completed: kept until the stage goes.
        self->_endedConversations.push_back(self->_wakeUpConversation);
        self->_wakeUpConversation = nullptr;
      }));
  _wakeUpConversation->Start();
}

void LaundryWashStage::HandleWakeUpApplied() {
  // The machine raises this on each press while it runs, so nothing is left to do once the
  // conversation has ended or been dropped by an earlier press.
  if (!_wakeUpConversation) return;
  _wakeUpConversation->Dispose();
  _wakeUpConversation = nullptr;
}

void LaundryWashStage::HandleMachinePositionChanged(float delta) {
  // Deltas are added up, so the avatar returns to its height when the machine does. A rise of 0.05
  // lifts it by 0.15, from 0.96 to 1.11, and a fall of 0.05 takes that back.
  _avatarPosition.y += 3 * delta;
  if (_args->Avatar) _args->Avatar->DoMove(_avatarPosition, {1, 1, 1}, 0);
}

void LaundryWashStage::HandleWashingFinished() {
  if (_disposed) return;
  _completed.Raise(*_args);
}

void LaundryWashStage::Dispose() {
  if (_disposed) return;
  // Set before anything is torn down, so callbacks that run during the teardown see it and a
  // second call returns at once.
  _disposed = true;
  if (_wakeUpConversation) _wakeUpConversation->Dispose();
  _wakeUpConversation = nullptr;
  for (const auto& conversation : _endedConversations) conversation->Dispose();
  _endedConversations.clear();
  _moveSequence.Kill();
  _lastScaleSequence.Kill();
  // Turns the glow off through the pieces' behaviours, so it has to run before those are disposed
  // below.
  DestroyDelayHint();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  for (auto& subscription : _returnAndDrag) subscription.Dispose();
  _returnAndDrag.clear();
  for (const auto& item : _args->CollectedItems)
    if (item && item->Behaviour()) item->Behaviour()->Dispose();
}

}  // namespace Velmoor::App::Wordvale::Laundry

/*
 * Runs the round where the child hears a garment's English name and drags that piece to the
 * basket. StartStage hangs the pieces, then ShowNextItem and ItemShowCompletedHandler alternate
 * through tween callbacks until each has been shown. HandleAllItemsShown then swaps the behaviours
 * and Start asks for the first piece. From there the behaviours' events drive the round, and
 * HandleAddToCart starts the next piece or raises the completed event. _orderedItems holds the
 * showing order, while _items with _addToCartItemIndex holds the asking order.
 */
#include "english/locations/laundry/LaundryTakeStage.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/awards/NewItemFxController.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/services/MainCamera.h"
#include "english/services/WQKSoundsService.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Laundry {

namespace {

// Indices 0 .. count - 1 ordered by one random value each.
std::vector<std::int32_t> ShuffledIndices(std::size_t count) {
  std::vector<std::pair<float, std::int32_t>> keyed;
  keyed.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    keyed.emplace_back(Platform::Random::Value(), static_cast<std::int32_t>(i));
  // Sorting by the random keys shuffles the indices: keys 0.7, 0.1, 0.4 give 1, 2, 0. Equal keys
  // keep their index order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int32_t> result;
  result.reserve(count);
  for (const auto& [key, index] : keyed) result.push_back(index);
  return result;
}

// Null while the piece still has its show behaviour, so callers test the result.
std::shared_ptr<DropToContainerLaundryItemBehaviour> DropBehaviour(
    const LaundryItemController& item) {
  return std::dynamic_pointer_cast<DropToContainerLaundryItemBehaviour>(item.Behaviour());
}

}  // namespace

LaundryTakeStage::LaundryTakeStage(std::shared_ptr<LaundryStageArgs> args)
    : LaundryStage(std::move(args)) {}

// Disposal is explicit (the controller disposes its stages); nothing is left to a destructor
// that may run while the program ends.
LaundryTakeStage::~LaundryTakeStage() = default;

// Callbacks capture this weak pointer, so that a stage held by tweens and events it owns itself
// cannot keep itself alive. shared_from_this needs an owning shared_ptr, so this must not be
// called from the constructor.
std::weak_ptr<LaundryTakeStage> LaundryTakeStage::Weak() {
  return std::static_pointer_cast<LaundryTakeStage>(shared_from_this());
}

// False means the stage could not begin: there is no wall hanger, or no piece could be hung. On
// true the first piece is already being presented.
bool LaundryTakeStage::StartStage() {
  Quarn::LogUtil::Log("Laundry. Start TakeStage");
  const auto& location = _args->Location;
  const auto hanger = location ? location->WallHanger : nullptr;
  if (!hanger) {
    Quarn::LogUtil::LogError("[Laundry] The laundry room has no wall hanger");
    return false;
  }
  if (_args->Avatar && hanger->AvatarAnchorTransform)
    _args->Avatar->DoMove(hanger->AvatarAnchorTransform->Position(), {1.1f, 1.1f, 1.1f}, 0);
  if (_camera && _camera->Transform()) {
    auto position = _camera->Transform()->Position();
    position.x = CameraX;
    _camera->Transform()->SetPosition(position);
  }

  // Pieces are taken in list order and the places are random: piece i hangs at place shuffled[i].
  // With 5 places, 3 items and 4 others, all 3 items and the first 2 others are hung. The loop
  // ends when places or pieces run out.
  const auto shuffled = ShuffledIndices(hanger->Places.size());
  auto* description = Description();
  const auto dropFx = description
                          ? Quarn::Engine::AssetProvider::GetOrNull(description->LaundryDropFx)
                          : Platform::Ref<Platform::GameObject>();
  const auto& items = _args->Items;
  const auto& others = _args->OtherItems;
  for (std::size_t index = 0; index < shuffled.size(); ++index) {
    Platform::Ref<LaundryLevelItemDescription> item;
    if (index < items.size())
      item = items[index];
    else if (index - items.size() < others.size())
      item = others[index - items.size()];
    else
      break;
    const auto prefab = item ? Quarn::Engine::AssetProvider::GetOrNull(item->Prefab)
                             : Platform::Ref<Platform::GameObject>();
    const auto object =
        prefab ? Platform::Object::Instantiate(prefab, hanger->Transform(), false) : nullptr;
    const auto hierarchy = object ? object->GetComponent<LaundryItemHierarchy>() : nullptr;
    // A hierarchy implies a non-null item, so Word can be read here. Later code dereferences the
    // word of a hung piece without a test and relies on this check.
    if (!hierarchy || !item->Word) {
      Quarn::LogUtil::LogError("[Laundry] The piece \"" + (item ? item->Name() : std::string()) +
                               "\" has no template with a LaundryItemHierarchy and a word");
      // The object is already in the scene when its hierarchy or word turns out to be missing, so
      // it has to be removed. Its place stays empty.
      if (object) Platform::Object::Destroy(object);
      continue;
    }
    const auto& place = hanger->Places[static_cast<std::size_t>(shuffled[index])];
    const auto dry = hierarchy->DryPosition;
    // The template's DryPosition is subtracted from the place: place x 3 with dry x 0.5 gives
    // local x 2.5. The extra -8 shifts z alone.
    object->Transform()->SetLocalPosition({place.x - dry.x, place.y - dry.y, place.z - dry.z - 8});
    // The list index is the base sorting order, which keeps the pieces' orders apart: piece 2 is
    // dragged at 802 and lies in a container at -98.
    auto controller = std::make_shared<LaundryItemController>(
        item, hierarchy, static_cast<std::int32_t>(index), dropFx, location->ItemAudioSource);
    controller->SetPlaceIndex(shuffled[index]);
    controller->SetBehaviour(std::make_shared<LaundryItemShowBehaviour>());
    _items.push_back(std::move(controller));
  }
  if (_items.empty()) {
    Quarn::LogUtil::LogError("[Laundry] No piece could be hung on the wall hanger");
    return false;
  }
  const auto levelGoal = _args->LevelDescription ? _args->LevelDescription->ItemsCount : 0;
  // The goal never exceeds the number of hung pieces, so every index below _goal is valid in
  // _items. Asking for 4 with 3 hung gives a goal of 3.
  _goal = std::min(levelGoal, static_cast<std::int32_t>(_items.size()));
  if (_goal < levelGoal)
    Quarn::LogUtil::LogWarning("[Laundry] The hanger holds " + std::to_string(_items.size()) +
                               " pieces of the " + std::to_string(levelGoal) +
                               " asked for: only those are asked");

  std::vector<std::pair<std::int32_t, std::shared_ptr<LaundryItemController>>> keyed;
  for (const auto& item : _items) {
    const bool isNew = _wordStatistic && _wordStatistic->IsNew(item->NameTid());
    // Key -1 puts new words before place 0, and the rest follow by place. Pieces at places 2
    // (new), 0 and 1 (new) are shown as 2, 1, 0, because the stable sort keeps the new ones in
    // hanging order.
    keyed.emplace_back(isNew ? -1 : item->PlaceIndex(), item);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, item] : keyed) _orderedItems.push_back(item);
  _currentShowItemIndex = 0;
  ShowNextItem();
  return true;
}

// Presents the piece at _currentShowItemIndex, which must be a valid index. A known piece is shown
// briefly with its name; otherwise a conversation introduces it. Both ways end in
// ItemShowCompletedHandler, which moves on to the next piece.
void LaundryTakeStage::ShowNextItem() {
  if (_disposed) return;
  auto& item = *_orderedItems[static_cast<std::size_t>(_currentShowItemIndex)];
  const auto tid = item.NameTid();
  const bool isNew = _wordStatistic && _wordStatistic->IsNew(tid);
  const auto answers = _wordStatistic ? _wordStatistic->GetParameter(
                                            tid, WordStatisticParameterName::TotalCorrectAnswers)
                                      : 0;
  const bool offline = Offline();
  const auto show = std::dynamic_pointer_cast<LaundryItemShowBehaviour>(item.Behaviour());
  const auto weak = Weak();

  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  _currentFx = nullptr;
  const auto& general = _args->GeneralDescription;
  const auto fxTemplate = general ? Quarn::Engine::AssetProvider::GetOrNull(general->NewItemFx)
                                  : Platform::Ref<Platform::GameObject>();
  const auto fxObject =
      fxTemplate && _args->Location
          ? Platform::Object::Instantiate(fxTemplate, _args->Location->Transform(), false)
          : Platform::Ref<Platform::GameObject>();
  if (const auto fxHierarchy = fxObject ? fxObject->GetComponent<NewItemFxHierarchy>() : nullptr) {
    _currentFx = std::make_shared<NewItemFxController>(fxHierarchy);
    _currentFx->SetRootFxScale({2, 2, 2});
  }
  const std::string title =
      item.Description() && item.Description()->Word ? item.Description()->Word->EnglishName : "";

  Platform::Sequence showSequence =
      show ? show->Show({0, 0, 0}, ShowSortingOrder, isNew) : Platform::Tweens::Sequence();
  if (_currentFx)
    _currentFx->AppendItem(item.ItemRootTransform(), item.MainSpriteRenderer(), item.SavedScale(),
                           isNew);

  // The short way: three or more correct answers, or offline with a word that is not new. With 2
  // answers online the conversation follows, and a new word offline gets the offline conversation.
  if (answers > 2 || (offline && !isNew)) {
    if (_currentFx) _moveSequence.Join(WaitFor(_currentFx->ShowAndHide(1.3f, title, isNew)));
    showSequence.AppendInterval(1.1f);
    if (show) show->MoveToStartPosition(showSequence);
    const auto name = PlayItemName(item);
    // WaitFor reads the remaining length now, so showSequence must have its interval and return
    // move before this. The joined waits run side by side and the longest decides: a name of 0.8 s
    // beside a show of 2.5 s completes after 2.5 s.
    _moveSequence.Join(WaitFor(name)).Join(WaitFor(showSequence));
    _moveSequence.AppendCallback([weak] {
      if (const auto self = weak.lock()) self->ItemShowCompletedHandler();
    });
    return;
  }

  if (_currentFx) _moveSequence.Append(WaitFor(_currentFx->Show(title, isNew)));
  auto* description = Description();
  Platform::Ref<ConversationDescription> conversationDescription;
  if (description) {
    if (!isNew)
      conversationDescription = description->NotFamiliarItemConversation;
    else
      conversationDescription =
          offline ? description->NewItemConversationOffline : description->NewItemConversation;
  }
  // Ends the conversation way: sends the piece back to its place, then reports it as shown. The
  // item reference is used after the lock succeeds, when the stage and the pieces in its _items
  // still exist.
  auto finish = [weak, &item] {
    const auto self = weak.lock();
    if (!self) return;
    const auto show = std::dynamic_pointer_cast<LaundryItemShowBehaviour>(item.Behaviour());
    self->_moveSequence.Kill();
    self->_moveSequence = show ? show->MoveToStartPosition() : Platform::Tweens::Sequence();
    self->_moveSequence.AppendCallback([weak] {
      if (const auto s = weak.lock()) s->ItemShowCompletedHandler();
    });
    if (self->_currentConversation) {
      // Kept until the stage goes: it is still raising Completed.
      self->_finishedConversations.push_back(self->_currentConversation);
      self->_currentConversation = nullptr;
    }
    if (self->_currentFx) self->_currentFx->Hide();
  };
  if (!conversationDescription || !_args->Avatar) {
    Quarn::LogUtil::LogError("[Laundry] No conversation to present \"" + tid + "\": shown only");
    // The missing conversation must not stall the round, so the piece stays for 1.1 s and the same
    // finish step runs from the sequence.
    _moveSequence.AppendInterval(1.1f).AppendCallback(finish);
    return;
  }
  _currentConversation = std::make_shared<ConversationController>(conversationDescription,
                                                                  _args->Avatar, "Laundry", true);
  const auto& names = item.Description()->Word->NameTextIds;
  _currentConversation->SetAnswers(
      std::make_shared<ConversationAnswers>(names, true, false, std::vector<std::string>{}));
  // Subscribed before either Start below, so a completion raised early is not missed.
  _subscriptions.push_back(_currentConversation->Completed().Subscribe(
      [finish](const ConversationCompleteResult&) { finish(); }));
  if (!isNew) {
    _currentConversation->Start();
    return;
  }
  const auto conversation = _currentConversation;
  // The start of a new word's conversation is delayed by 2 s. By then it may have been finished or
  // disposed, and comparing it with the current one keeps it from starting late.
  _moveSequence.InsertCallback(2.0f, [weak, conversation] {
    if (const auto self = weak.lock(); self && self->_currentConversation == conversation)
      conversation->Start();
  });
  _moveSequence.SetUpdate(true);
}

// With 3 pieces, indices 0 and 1 lead to another showing and index 2 ends it. The behaviours are
// swapped before Start, which needs the basket behaviour to allow the drop. Asking begins at the
// front of _items, not of _orderedItems, to match _addToCartItemIndex 0.
void LaundryTakeStage::ItemShowCompletedHandler() {
  if (_disposed) return;
  if (_currentShowItemIndex + 1 >= static_cast<std::int32_t>(_orderedItems.size())) {
    HandleAllItemsShown();
    if (!_items.empty()) Start(*_items.front(), nullptr);
    return;
  }
  ++_currentShowItemIndex;
  ShowNextItem();
}

// Gives every piece its own basket behaviour in place of the show behaviour and connects its four
// events to the stage. Casts to the show behaviour yield null from here on.
void LaundryTakeStage::HandleAllItemsShown() {
  auto* description = Description();
  const auto zone = _args->Location && _args->Location->Basket
                        ? _args->Location->Basket->ActiveZone
                        : Platform::Ref<Platform::Collider2D>();
  const auto glow =
      description ? description->ItemGlowMaterial : Platform::Ref<Platform::Material>();
  const auto weak = Weak();
  for (const auto& item : _items) {
    auto behaviour = std::make_shared<MoveToBasketLaundryItemBehaviour>(zone, glow);
    item->SetBehaviour(behaviour);
    _subscriptions.push_back(
        behaviour->AddToContainer().Subscribe([weak](LaundryItemController& i) {
          if (const auto self = weak.lock()) self->HandleAddToCart(i);
        }));
    _subscriptions.push_back(behaviour->WrongTry().Subscribe([weak](LaundryItemController& i) {
      if (const auto self = weak.lock()) self->HandleWrongTry(i);
    }));
    _subscriptions.push_back(behaviour->Clicked().Subscribe([weak](LaundryItemController& i) {
      if (const auto self = weak.lock()) self->HandleClicked(i);
    }));
    _subscriptions.push_back(behaviour->BeginTake().Subscribe([weak](LaundryItemController& i) {
      if (const auto self = weak.lock()) self->HandleBeginTake(i);
    }));
  }
}

// The piece now asked for, or null once the index has passed the last one. It follows
// _addToCartItemIndex, so the answer changes as soon as HandleAddToCart advances it.
LaundryItemController* LaundryTakeStage::AskedItem() const {
  const auto index = static_cast<std::size_t>(_addToCartItemIndex);
  return index < _items.size() ? _items[index].get() : nullptr;
}

void LaundryTakeStage::LockAll(bool locked) {
  for (const auto& item : _items)
    if (const auto basket =
            std::dynamic_pointer_cast<MoveToBasketLaundryItemBehaviour>(item->Behaviour()))
      basket->SetLocked(locked);
}

// Asks for `item`: all pieces are locked, the drop is allowed for this one, and the phrases are
// queued with the unlocking last. `previous` is merely tested for null, to choose between the
// intro and the phrase after a successful drop.
void LaundryTakeStage::Start(LaundryItemController& item, LaundryItemController* previous) {
  Quarn::LogUtil::Log("Start" + item.NameTid());
  LockAll(true);
  if (const auto basket =
          std::dynamic_pointer_cast<MoveToBasketLaundryItemBehaviour>(item.Behaviour()))
    basket->AllowDropInContainer = true;
  const auto weak = Weak();
  auto unlock = [weak] {
    if (const auto self = weak.lock()) {
      self->LockAll(false);
      self->Talk(false);
      self->StartHint();
    }
  };
  // Without the sound service no callback would ever unlock the pieces, so it is done at once.
  if (!_soundsManager) {
    unlock();
    return;
  }
  const auto& tids = _args->LaundryTids;
  if (!previous)
    _soundsManager->PlaySequence({Native(tids.Intro), Native(tids.TidWeNeed)});
  else
    _soundsManager->PlaySequence({Native(tids.TidAfterPlaceInTakeLocation)});
  // Queued between the native phrase and the English name, so the avatar starts talking with the
  // name; unlock switches it off again.
  _soundsManager->AppendCallBackToSequence([weak] {
    if (const auto self = weak.lock()) self->Talk(true);
  });
  _soundsManager->AppendSequence({English(item.NameTid())});
  _soundsManager->AppendCallBackToSequence(unlock);
}

void LaundryTakeStage::HandleAddToCart(LaundryItemController& item) {
  Quarn::LogUtil::Log("Add to cart" + (item.Description() && item.Description()->Word
                                           ? item.Description()->Word->EnglishName
                                           : std::string()));
  // Must come before the index advances: StopHint takes the highlight off the asked piece, and
  // afterwards that would be the next one.
  StopHint();
  ++_addToCartItemIndex;
  const auto behaviour = DropBehaviour(item);
  // A pick made after the hint has been played earns no credit in the statistics.
  if (behaviour && !behaviour->IsHintPlayed() && _wordStatistic)
    _wordStatistic->AddCorrectPick(item.NameTid());
  // The event brings a plain reference, so the owning pointer is looked up in _items before the
  // piece is added to the collected ones.
  for (const auto& piece : _items)
    if (piece.get() == &item) _args->CollectedItems.push_back(piece);
  auto& asked = _args->Items;
  asked.erase(std::remove(asked.begin(), asked.end(), item.Description()), asked.end());
  // With a goal of 3, the first two drops lead to _items[1] and _items[2]; the third makes the
  // index 3 and completes the stage.
  if (_addToCartItemIndex < _goal) {
    Start(*_items[static_cast<std::size_t>(_addToCartItemIndex)], &item);
    return;
  }
  Quarn::LogUtil::Log("Completed");
  LockAll(true);
  const auto weak = Weak();
  // The closing phrase may end after disposal while something still holds the stage, so the flag
  // is tested besides the weak pointer.
  auto complete = [weak] {
    if (const auto self = weak.lock(); self && !self->_disposed)
      self->_completed.Raise(*self->_args);
  };
  if (!_soundsManager) {
    complete();
    return;
  }
  _soundsManager->PlaySequence({Native(_args->LaundryTids.TidAfterPlaceInTakeLocation)});
  _soundsManager->AppendCallBackToSequence(complete);
}

// The mistake counts against the word that was asked for, not the piece that was dragged, so the
// argument is unused. The hint stopped by HandleBeginTake is started anew with its full delay.
void LaundryTakeStage::HandleWrongTry(LaundryItemController&) {
  if (const auto* asked = AskedItem(); asked && _wordStatistic)
    _wordStatistic->ResetParameter(asked->NameTid(),
                                   WordStatisticParameterName::ContinuousCorrectPicks);
  if (_soundsManager) _soundsManager->Play(Native(_args->LaundryTids.TidWrongItemPlaceInCart));
  if (_args->Avatar) _args->Avatar->Answered(AnswerAnimationVariant::WrongAnswer);
  StartHint();
}

void LaundryTakeStage::HandleBeginTake(LaundryItemController& item) {
  if (_soundsManager && item.Description() && item.Description()->Word)
    _soundsManager->PlayOneShot(item.Description()->Word->Sound);
  StopHint();
}

void LaundryTakeStage::HandleClicked(LaundryItemController& item) { PlayItemName(item); }

// The returned sequence lets ShowNextItem wait for the name; without the sound service it is empty
// and adds no wait.
Platform::Sequence LaundryTakeStage::PlayItemName(LaundryItemController& item) {
  if (!_soundsManager) return Platform::Tweens::Sequence();
  auto sequence = _soundsManager->PlaySlowSequence({English(item.NameTid())});
  Talk(true);
  const auto weak = Weak();
  auto off = [weak] {
    if (const auto self = weak.lock()) self->Talk(false);
  };
  // Both endings switch the talking off, since a name cut short by a kill would otherwise leave
  // the avatar talking.
  sequence.OnComplete(off).OnKill(off);
  return sequence;
}

// Restarts the hint delays from zero; stopping the old sequence first prevents two from running
// together. Without a description there are no delays to use and no hint is given.
void LaundryTakeStage::StartHint() {
  StopHint();
  auto* description = Description();
  if (!description) return;
  const auto weak = Weak();
  _hintTween = Platform::Tweens::Sequence();
  // The asked piece is looked up when the delay ends, not captured when it starts.
  _hintTween.InsertCallback(description->HintDelayTimeout, [weak] {
    const auto self = weak.lock();
    if (!self) return;
    if (const auto* asked = self->AskedItem())
      if (const auto behaviour = DropBehaviour(*asked)) behaviour->Highlight();
  });
  if (!_args->UseNativeIntro)
    _hintTween.InsertCallback(description->RepeatNativeIntroDelaySec, [weak] {
      const auto self = weak.lock();
      if (self && self->_soundsManager)
        self->_soundsManager->PlaySequence({self->Native(self->_args->LaundryTids.Intro)});
    });
  _hintTween.SetUpdate(true);
}

// Works on the currently asked piece, so call it before _addToCartItemIndex changes. Calling it
// with no hint running is fine, as StartHint does.
void LaundryTakeStage::StopHint() {
  _hintTween.Kill();
  _hintTween = nullptr;
  if (const auto* asked = AskedItem())
    if (const auto behaviour = DropBehaviour(*asked)) behaviour->DisableHighlight();
}

// A second call does nothing. The flag is set before anything is killed, so a show callback
// arriving during the teardown returns early. The pieces in CollectedItems are the same
// controllers as in _items and are disposed here too.
void LaundryTakeStage::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _moveSequence.Kill();
  _hintTween.Kill();
  for (const auto& item : _items) item->Dispose();
  if (_currentConversation) _currentConversation->Dispose();
  _currentConversation = nullptr;
  // Finished conversations were kept because they were still raising their event when they ended;
  // here they can go.
  for (const auto& conversation : _finishedConversations) conversation->Dispose();
  _finishedConversations.clear();
  if (_currentFx) _currentFx->Dispose();
  _currentFx = nullptr;
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Wordvale::Laundry

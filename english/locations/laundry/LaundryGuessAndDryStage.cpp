/*
 * Hangs the collected pieces one at a time and counts the wrong answers. Start moves the camera,
 * then StartItem either asks for the piece's name in a conversation or hangs it straight away;
 * both routes come back through TryStartNextItem, which raises _completed with the mistake count
 * after the last piece. _itemIndex is the cursor they all share, and _moveSequence holds the
 * current step, whose closing callback starts the next. Callbacks hold the stage weakly, so it
 * must be owned by a shared pointer before Start, and Dispose cuts the chain.
 */
#include "english/locations/laundry/LaundryGuessAndDryStage.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/awards/UfoController.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/services/MainCamera.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Laundry {

// Shuffles the drying places by giving each index a random key and sorting by key: keys 0.7, 0.2,
// 0.5 give the order 1, 2, 0. Without a dryer the order stays empty, which CurrentPlace handles.
LaundryGuessAndDryStage::LaundryGuessAndDryStage(std::shared_ptr<LaundryStageArgs> args)
    : LaundryStage(std::move(args)) {
  // Reads through _args, since the parameter has already been moved into the base and is empty
  // here.
  const auto dryer = DryerHierarchy();
  const std::size_t count = dryer ? dryer->Places.size() : 0;
  std::vector<std::pair<float, std::int32_t>> keyed;
  for (std::size_t i = 0; i < count; ++i)
    keyed.emplace_back(Platform::Random::Value(), static_cast<std::int32_t>(i));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, index] : keyed) _randomPlaces.push_back(index);
}

// Disposal is explicit (the controller disposes its stages); nothing is left to a destructor
// that may run while the program ends.
LaundryGuessAndDryStage::~LaundryGuessAndDryStage() = default;

// shared_from_this needs an existing shared owner, so this cannot be called from the constructor.
std::weak_ptr<LaundryGuessAndDryStage> LaundryGuessAndDryStage::Weak() {
  return std::static_pointer_cast<LaundryGuessAndDryStage>(shared_from_this());
}

Platform::Ref<LaundryDryerHierarchy> LaundryGuessAndDryStage::DryerHierarchy() const {
  return _args && _args->Location ? _args->Location->Dryer : nullptr;
}

void LaundryGuessAndDryStage::Start() {
  Quarn::LogUtil::Log("Laundry. Start GuessAndDryStage");
  const auto weak = Weak();
  _moveSequence = Platform::Tweens::Sequence();
  // Without a camera an equal pause of 1 s keeps the timing the same.
  if (_camera && _camera->Transform())
    _moveSequence.Append(Platform::Tweens::Move(_camera->Transform(), {14.04f, 0, -15}, 1.0f));
  else
    _moveSequence.AppendInterval(1.0f);
  _moveSequence.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || self->_disposed) return;
    self->_itemIndex = 0;
    // StartItem indexes the list unchecked, so an empty one must finish here, with no mistakes.
    if (self->CollectedItems().empty()) {
      self->_completed.Raise(self->_mistakesCount);
      return;
    }
    self->StartItem();
  });
}

// Creates the saucer on first use and keeps it, so the returned pointer stays valid as long as the
// stage. A failure is remembered too: several steps ask for the saucer per piece, and the error is
// logged just once.
UfoController* LaundryGuessAndDryStage::GetUfo() {
  if (_ufoController) return _ufoController.get();
  if (_ufoMissing) return nullptr;
  const auto& general = _args->GeneralDescription;
  const auto ufoTemplate = general ? Quarn::Engine::AssetProvider::GetOrNull(general->UfoGameObject)
                                   : Platform::Ref<Platform::GameObject>();
  const auto ufo = ufoTemplate ? Platform::Object::Instantiate(ufoTemplate) : nullptr;
  const auto hierarchy = ufo ? ufo->GetComponent<UfoHierarchy>() : nullptr;
  if (!hierarchy) {
    Quarn::LogUtil::LogError(
        "[Laundry] No UFO template with a UfoHierarchy (GeneralDescription.UfoGameObject): the "
        "pieces are hung without it");
    // An instance without the component would otherwise stay in the scene unused.
    if (ufo) Platform::Object::Destroy(ufo);
    _ufoMissing = true;
    return nullptr;
  }
  _ufoController = std::make_shared<UfoController>(hierarchy);
  _ufoController->SetMaxFlyVolume(0.65f);
  _ufoController->SetStartAndFinishPositions({25, 5, -9.5f}, {25, 5, -9.5f});
  return _ufoController.get();
}

// Gives an offset relative to the dryer. The early return also keeps the modulo below from
// dividing by zero. With 3 places, the piece at index 3 gets slot 0, the same as the first piece.
Platform::Vector3 LaundryGuessAndDryStage::CurrentPlace() const {
  const auto dryer = DryerHierarchy();
  if (!dryer || _randomPlaces.empty()) return {};
  // More pieces than places: the shuffled places are used again in turn.
  const auto slot = static_cast<std::size_t>(_itemIndex) % _randomPlaces.size();
  const auto& p = dryer->Places[static_cast<std::size_t>(_randomPlaces[slot])];
  return p;
}

Platform::Ref<Platform::Sprite> LaundryGuessAndDryStage::RandomClothespin() const {
  const auto dryer = DryerHierarchy();
  if (!dryer || dryer->ClothespinsSprites.empty()) return nullptr;
  // The index is used unchecked, so this relies on the integer Range leaving out its upper bound.
  const auto index = Platform::Random::Range(0, static_cast<int>(dryer->ClothespinsSprites.size()));
  return dryer->ClothespinsSprites[static_cast<std::size_t>(index)];
}

// A question needs a word that can be asked without a hint, a connection, the saucer, the
// conversation and the avatar. If one is lacking the piece is simply hung, and that does not count
// as a mistake.
void LaundryGuessAndDryStage::StartItem() {
  if (_disposed) return;
  auto& item = *CollectedItems()[static_cast<std::size_t>(_itemIndex)];
  const auto tid = item.NameTid();
  const bool askable = _wordStatistic && _wordStatistic->CanAskWithoutHint(tid);
  auto* description = Description();
  auto* ufo = GetUfo();
  if (!askable || Offline() || !ufo || !description || !description->WhatIsItConversation ||
      !_args->Avatar) {
    MoveItemToDryerAndTryStartNext();
    return;
  }
  const auto cameraPosition =
      _camera && _camera->Transform() ? _camera->Transform()->Position() : Platform::Vector3();
  _moveSequence = item.StartMoveTo(*ufo, cameraPosition);
  const auto weak = Weak();
  // The question waits until the piece has reached the saucer. The piece is captured by reference,
  // so the collected list must still hold it when this runs.
  _moveSequence.AppendCallback([weak, &item] {
    const auto self = weak.lock();
    if (!self || self->_disposed) return;
    const auto* d = self->Description();
    self->_conversation = std::make_shared<ConversationController>(
        d->WhatIsItConversation, self->_args->Avatar, "Laundry", true);
    self->_conversation->SetAnswers(std::make_shared<ConversationAnswers>(
        item.Description()->Word->NameTextIds, true, false, std::vector<std::string>{}));
    // Subscribed before Start, so that a conversation finishing at once is still heard.
    self->_conversationCompleted = self->_conversation->Completed().Subscribe(
        [weak](const ConversationCompleteResult& result) {
          if (const auto s = weak.lock()) s->HandleConversationCompleted(result);
        });
    self->_conversation->Start();
  });
}

void LaundryGuessAndDryStage::MoveItemToDryerAndTryStartNext() {
  auto& item = *CollectedItems()[static_cast<std::size_t>(_itemIndex)];
  const auto dryer = DryerHierarchy();
  const auto p = CurrentPlace();
  const auto dryerPosition = dryer ? dryer->Transform()->Position() : Platform::Vector3();
  // The place is added to the dryer's position in x and y, while z is fixed. A dryer at (14, 2)
  // and a place at (1.5, 3) give (15.5, 5, -9).
  const Platform::Vector3 target(p.x + dryerPosition.x, p.y + dryerPosition.y, -9);
  const auto pin = dryer ? dryer->PinAudioSource : Platform::Ref<Platform::AudioSource>();
  // Captures the audio reference alone, so it can run later in the flight without needing the
  // stage.
  auto drop = [pin] {
    if (pin) pin->Play();
  };
  // Built before the branch because both routes use it: the flight takes it as an argument, the
  // other waits for it.
  const auto name = _args->PlayItemNameFunc ? _args->PlayItemNameFunc(item) : Platform::Sequence();
  const auto weak = Weak();
  auto* ufo = GetUfo();
  if (!ufo) {
    // Without the saucer the piece is put on its place at once.
    item.StopMoving();
    if (const auto transform = item.ItemTransform()) {
      const auto dry = item.Hierarchy() ? item.Hierarchy()->DryPosition : Platform::Vector3();
      transform->SetPosition({target.x - dry.x, target.y - dry.y, 0});
    }
    drop();
    _moveSequence = Platform::Tweens::Sequence();
    _moveSequence.Append(WaitFor(name));
  } else {
    _moveSequence = item.MoveToDryer(*ufo, target, RandomClothespin(), drop, name);
  }
  // No disposed check is needed here, as TryStartNextItem makes its own.
  _moveSequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->TryStartNextItem();
  });
}

// A right answer lets the saucer carry the piece on to its place. A wrong one costs a mistake,
// hides the piece and sends the saucer away; the turn still passes, so that piece's place is left
// empty unless the places wrap round.
void LaundryGuessAndDryStage::HandleConversationCompleted(
    const ConversationCompleteResult& result) {
  if (_disposed) return;
  _conversationCompleted.Dispose();
  // This handler runs inside the conversation's own Completed event. Dropping the last reference
  // now could destroy the object while it is still raising, so it is parked until Dispose.
  if (_conversation) _endedConversations.push_back(_conversation);
  _conversation = nullptr;
  auto& item = *CollectedItems()[static_cast<std::size_t>(_itemIndex)];
  auto* ufo = GetUfo();
  const auto weak = Weak();
  // The saucer test is a guard: a question is asked only when GetUfo returned a saucer, and a
  // created one is kept.
  if (result.IsSuccess && ufo) {
    const auto dryer = DryerHierarchy();
    const auto position =
        CurrentPlace() + (dryer ? dryer->Transform()->Position() : Platform::Vector3());
    _moveSequence = item.ContinueMove(*ufo, position, RandomClothespin());
  } else {
    ++_mistakesCount;
    item.Hide();
    const auto transform = item.ItemTransform();
    _moveSequence =
        ufo ? ufo->DoFlyAway(transform ? transform->Position() : Platform::Vector3(), 1.0f)
            : Platform::Tweens::Sequence().AppendInterval(1.0f);
  }
  _moveSequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->TryStartNextItem();
  });
}

// Advances first, then compares: with 3 pieces, index 2 becomes 3 and the stage completes. The
// raise comes last and nothing after it touches the stage, so a handler may dispose it there.
void LaundryGuessAndDryStage::TryStartNextItem() {
  if (_disposed) return;
  ++_itemIndex;
  if (_itemIndex < static_cast<std::int32_t>(CollectedItems().size())) {
    StartItem();
    return;
  }
  _completed.Raise(_mistakesCount);
}

void LaundryGuessAndDryStage::Dispose() {
  if (_disposed) return;
  // Set before the teardown, so a callback set off by the calls below returns early and a second
  // Dispose does nothing.
  _disposed = true;
  if (_ufoController) _ufoController->Dispose();
  // Unsubscribed before the conversation is disposed, so its ending cannot come back as an answer
  // and be counted.
  _conversationCompleted.Dispose();
  if (_conversation) _conversation->Dispose();
  _conversation = nullptr;
  for (const auto& conversation : _endedConversations) conversation->Dispose();
  _endedConversations.clear();
  // Drops the pending step along with its callback, so no further piece is started.
  _moveSequence.Kill();
}

}  // namespace Velmoor::App::Wordvale::Laundry

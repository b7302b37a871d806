/*
 * Runs one shelf scene: it stocks the shelves, presents the items one by one, then asks for the
 * goal items until enough of them lie in the cart. The constructor fills the shelves; SetCart and
 * then MoveAndStart or StartLocation follow, once a shared_ptr owns the object, because the
 * callbacks take weak_from_this. ShowItem and ShowNextItem walk orderedItems_, after which AskItem
 * and HandleAddToCart walk the front of items_ by addToCartItemIndex_. Complete raises the end
 * event, and Dispose or MoveAndDestroy tears the scene down.
 */
#include "english/locations/market/MarketTakeLocationController.h"

#include <algorithm>
#include <numeric>

#include "english/avatar/AvatarController.h"
#include "english/awards/NewItemFxController.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/market/MarketItemController.h"
#include "english/locations/market/MarketTweens.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Market {

MarketTakeLocationController::MarketTakeLocationController(std::shared_ptr<MarketLocationArgs> args,
                                                           bool lastTakeLocation)
    : MarketLocationBase(std::move(args)), lastTakeLocation_(lastTakeLocation) {
  FillShelves();
}

// The market controller disposes its locations; one outliving it (the program's end) only drops
// its subscriptions.
MarketTakeLocationController::~MarketTakeLocationController() {
  // The handlers hold a raw `this`, and items in the cart are shared with others, so a
  // subscription left alive could call into a dead location.
  for (auto& subscription : subscriptions_) subscription.Dispose();
}

void MarketTakeLocationController::FillShelves() {
  if (args_->BackgroundPrefab) levelRoot_ = Platform::Object::Instantiate(args_->BackgroundPrefab);
  if (!levelRoot_) levelRoot_ = Platform::GameObject::Create("MarketTakeLocation");
  const auto shelvingTemplate =
      Quarn::Engine::AssetProvider::GetOrNull(args_->LocationDescription.ShopShelvingPrefab);
  const auto shelving = shelvingTemplate ? Platform::Object::Instantiate(
                                               shelvingTemplate, levelRoot_->Transform(), true)
                                         : Platform::Ref<Platform::GameObject>();
  shelving_ = shelving ? shelving->GetComponent<MarketShelvingHierarchy>()
                       : Platform::Ref<MarketShelvingHierarchy>();
  if (!shelving_) {
    Quarn::LogUtil::LogError(*this,
                             "The market's take location has no shelving (ShopShelvingPrefab with "
                             "a MarketShelvingHierarchy)");
    return;
  }
  const auto placeCount = shelving_->Places.size();
  std::vector<std::size_t> places(placeCount);
  std::iota(places.begin(), places.end(), std::size_t{0});
  std::vector<float> keys(placeCount);
  // Random keys shuffle the places: keys 0.7, 0.2, 0.5 sort the indices to 1, 2, 0, so slot 0
  // lands on place 1.
  for (auto& key : keys) key = Platform::Random::Value();
  std::stable_sort(places.begin(), places.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

  const auto parent =
      shelving_->BackgroundTransform ? shelving_->BackgroundTransform : shelving->Transform();
  auto place = [&](const MarketItem& description,
                   std::size_t slot) -> Platform::Ref<Platform::GameObject> {
    const auto prefab = description ? Quarn::Engine::AssetProvider::GetOrNull(description->Prefab)
                                    : Platform::Ref<Platform::GameObject>();
    if (!prefab) {
      Quarn::LogUtil::LogError(
          *this, "The market item " + NameTid(description) + " has no template (Prefab)");
      return nullptr;
    }
    const auto object = Platform::Object::Instantiate(prefab, parent, false);
    object->Transform()->SetLocalPosition(shelving_->Places[places[slot]]);
    return object;
  };

  const auto& goal = args_->Items;
  const auto& other = args_->OtherItems;
  std::size_t slot = 0;
  // Goal items go first, so when places run short the others are dropped first, and the goals keep
  // the front of items_, which the asking relies on.
  for (std::size_t k = 0; k < goal.size() + other.size() && slot < placeCount; ++k) {
    const auto& description = k < goal.size() ? goal[k] : other[k - goal.size()];
    const auto object = place(description, slot);
    // The slot is not advanced on a failure, so the next item takes this place and no gap opens
    // among the items.
    if (!object) continue;
    const auto hierarchy = object->GetComponent<MarketItemHierarchy>();
    if (!hierarchy) {
      Quarn::LogUtil::LogError(
          *this, "The market item " + NameTid(description) + " has no MarketItemHierarchy");
      Platform::Object::Destroy(object);
      continue;
    }
    auto item = std::make_shared<MarketItemController>(
        description, hierarchy, static_cast<std::int32_t>(slot), args_->MarketMaterials);
    subscriptions_.push_back(
        item->AddToCart.Subscribe([this](MarketItemController& i) { HandleAddToCart(i); }));
    subscriptions_.push_back(
        item->WrongTry.Subscribe([this](MarketItemController& i) { HandleWrongTry(i); }));
    subscriptions_.push_back(
        item->Clicked.Subscribe([this](MarketItemController& i) { PlayName(i); }));
    subscriptions_.push_back(
        item->BeginTake.Subscribe([this](MarketItemController& i) { HandleBeginTake(i); }));
    // cart_ is read when the event fires, not here, because SetCart comes after the constructor.
    subscriptions_.push_back(item->SpeedChanged.Subscribe([this] {
      if (cart_ && cart_->ItemDropAudioSource)
        cart_->ItemDropAudioSource->PlayOneShot(cart_->ItemDropAudioSource->Clip());
    }));
    item->Hide();
    item->PlaceIndex = static_cast<std::int32_t>(places[slot]);
    items_.push_back(std::move(item));
    ++slot;
  }
  // Spare places show the background of a stub that is never asked for.
  auto& stubsLeft = args_->StubItems;
  for (; slot < placeCount; ++slot) {
    const auto found = std::find_if(stubsLeft.begin(), stubsLeft.end(),
                                    [](const MarketItem& i) { return i && i->HasBackground; });
    if (found == stubsLeft.end()) break;
    const auto description = *found;
    // stubsLeft refers to the list in args_, so a stub used here is gone for whoever shares those
    // args. It is removed even if its template turns out to be missing, and that place then stays
    // empty.
    stubsLeft.erase(found);
    if (const auto object = place(description, slot)) {
      if (const auto hierarchy = object->GetComponent<MarketItemHierarchy>())
        if (hierarchy->RigidBody)
          if (const auto renderer =
                  hierarchy->RigidBody->GetComponent<Platform::SpriteRenderer>()) {
            // Only the alpha of the item's own picture goes to zero; the object stays active, so
            // its background can still show.
            auto color = renderer->Color();
            color.a = 0;
            renderer->SetColor(color);
          }
      stubs_.push_back(object);
    }
  }

  // The goal items are the first ones of items_ (those that could be placed).
  goalCount_ = 0;
  for (const auto& item : items_)
    if (std::find(goal.begin(), goal.end(), item->Description()) != goal.end()) ++goalCount_;
  // Caps the number asked for: 4 goals placed with a GoalItemsCount of 3 leaves the fourth on the
  // shelf, unasked.
  goalCount_ = std::min(goalCount_, args_->LocationDescription.GoalItemsCount);

  // The showing order is a separate copy, since sorting items_ itself would break the goals-first
  // order used by AskedItem.
  orderedItems_ = items_;
  std::stable_sort(orderedItems_.begin(), orderedItems_.end(),
                   [this](const std::shared_ptr<MarketItemController>& a,
                          const std::shared_ptr<MarketItemController>& b) {
                     // New words get -1 and so come before any place index: a new word at place 4
                     // with known ones at 2 and 0 is shown as 4, 0, 2.
                     auto key = [this](const MarketItemController& i) {
                       const auto tid = NameTid(i.Description());
                       return stats_ && stats_->IsNew(tid) ? -1 : i.PlaceIndex;
                     };
                     return key(*a) < key(*b);
                   });
}

void MarketTakeLocationController::SetCart(const Platform::Ref<MarketCartHierarchy>& cart) {
  cart_ = cart;
  for (const auto& item : items_) item->SetCartCollider(cart_ ? cart_->TriggerCollider2D : nullptr);
}

Platform::Vector3 MarketTakeLocationController::GetCartPosition() const {
  return shelving_ ? shelving_->CartPosition : Platform::Vector3();
}

void MarketTakeLocationController::StartLocation() {
  LockAll(true);
  currentShowItemIndex_ = 0;
  ShowItem();
}

void MarketTakeLocationController::MoveAndStart() {
  // The weak pointer lets the location be released mid-slide; the callback then does nothing.
  const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
  SlideIn([weak] {
    if (const auto self = weak.lock()) self->StartLocation();
  });
}

void MarketTakeLocationController::MoveAndDestroy() {
  if (cart_ && cart_->MovingAudioSource) cart_->MovingAudioSource->Play();
  auto sequence = SlideOut();
  sequence.Join(Wobble(cart_ ? cart_->AnimationRoot : nullptr, 6));
  // The cart is captured on its own, so its moving sound is stopped even if the location is gone
  // by then.
  const auto cart = cart_;
  const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
  sequence.AppendCallback([weak, cart] {
    if (cart && cart->MovingAudioSource) cart->MovingAudioSource->Stop();
    if (const auto self = weak.lock()) self->Dispose();
  });
}

void MarketTakeLocationController::LockAll(bool locked) {
  for (const auto& item : items_) item->Locked = locked;
}

// The index counts items_ and not orderedItems_. The result is null once goalCount_ items are in
// the cart, so the hint code has to test it.
MarketItemController* MarketTakeLocationController::AskedItem() const {
  if (addToCartItemIndex_ < 0 || addToCartItemIndex_ >= goalCount_ ||
      static_cast<std::size_t>(addToCartItemIndex_) >= items_.size())
    return nullptr;
  return items_[static_cast<std::size_t>(addToCartItemIndex_)].get();
}

void MarketTakeLocationController::ShowItem() {
  if (disposed_) return;
  if (static_cast<std::size_t>(currentShowItemIndex_) >= orderedItems_.size()) {
    if (goalCount_ == 0) {
      Quarn::LogUtil::LogWarning(*this, "The market's take location has no goal item to ask for");
      Complete();
      return;
    }
    // goalCount_ was counted over items_, so a positive count means front() exists and is a goal.
    AskItem(*items_.front(), nullptr);
    return;
  }
  auto& item = *orderedItems_[static_cast<std::size_t>(currentShowItemIndex_)];
  const auto tid = NameTid(item.Description());
  const bool isNew = stats_ && stats_->IsNew(tid);
  const std::int32_t correct =
      stats_ ? stats_->GetParameter(tid, WordStatisticParameterName::TotalCorrectAnswers) : 0;
  const bool offline = OfflineMode();

  if (effect_) effect_->Dispose();
  effect_ = nullptr;
  conversationCompleted_.Dispose();
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto fxTemplate =
      general ? Quarn::Engine::AssetProvider::GetOrNull(general->NewItemFx) : nullptr;
  if (fxTemplate) {
    const auto fx = Platform::Object::Instantiate(fxTemplate, levelRoot_->Transform(), true);
    if (const auto hierarchy = fx->GetComponent<NewItemFxHierarchy>())
      effect_ = std::make_shared<NewItemFxController>(hierarchy);
    else
      Platform::Object::Destroy(fx);
  }
  const auto robo = LocalizatorWQK::RoboEnglish();
  const std::string title = robo ? robo->GetString(tid) : tid;

  auto show =
      item.Show(Platform::Vector3(0, 0, 0), static_cast<std::int32_t>(ShowSortingOrder), isNew);
  if (effect_)
    effect_->AppendItem(item.ItemSpriteTransform(), item.SpriteRenderer(), item.SavedScale(),
                        isNew);

  const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
  // A raw pointer is enough: items_ owns the item for as long as the location lives, and the
  // lambdas lock the location before using it.
  auto* shown = &item;
  // Chooses between a conversation and merely naming the word. A known word with 2 correct answers
  // gets the conversation online, with 3 it is only named. Offline, a known word is only named
  // whatever its count, while a new one with at most 2 still gets the offline conversation.
  // Without statistics a word counts as known with 0 correct answers.
  if (correct <= 2 && (isNew || !offline)) {
    if (moveSequence_) moveSequence_.Kill();
    moveSequence_ = effect_ ? effect_->Show(title, isNew) : Platform::Tweens::Sequence();
    const auto& description = *args_->MarketDescription;
    const auto conversationDescription =
        isNew ? (offline ? description.NewItemConversationOffline : description.NewItemConversation)
              : description.NotFamiliarItemConversation;
    auto finish = [weak, shown] {
      const auto self = weak.lock();
      if (!self || self->disposed_) return;
      // This conversation is still raising Completed when finish runs from it, so destroying it
      // here would pull the event from under its own call; it waits in the list until Dispose.
      if (self->conversation_)
        self->retiredConversations_.push_back(std::move(self->conversation_));
      self->conversation_ = nullptr;
      if (self->effect_) {
        self->effect_->Hide();
        self->retiredEffects_.push_back(std::move(self->effect_));
      }
      self->effect_ = nullptr;
      auto back = shown->MoveToStartPosition();
      back.AppendCallback([weak] {
        if (const auto s = weak.lock()) s->ShowNextItem();
      });
      self->showSequence_ = back;
    };
    auto start = [weak, conversationDescription, shown, finish, tid] {
      const auto self = weak.lock();
      if (!self || self->disposed_) return;
      // Without a conversation or an avatar Completed would never come, so finish is called
      // directly to keep the presentation going.
      if (!conversationDescription || !self->args_->Avatar) {
        Quarn::LogUtil::LogError(*self, "The market has no conversation for the item " + tid);
        finish();
        return;
      }
      self->conversation_ = std::make_shared<ConversationController>(
          conversationDescription, self->args_->Avatar, "Market", true);
      const auto& word = shown->Description()->Word;
      self->conversation_->SetAnswers(std::make_shared<ConversationAnswers>(
          word ? word->NameTextIds : std::vector<std::string>{}, true, false,
          std::vector<std::string>{}));
      self->conversationCompleted_ = self->conversation_->Completed().Subscribe(
          [finish](const ConversationCompleteResult&) { finish(); });
      self->conversation_->Start();
    };
    if (isNew) {
      // Held in showSequence_ so that Dispose can kill the 2 second wait; finish later puts the
      // item's return in the same field.
      showSequence_ = Platform::Tweens::Sequence().AppendInterval(2).AppendCallback(start);
    } else {
      start();
    }
    return;
  }

  // Only named: the effect, the name and the item's return all end before the next item.
  auto pending = std::make_shared<int>(3);
  // Counts three endings on a shared counter, as the copies of this lambda must see the same
  // number. A branch without an effect or sounds calls done at once: with neither, 3 falls to 1
  // and the item's return brings it to 0.
  auto done = [weak, pending] {
    if (--*pending > 0) return;
    if (const auto self = weak.lock()) self->ShowNextItem();
  };
  if (moveSequence_) moveSequence_.Kill();
  if (effect_) {
    moveSequence_ = effect_->ShowAndHide(1.3f, title, isNew);
    retiredEffects_.push_back(std::move(effect_));
    effect_ = nullptr;
    moveSequence_.AppendCallback(done);
  } else {
    done();
  }
  show.AppendInterval(1.1f);
  // The return goes onto the same sequence, between the pause and the callback, so done is
  // reported only when the item is back in place.
  item.MoveToStartPosition(show);
  show.AppendCallback(done);
  // Talking starts only with sounds_, because the callback after the clip is what stops it.
  if (sounds_ && args_->Avatar) args_->Avatar->SetTalk(true);
  if (sounds_) {
    auto* avatar = args_->Avatar;
    sounds_->PlaySlowSequence(Clips({tid}, true)).AppendCallback([avatar, done] {
      if (avatar) avatar->SetTalk(false);
      done();
    });
  } else {
    done();
  }
}

void MarketTakeLocationController::ShowNextItem() {
  ++currentShowItemIndex_;
  ShowItem();
}

void MarketTakeLocationController::PlayName(MarketItemController& item) {
  if (!sounds_) return;
  auto* avatar = args_->Avatar;
  if (avatar) avatar->SetTalk(true);
  sounds_->PlaySlowSequence(Clips({NameTid(item.Description())}, true)).AppendCallback([avatar] {
    if (avatar) avatar->SetTalk(false);
  });
}

// Asks for one item and unlocks the shelf when the phrase ends. `previous` is not read, only
// tested: null picks the introduction, a value the line that follows a successful drop.
void MarketTakeLocationController::AskItem(MarketItemController& item,
                                           MarketItemController* previous) {
  const auto tid = NameTid(item.Description());
  Quarn::LogUtil::Log("Start " + tid);
  LockAll(true);
  item.CanBeAddToCart = true;
  auto* avatar = args_->Avatar;
  const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
  // Runs when the phrase is over, or at once without sounds. The hint clock starts here, so the
  // time spent talking does not count as idleness.
  auto atEnd = [weak, avatar] {
    const auto self = weak.lock();
    if (!self || self->disposed_) return;
    self->LockAll(false);
    if (avatar) avatar->SetTalk(false);
    self->StartHint();
  };
  if (!sounds_) {
    atEnd();
    return;
  }
  const auto& tids = args_->Tids;
  if (previous) {
    sounds_->PlaySequence(Clips({tids.TidAfterPlaceInTakeLocation}, false));
    if (avatar) avatar->SetTalk(true);
  } else if (args_->UseNativeIntro) {
    sounds_->PlaySequence(Clips({tids.TidIntroTakeLocation, tids.TidWeNeed}, false));
    if (avatar) avatar->SetTalk(true);
  } else {
    if (avatar) avatar->SetTalk(true);
    sounds_->PlaySequence(Clips({tids.TidIntroTakeLocation, tids.TidWeNeed}, true));
  }
  // Must follow PlaySequence: the word and then the unlocking callback are added to the sequence
  // begun there. The word is in English even after a native introduction.
  sounds_->AppendSequence(Clips({tid}, true));
  sounds_->AppendCallBackToSequence(atEnd);
}

void MarketTakeLocationController::StartHint() {
  // Drops the running hint first, so a restart leaves one timer and the glow begins anew.
  StopHint();
  auto* asked = AskedItem();
  if (!asked) return;
  const auto& description = *args_->MarketDescription;
  hintSequence_ = Platform::Tweens::Sequence();
  hintSequence_.AppendInterval(description.HintNotActiveDelaySec);
  hintSequence_.AppendCallback([asked] { asked->Highlight(); });
  // After an English introduction the line is repeated in the child's language. With a hint delay
  // of 5 and a repeat delay of 12 the second wait is 7; with a repeat delay of 3 it is 0, so the
  // line comes with the glow at 5.
  if (!args_->UseNativeIntro) {
    // The repeat counts from the ask, like the glow.
    hintSequence_.AppendInterval(
        std::max(0.0f, description.RepeatNativeIntroDelaySec - description.HintNotActiveDelaySec));
    const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
    hintSequence_.AppendCallback([weak] {
      const auto self = weak.lock();
      if (self && self->sounds_)
        self->sounds_->PlaySequence(self->Clips({self->args_->Tids.TidIntroTakeLocation}, false));
    });
  }
}

void MarketTakeLocationController::StopHint() {
  if (hintSequence_) hintSequence_.Kill();
  hintSequence_ = nullptr;
  if (auto* asked = AskedItem()) asked->DisableHighlight();
}

void MarketTakeLocationController::HandleBeginTake(MarketItemController& item) {
  if (sounds_ && item.Description() && item.Description()->Word)
    sounds_->PlayOneShot(item.Description()->Word->Sound);
  StopHint();
}

void MarketTakeLocationController::HandleWrongTry(MarketItemController&) {
  // The streak lost is that of the word asked for, not of the one dropped, hence the unused
  // parameter.
  if (auto* asked = AskedItem(); asked && stats_)
    stats_->ResetParameter(NameTid(asked->Description()),
                           WordStatisticParameterName::ContinuousCorrectPicks);
  if (sounds_) sounds_->Play(Clips({args_->Tids.TidWrongItemPlaceInCart}, false).front());
  if (args_->Avatar) args_->Avatar->Answered(AnswerAnimationVariant::WrongAnswer);
  mistaken_.Raise();
  StartHint();
}

void MarketTakeLocationController::HandleAddToCart(MarketItemController& item) {
  const auto tid = NameTid(item.Description());
  const auto english =
      item.Description() && item.Description()->Word ? item.Description()->Word->EnglishName : tid;
  Quarn::LogUtil::Log("Add to cart " + english);
  StopHint();
  // From here AskedItem means the next goal, so the StopHint above has to come first to take the
  // glow off the right item.
  ++addToCartItemIndex_;
  // A pick made after the hint was played adds no correct pick to the statistics.
  if (!item.IsHintPlayed && stats_) stats_->AddCorrectPick(tid);
  auto& goal = args_->Items;
  // Only the list in args_ shrinks; goalCount_ and items_ keep their size, so the index still
  // points at the next goal.
  goal.erase(std::remove(goal.begin(), goal.end(), item.Description()), goal.end());
  // Moves the item out of the level root, which Dispose destroys along with everything under it.
  if (cart_ && item.ItemTransform()) item.ItemTransform()->SetParent(cart_->Transform(), true);
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [&item](const auto& i) { return i.get() == &item; });
  if (found != items_.end()) {
    // Listed before the event is raised: a handler may dispose the location, and Dispose spares
    // just the items in inCart_.
    inCart_.push_back(*found);
    itemAddToContainer_.Raise(*found);
  }
  if (disposed_) return;
  if (addToCartItemIndex_ < goalCount_) {
    AskItem(*items_[static_cast<std::size_t>(addToCartItemIndex_)], &item);
    return;
  }
  Complete();
}

void MarketTakeLocationController::Complete() {
  // Keeps the end event to a single raise, whichever of ShowItem and HandleAddToCart gets here,
  // and however often.
  if (completed_) return;
  completed_ = true;
  Quarn::LogUtil::Log("Completed");
  LockAll(true);
  const std::weak_ptr<MarketTakeLocationController> weak = weak_from_this();
  auto raise = [weak] {
    if (const auto self = weak.lock(); self && !self->disposed_) self->locationCompleted_.Raise();
  };
  if (!sounds_) {
    raise();
    return;
  }
  const auto& tids = args_->Tids;
  // The last shelf sends the child on to the terminal; the earlier ones close with the line that
  // also follows a single drop.
  sounds_->PlaySequence(
      Clips({lastTakeLocation_ ? tids.TidGoToTerminalLocation : tids.TidAfterPlaceInTakeLocation},
            false));
  sounds_->AppendCallBackToSequence(raise);
}

void MarketTakeLocationController::Dispose() {
  if (disposed_) return;
  // Set before anything is torn down, so callbacks that test the flag return if they still fire.
  disposed_ = true;
  if (hintSequence_) hintSequence_.Kill();
  if (showSequence_) showSequence_.Kill();
  if (moveSequence_) moveSequence_.Kill();
  // Unsubscribed before the conversation is disposed, so a Completed raised on the way out cannot
  // start finish.
  conversationCompleted_.Dispose();
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
  if (effect_) effect_->Dispose();
  effect_ = nullptr;
  for (const auto& effect : retiredEffects_) effect->Dispose();
  retiredEffects_.clear();
  for (const auto& conversation : retiredConversations_) conversation->Dispose();
  retiredConversations_.clear();
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  for (const auto& item : items_)
    if (std::find(inCart_.begin(), inCart_.end(), item) == inCart_.end()) item->Dispose();
  // Items that went into the cart live on in the market's cart list; only the shelf is ours.
  DestroyLevelRoot();
}

}  // namespace Velmoor::App::Wordvale::Market

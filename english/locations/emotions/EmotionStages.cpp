/*
 * Runs one round of the emotions game as a chain of avatar conversations, tweens and taps. Each
 * step starts the next from its completion callback, and the last one calls InvokeCompleted.
 * Progress lives in the shared args: CompletedItems and MistakesCount carry over from stage to
 * stage, and the size of CompletedItems tells whether an intro is due. The callbacks hold weak
 * pointers to the stage, so it must be owned by a shared_ptr, and a late callback finds either no
 * stage or, where it checks, a disposed one.
 */
#include "english/locations/emotions/EmotionStages.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Emotions {

// ---- base ----------------------------------------------------------------------------------

namespace {

// The English game's service, or none: a stage plays on without the voice or the statistics.
template <class T>
std::shared_ptr<T> Optional() {
  const auto layer = WordvaleGameState::Services();
  return layer ? layer->TryGetService<T>() : nullptr;
}

}  // namespace

EmotionStageBase::EmotionStageBase(std::shared_ptr<EmotionStageArgs> args)
    : args_(std::move(args)) {
  // Looked up once, at construction. Any of these may stay null, so each use has to check its
  // pointer.
  wordStatistic_ = Optional<WordStatisticProvider>();
  phraseProvider_ = Optional<PhraseProvider>();
  playerModel_ = Optional<PlayerModel>();
  recognition_ = Optional<RecognitionAvailabilityService>();
  sounds_ = Optional<WQKSoundsService>();
}

// Without the statistics no word counts as known, so the stage takes the longer path with the
// hint, the naming and the repeat.
bool EmotionStageBase::IsKnown(const EmotionItem& item) const {
  return wordStatistic_ && EmotionsRules::IsKnown(*wordStatistic_, item);
}

EmotionStageBase::~EmotionStageBase() = default;

// A missing service does not count as offline: it takes a resting player or a recognition service
// that reports itself unavailable.
bool EmotionStageBase::OfflineMode() const {
  return (playerModel_ && playerModel_->IsResting()) ||
         (recognition_ && !recognition_->Available());
}

std::shared_ptr<ConversationController> EmotionStageBase::CreateEmotionConversation(
    const Platform::Ref<ConversationDescription>& description, const std::string& name,
    Base::Action<const ConversationCompleteResult&> onCompleted,
    const std::vector<std::string>& answerTids) {
  // A stage holds one conversation at a time; starting a step ends the one before it.
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
  if (!description) {
    // An authoring gap costs the child nothing: the step goes on as if it had gone well.
    Quarn::LogUtil::LogError(*this, "The emotions game has no conversation " + name);
    // The callback runs right here, before this method returns null. Callers therefore put nothing
    // after the call that relies on the next step not having begun.
    ConversationCompleteResult result;
    result.IsSuccess = true;
    onCompleted(result);
    return nullptr;
  }
  auto conversation =
      std::make_shared<ConversationController>(description, args_->Avatar, "Emotion", false);
  if (!answerTids.empty())
    conversation->SetAnswers(
        std::make_shared<ConversationAnswers>(answerTids, true, false, std::vector<std::string>{}));
  // Stored and subscribed before Start. If the conversation completes inside Start, the callback
  // is heard, and a follow-up conversation it creates is not overwritten by this older one.
  conversation_ = conversation;
  AddDisposable(conversation->Completed().Subscribe(
      [onCompleted](const ConversationCompleteResult& result) { onCompleted(result); }));
  conversation->Start();
  return conversation;
}

void EmotionStageBase::SetTrigger(const char* trigger) const {
  // Without a location or an animator the trigger is dropped and the stage goes on.
  if (args_->Location && args_->Location->Animator) args_->Location->Animator->SetTrigger(trigger);
}

void EmotionStageBase::ShowQuestion(bool shown) const {
  if (args_->EmotionQuestion) args_->EmotionQuestion->SetActive(shown);
}

const AvatarEmotionAnimation* EmotionStageBase::RandomAnimation(const EmotionItem& item) {
  if (!item || item->Animations.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with three animations the index is 0, 1 or 2. The
  // returned pointer leads into the item's own list and holds only while that list is unchanged.
  const auto index = Platform::Random::Range(0, static_cast<int>(item->Animations.size()));
  return &item->Animations[static_cast<std::size_t>(index)];
}

void EmotionStageBase::InvokeCompleted() {
  // The animator is reset before the event goes out, so a listener that starts the next stage does
  // not have its first trigger followed by this reset.
  ResetAnimationToIdle();
  completed_.Raise(*args_);
}

void EmotionStageBase::OnDispose() {
  ResetAnimationToIdle();
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
}

// ---- choose --------------------------------------------------------------------------------

void ChooseEmotionStage::Start() {
  auto& args = *args_;
  const auto ordered = EmotionsRules::OrderForChooseStage(args.Items, args.CompletedItems);
  if (ordered.empty() || !args.Location || !args.Location->ItemPrefab) {
    Quarn::LogUtil::LogError(*this, "No emotions or no picture template: the stage ends");
    InvokeCompleted();
    return;
  }
  // The first of the ordered emotions is the answer. It has index 0, so it is among the pictures
  // whenever at least one is placed.
  correct_ = ordered.front();

  auto positions = args.Location->Positions;
  // Empty slots go before the count is taken, so each position used below is a real one.
  positions.erase(std::remove(positions.begin(), positions.end(), nullptr), positions.end());
  // The positions are shuffled and not the emotions. This is what keeps the right picture from
  // always standing in the same spot.
  Quarn::Collections::ArrayExt::Shuffle(positions);
  const auto& prefab = args.Location->ItemPrefab;
  // The smallest of the three limits wins: with five emotions and two usable positions, two
  // pictures are made.
  const std::size_t count =
      std::min({ordered.size(), positions.size(), static_cast<std::size_t>(PicturesPerStage)});
  for (std::size_t i = 0; i < count; ++i) {
    const auto clone = Platform::Object::Instantiate(prefab, prefab->Transform()->Parent(), false);
    clone->SetActive(false);
    auto item = std::make_shared<EmotionLocationItemController>(
        clone->GetComponent<EmotionsLocationItemHierarchy>(), positions[i], ordered[i]);
    // Items take taps by default, so they are switched off until ShowPictures lets them in.
    item->SetInteractable(false);
    AddDisposable(item->Clicked().Subscribe(
        [this](EmotionLocationItemController& tapped) { HandleClicked(tapped); }));
    items_.push_back(std::move(item));
  }

  const std::weak_ptr<ChooseEmotionStage> weak = weak_from_this();
  // An empty CompletedItems marks the first stage of the series, the only one to play the intro.
  if (args.CompletedItems.empty() && args.EmotionsDescription) {
    CreateEmotionConversation(args.EmotionsDescription->Conversations.Intro, "Intro",
                              [weak](const ConversationCompleteResult&) {
                                if (const auto self = weak.lock()) self->AskWhatEmotion();
                              });
    return;
  }
  AskWhatEmotion();
}

void ChooseEmotionStage::AskWhatEmotion() {
  if (IsDisposed()) return;
  const std::weak_ptr<ChooseEmotionStage> weak = weak_from_this();
  CreateEmotionConversation(args_->EmotionsDescription
                                ? args_->EmotionsDescription->Conversations.WhatEmotionPemmoShows
                                : nullptr,
                            "WhatEmotionPemmoShows", [weak](const ConversationCompleteResult&) {
                              if (const auto self = weak.lock()) self->ShowPictures();
                            });
}

void ChooseEmotionStage::ShowPictures() {
  if (IsDisposed()) return;
  const std::weak_ptr<ChooseEmotionStage> weak = weak_from_this();
  // The hint waits for a word that may not be asked without it.
  if (!IsKnown(correct_)) {
    // The delay counts from this call and not from the moment the pictures arrive, so the avatar's
    // turn and the slides use up part of the 10 seconds.
    hint_ = Platform::Tweens::DelayedCall(
        HintDelay,
        [weak] {
          const auto self = weak.lock();
          if (!self) return;
          for (const auto& item : self->items_)
            if (item->Description() == self->correct_) item->Highlight();
        },
        false);
  }

  auto* avatar = args_->Avatar;
  sequence_ = Platform::Tweens::Sequence();
  if (avatar) avatar->DoRotate(Platform::Vector3(0, 180, 0), 0.2f, sequence_);
  // The pictures and the question wait for the avatar's first turn, which comes earlier in the
  // sequence.
  sequence_.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self) return;
    self->PlayFocusOnCenterAnimation();
    self->ShowQuestion(true);
    if (const auto* animation = RandomAnimation(self->correct_); animation && self->args_->Avatar)
      self->args_->Avatar->PlayAnimation(animation->Name, 0.25f);
    // From the top one down.
    auto byHeight = self->items_;
    // Sorts a copy: items_ keeps its order, with the right picture first, which HandleClicked uses
    // when hiding.
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const auto& a, const auto& b) { return a->PositionY() > b->PositionY(); });
    for (std::size_t rank = 0; rank < byHeight.size(); ++rank) {
      // Three pictures start at 0, 0.2 and 0.4 s and take 0.35 s each, so the last one lands at
      // 0.75 s. Taps count from the start of the slides.
      byHeight[rank]->Show(0.2f * static_cast<float>(rank), 0.35f, SlideOffset);
      byHeight[rank]->SetInteractable(true);
    }
  });
  if (avatar) avatar->DoRotate(Platform::Vector3(0, 180, 0), 0.2f, sequence_);
}

void ChooseEmotionStage::HandleClicked(EmotionLocationItemController& item) {
  // Any tap, right or wrong, ends the pulse on all the pictures.
  for (const auto& each : items_) each->StopHighlight();
  if (item.Description() != correct_) {
    const auto& tids = args_->EmotionsDescription
                           ? args_->EmotionsDescription->Conversations.WrongEmotionTids
                           : std::vector<std::string>{};
    if (!tids.empty() && phraseProvider_ && sounds_)
      sounds_->Play(phraseProvider_->GetClip(Quarn::Collections::ArrayExt::Random(tids)));
    item.ShowWrong();
    // Not each wrong tap is a mistake: taps_ decides whether this one adds to the count. The
    // pictures stay tappable, so the child can try again.
    if (taps_.Wrong()) ++args_->MistakesCount;
    return;
  }
  // A wrong tap leaves the pending hint armed; the right one ends the question.
  hint_.Kill();
  item.ShowRight();
  PlayRightAnswerAnimation();
  ShowQuestion(false);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->SetInteractable(false);
    // The pictures stand for a second so that the right mark can be seen, then leave at 1.0, 1.1
    // and 1.2 s, the right one first. With 0.3 s each, the third is gone at 1.5 s.
    items_[i]->Hide(1.0f + 0.1f * static_cast<float>(i), 0.3f, SlideOffset);
  }
  // Recorded at the tap and not at the end of the stage, so the emotion counts as completed
  // whatever the conversations that follow bring.
  args_->CompletedItems.push_back(correct_);
  const std::weak_ptr<ChooseEmotionStage> weak = weak_from_this();
  CreateEmotionConversation(args_->EmotionsDescription
                                ? args_->EmotionsDescription->Conversations.CorrectEmotionChosen
                                : nullptr,
                            "CorrectEmotionChosen", [weak](const ConversationCompleteResult&) {
                              if (const auto self = weak.lock()) self->HandleCorrectChosen();
                            });
}

void ChooseEmotionStage::HandleCorrectChosen() {
  if (IsDisposed()) return;
  // A known word needs no naming, so the stage ends here. Otherwise the naming conversation runs,
  // followed by the repeat unless the game is offline.
  if (IsKnown(correct_)) {
    InvokeCompleted();
    return;
  }
  const auto answers = correct_->Word ? correct_->Word->NameTextIds : std::vector<std::string>{};
  const std::weak_ptr<ChooseEmotionStage> weak = weak_from_this();
  CreateEmotionConversation(
      correct_->ThisIsConversation, "ThisIsConversation of " + correct_->Name(),
      [weak, answers](const ConversationCompleteResult&) {
        const auto self = weak.lock();
        if (!self || self->IsDisposed()) return;
        // Repeating needs the child's speech, so it is skipped offline. The result of the naming
        // conversation is not looked at.
        if (self->OfflineMode() || !self->args_->EmotionsDescription) {
          self->InvokeCompleted();
          return;
        }
        self->CreateEmotionConversation(
            self->args_->EmotionsDescription->Conversations.RepeatEmotionConversation,
            "RepeatEmotionConversation",
            [weak](const ConversationCompleteResult& result) {
              const auto stage = weak.lock();
              if (!stage || stage->IsDisposed()) return;
              // A failed repeat costs one mistake but still completes the stage; the child is not
              // held on the word.
              if (!result.IsSuccess) ++stage->args_->MistakesCount;
              stage->InvokeCompleted();
            },
            answers);
      },
      answers);
}

void ChooseEmotionStage::OnDispose() {
  // The base goes first, resetting the animator and ending the conversation; then the hint and the
  // sequence are killed before the pictures they act on are disposed.
  EmotionStageBase::OnDispose();
  hint_.Kill();
  sequence_.Kill();
  for (const auto& item : items_) item->Dispose();
  items_.clear();
}

// ---- say -----------------------------------------------------------------------------------

void SayEmotionStage::Start() {
  Quarn::LogUtil::Log("[Emotions] Start SayEmotionStage");
  // The number of completed emotions is the index of the next one: with two done, Items[2] is
  // asked. This holds as long as each stage adds exactly one entry, in the order of Items.
  const auto index = args_->CompletedItems.size();
  if (index >= args_->Items.size()) {
    Quarn::LogUtil::LogError(*this, "No emotion left to say: the stage ends");
    InvokeCompleted();
    return;
  }
  correct_ = args_->Items[index];
  const std::weak_ptr<SayEmotionStage> weak = weak_from_this();
  if (args_->CompletedItems.empty() && args_->EmotionsDescription) {
    CreateEmotionConversation(args_->EmotionsDescription->Conversations.SayEmotionIntroConversation,
                              "SayEmotionIntroConversation",
                              [weak](const ConversationCompleteResult&) {
                                if (const auto self = weak.lock()) self->ActAndAsk();
                              });
    return;
  }
  ActAndAsk();
}

void SayEmotionStage::ActAndAsk() {
  if (IsDisposed()) return;
  const auto* animation = RandomAnimation(correct_);
  if (animation && args_->Avatar) args_->Avatar->PlayAnimation(animation->Name, 0.25f);
  PlayFocusOnCenterAnimation();
  // Leaves time for three runs of the animation: one of 1.5 s gives a wait of 4.5 s. Without an
  // animation the wait is 0 and the question follows at once.
  const float wait = animation ? 3.0f * animation->Duration : 0.0f;
  const std::weak_ptr<SayEmotionStage> weak = weak_from_this();
  sequence_ = Platform::Tweens::Sequence().AppendInterval(wait).AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    // The avatar goes back to idle before it speaks, ending the acted emotion.
    if (self->args_->Avatar) self->args_->Avatar->PlayAnimation("Idle1", 0.25f);
    const auto answers =
        self->correct_->Word ? self->correct_->Word->NameTextIds : std::vector<std::string>{};
    self->CreateEmotionConversation(
        self->args_->EmotionsDescription
            ? self->args_->EmotionsDescription->Conversations.SayEmotionConversation
            : nullptr,
        "SayEmotionConversation",
        [weak](const ConversationCompleteResult& result) {
          const auto stage = weak.lock();
          if (!stage || stage->IsDisposed()) return;
          if (result.IsSuccess) stage->PlayRightAnswerAnimation();
          // The emotion is recorded on failure too, so the next stage moves on. A failure here
          // only leaves out the right-answer animation; MistakesCount stays as it was.
          stage->args_->CompletedItems.push_back(stage->correct_);
          stage->InvokeCompleted();
        },
        answers);
  });
}

void SayEmotionStage::OnDispose() {
  EmotionStageBase::OnDispose();
  // Stops a pending wait, so the question is not asked after the stage has ended.
  sequence_.Kill();
}

}  // namespace Velmoor::App::Wordvale::Emotions

/*
 * Runs one emotions game from loaded bundles to disposal. OnInitialize fetches the services,
 * OnBundlesLoaded builds the scene and starts a stage, and StartStage routes that stage's
 * Completed signal to a handler that starts another stage or ends the game. The controller and its
 * stages share one EmotionStageArgs, so completed items and mistakes carry over from stage to
 * stage. CreateGame makes that object last, so a stage may start only after it has returned true.
 * Callbacks into the controller hold weak pointers and do nothing once it is gone.
 */
#include "english/locations/emotions/EmotionsController.h"

#include <algorithm>
#include <utility>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Button.h"

namespace Velmoor::App::Wordvale::Emotions {

EmotionsController::~EmotionsController() = default;

void EmotionsController::OnInitialize() {
  if (const auto& recognition = RecognitionAvailabilityService()) {
    // The controller owns this subscription, so a strong pointer in the lambda would make the two
    // keep each other alive. weak_from_this yields the base type, hence the cast to reach
    // HandleBack.
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    okPressed_ = recognition->OkButtonPressed().Subscribe([weak] {
      if (const auto self = weak.lock()) static_cast<EmotionsController&>(*self).HandleBack();
    });
  }
  // Looked up softly: without them the game cannot be built, which CreateGame reports by name.
  if (const auto layer = WordvaleGameState::Services()) {
    sounds_ = layer->TryGetService<WQKSoundsService>();
    uiManager_ = layer->TryGetService<UiManager>();
  }
}

// Logs and raises Exit but does not stop its caller, so each failing check in CreateGame must
// return false right after it. Whatever was built up to then stays in the members until OnDispose.
void EmotionsController::Fail(const std::string& what) {
  Quarn::LogUtil::LogError(*this, "The emotions game has no " + what + "; back to the hub");
  InvokeExit();
}

void EmotionsController::OnBundlesLoaded() {
  // args_ exists only when CreateGame succeeds, and the next line dereferences it.
  if (!CreateGame()) return;
  if (EmotionsRules::StartsWithSayStage(args_->AllWordsKnownAtStart, OfflineMode()))
    StartSayStage();
  else
    StartChooseStage();
}

// Builds step by step and returns false at the first thing missing: authored data, window, avatar,
// emotions, then location. The start counter and next item index are only read here; ApplyResult
// writes them when the game ends.
bool EmotionsController::CreateGame() {
  root_ = Platform::GameObject::Create(RootName);
  const auto& header = MiniGameHeader();
  if (header) {
    const auto asset = Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription);
    // An asset of another type becomes null in the cast and is then reported just like a missing
    // one.
    description_ = Platform::Ref<EmotionsDescription>(
        asset ? dynamic_cast<EmotionsDescription*>(asset.Get()) : nullptr);
  }
  if (!description_) {
    Fail("description (the header's MiniGameDescription, an EmotionsDescription)");
    return false;
  }
  // Every conversation a game may come to; one missing would leave the child waiting midway.
  const auto& talks = description_->Conversations;
  // The pairs hold pointers to the authored references, with the field name beside each for the
  // log. Only the first gap is reported.
  for (const auto& [field, conversation] :
       {std::pair{"Intro", &talks.Intro},
        {"WhatEmotionPemmoShows", &talks.WhatEmotionPemmoShows},
        {"CorrectEmotionChosen", &talks.CorrectEmotionChosen},
        {"RepeatEmotionConversation", &talks.RepeatEmotionConversation},
        {"SayEmotionIntroConversation", &talks.SayEmotionIntroConversation},
        {"SayEmotionConversation", &talks.SayEmotionConversation},
        {"FinalConversation", &talks.FinalConversation}}) {
    if (!*conversation) {
      Fail(std::string("conversation ") + field + " (EmotionsDescription.Conversations)");
      return false;
    }
  }
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) {
    Fail("general description");
    return false;
  }

  // Without a UiManager window_ stays null, so the check below covers that case too.
  if (uiManager_) {
    window_ = uiManager_->CreateWindow<MiniGameWindowHierarchy>(
        Quarn::Engine::AssetProvider::GetOrNull(description_->Window), FormShowMode::Usual);
  }
  if (!window_) {
    Fail("window (EmotionsDescription.Window with a MiniGameWindowHierarchy)");
    return false;
  }
  // The back button is optional. The delegate is kept in a member because OnDispose has to hand
  // the same one to RemoveListener.
  if (const auto& back = window_->BackButton) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    backClicked_ = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) static_cast<EmotionsController&>(*self).HandleBack();
    });
    back->OnClick().AddListener(backClicked_);
  }

  const auto avatarTemplate =
      general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Fail("avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  avatar_ = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  avatar_->DoMove(Platform::Vector3(-0.58f, -2.02f, -5.0f), Platform::Vector3(1.5f, 1.5f, 1.5f), 0);
  // The face stays visible: the head's items are taken off for this game only.
  avatar_->Customizer().ClearCustomization(AvatarPart::Head, false);
  const auto questionTemplate =
      Quarn::Engine::AssetProvider::GetOrNull(description_->EmotionQuestion);
  if (!questionTemplate) {
    Fail("question mark (EmotionsDescription.EmotionQuestion)");
    return false;
  }
  // The question mark hangs at the origin of the avatar's root and stays hidden until a stage,
  // which gets it through args_, shows it.
  question_ = Platform::Object::Instantiate(questionTemplate, avatar_->Root(), true);
  question_->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
  question_->SetActive(false);

  // Level and emotions.
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  // Without a player model the level counts as 0. The bound below is inclusive: at avatar level 4
  // a word of level 4 stays and one of level 5 is dropped.
  const std::int32_t avatarLevel = PlayerModel() ? PlayerModel()->AvatarLevel() : 0;
  std::vector<EmotionItem> candidates;
  for (const auto& item : description_->Items) {
    // Must come first, because the two checks after it dereference both the item and its word.
    if (!item || !item->Word) continue;
    if (item->Word->AvatarLevel > avatarLevel) continue;
    if (!item->Word->IsAvailableForLanguage(languageName)) continue;
    candidates.push_back(item);
  }
  // StartCounter grows by one with each applied result, so the level follows how often the game
  // was finished, not the avatar level.
  level_ = EmotionsRules::ChooseLevel(description_->Levels, StartCounter());
  if (!level_) {
    Fail("level (EmotionsDescription.Levels is empty)");
    return false;
  }
  if (!WordStatisticProvider()) {
    Fail("word statistics");
    return false;
  }
  // The whole result is kept: the chosen items are used now, while NextIndex and the skip values
  // wait for ApplyResult. A child who leaves midway therefore does not move them.
  selection_ = ItemSelectHelper().Select(candidates, *WordStatisticProvider(), level_->ItemsCount,
                                         NextItemIndex(), level_->ItemsCount);
  if (selection_.SelectedItems.empty()) {
    Fail("emotion for the player's level and language");
    return false;
  }
  // Checked for the chosen emotions only, so a gap in some other item does not block this game.
  for (const auto& item : selection_.SelectedItems) {
    if (!item->ThisIsConversation) {
      Fail("conversation ThisIsConversation of the emotion " + item->Name());
      return false;
    }
  }

  const auto locationTemplate = Quarn::Engine::AssetProvider::GetOrNull(description_->Location);
  const auto location =
      locationTemplate ? Platform::Object::Instantiate(locationTemplate, root_->Transform(), true)
                       : Platform::Ref<Platform::GameObject>();
  location_ = location ? location->GetComponent<EmotionsLocationHierarchy>()
                       : Platform::Ref<EmotionsLocationHierarchy>();
  // One live position is enough to pass; empty slots beside it are accepted here.
  const bool placed =
      location_ && std::any_of(location_->Positions.begin(), location_->Positions.end(),
                               [](const auto& place) { return bool(place); });
  if (!location_ || !location_->ItemPrefab ||
      !location_->ItemPrefab->GetComponent<EmotionsLocationItemHierarchy>() || !placed) {
    Fail(
        "location (EmotionsDescription.Location with an EmotionsLocationHierarchy, its "
        "Positions and an ItemPrefab with an EmotionsLocationItemHierarchy)");
    return false;
  }
  location_->ItemPrefab->SetActive(false);

  args_ = std::make_shared<EmotionStageArgs>();
  // A raw pointer: avatar_ keeps the ownership, so a stage has to be disposed before avatar_ is
  // dropped.
  args_->Avatar = avatar_.get();
  args_->Location = location_;
  args_->EmotionsDescription = description_;
  args_->Items = selection_.SelectedItems;
  // Fixed here for the whole game, so answers given during it do not change what AfterChoose
  // decides later.
  args_->AllWordsKnownAtStart =
      EmotionsRules::AllWordsKnownAtStart(*WordStatisticProvider(), args_->Items);
  args_->EmotionQuestion = question_;
  return true;
}

// Swaps the running stage for a new one. The old subscription is cut first, so disposing the old
// stage cannot call back into the controller.
void EmotionsController::StartStage(std::shared_ptr<EmotionStageBase> stage) {
  stageCompleted_.Dispose();
  if (stage_) stage_->Dispose();
  stage_ = std::move(stage);
  // Remembered at subscription time, because both kinds of stage raise the same Completed signal
  // and need different handlers.
  const bool choose = dynamic_cast<ChooseEmotionStage*>(stage_.get()) != nullptr;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  stageCompleted_ = stage_->Completed().Subscribe([weak, choose](EmotionStageArgs&) {
    const auto self = weak.lock();
    if (!self) return;
    auto& controller = static_cast<EmotionsController&>(*self);
    // The next stage replaces this one while it is still raising Completed.
    const auto finishing = controller.stage_;
    if (choose)
      controller.HandleChooseStageCompleted();
    else
      controller.HandleSayStageCompleted();
  });
  // The stage may end inside Start; keep it alive through it.
  const auto keep = stage_;
  keep->Start();
}

void EmotionsController::StartChooseStage() {
  StartStage(std::make_shared<ChooseEmotionStage>(args_));
}

void EmotionsController::StartSayStage() { StartStage(std::make_shared<SayEmotionStage>(args_)); }

void EmotionsController::HandleChooseStageCompleted() {
  Quarn::LogUtil::Log("HandleChooseStageCompleted");
  // OfflineMode is asked again rather than remembered. A game over known words opens with choose
  // stages only when offline, so the say series follows if that state has ended by the last choose
  // stage.
  switch (EmotionsRules::AfterChoose(args_->CompletedItems.size(), args_->MistakesCount,
                                     args_->AllWordsKnownAtStart, OfflineMode())) {
    case AfterChooseStage::NextChooseStage:
      StartChooseStage();
      return;
    case AfterChooseStage::CompleteGame:
      CompleteGame();
      return;
    case AfterChooseStage::BeginSayStages:
      // Both series count in this list. Left full at three, it would end the game after the first
      // say stage.
      args_->CompletedItems.clear();
      args_->Items = EmotionsRules::Shuffle(args_->Items);
      StartSayStage();
      return;
  }
}

void EmotionsController::HandleSayStageCompleted() {
  // Ends at three completed items, or sooner when fewer were selected: with two items the game is
  // over once both are completed.
  if (args_->CompletedItems.size() >= static_cast<std::size_t>(StagesPerSeries) ||
      args_->CompletedItems.size() >= args_->Items.size()) {
    CompleteGame();
    return;
  }
  StartSayStage();
}

// Both callers set completed_ first, which keeps the counter and the experience from being added
// twice for one game.
std::optional<MiniGameResult> EmotionsController::ApplyResult(std::int32_t mistakes) {
  SetStartCounter(StartCounter() + 1);
  if (const auto& stats = WordStatisticProvider()) {
    // The index and the skip counts move together: without statistics neither is stored.
    SetNextItemIndex(selection_.NextIndex);
    for (const auto& [tid, skip] : selection_.NewSkipValue)
      stats->SetParameter(tid, WordStatisticParameterName::SkipCount, skip);
    for (const auto& item : selection_.UpdateSkipValueItems)
      if (item && item->Word) stats->UpdateSkipCount(item->Word->FirstNameTid());
  }
  // level_ is still null if the complete button comes before a level was chosen; there is then no
  // tier and no experience.
  const auto result = level_
                          ? MiniGameResultUtils::GetResultByMistakeCount(level_->Results, mistakes)
                          : std::nullopt;
  if (result && PlayerModel()) PlayerModel()->AddResult(*result);
  return result;
}

// Shares completed_ with OnCompleteButtonClicked, so whichever comes first stores the result and
// the other does nothing.
void EmotionsController::CompleteGame() {
  if (completed_) return;
  completed_ = true;
  if (avatar_)
    avatar_->DoMove(Platform::Vector3(-0.6f, -2.5f, -5.0f), Platform::Vector3(2, 2, 2), 1.0f);
  const auto result = ApplyResult(args_->MistakesCount);
  if (result && avatar_) avatar_->Answered(EmotionsRules::AnswerVariantFor(result->Status));
  // CreateGame already demanded this conversation; should it be gone by now, the game leaves
  // instead of waiting for a Completed that cannot come.
  const auto& final = description_->Conversations.FinalConversation;
  if (!final || !avatar_) {
    if (!final) Quarn::LogUtil::LogError(*this, "The emotions game has no final conversation");
    InvokeExit();
    return;
  }
  finalConversation_ =
      std::make_shared<ConversationController>(final, avatar_.get(), "Emotions", false);
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  // Subscribed before Start, so that a conversation ending at once is still noticed.
  finalCompleted_ =
      finalConversation_->Completed().Subscribe([weak](const ConversationCompleteResult&) {
        if (const auto self = weak.lock()) self->InvokeExit();
      });
  finalConversation_->Start();
}

// Applies no result of its own. If the final conversation is already running, CompleteGame has
// stored the result before it.
void EmotionsController::HandleBack() {
  if (finalConversation_) finalConversation_->Dispose();
  finalConversation_ = nullptr;
  InvokeExit();
}

// Applies the tier for zero mistakes, whatever the stages have counted, and raises no Exit itself.
void EmotionsController::OnCompleteButtonClicked() {
  if (completed_) return;
  completed_ = true;
  ApplyResult(0);
}

// Covers all authored emotions, not just the chosen ones, and does nothing until the description
// is loaded.
void EmotionsController::OnResetButtonClicked() {
  if (!description_) return;
  for (const auto& item : description_->Items)
    if (item) ResetWordStatistic(item->Word);
}

// Members are checked because a failed build leaves the later ones null. The Completed
// subscriptions are cut before the stage and the conversation that raise them are disposed, and
// the stage goes before the avatar it points to.
void EmotionsController::OnDispose() {
  if (root_) Platform::Object::Destroy(root_);
  if (sounds_) sounds_->StopAll();
  finalCompleted_.Dispose();
  if (finalConversation_) finalConversation_->Dispose();
  finalConversation_ = nullptr;
  stageCompleted_.Dispose();
  if (stage_) stage_->Dispose();
  stage_ = nullptr;
  if (avatar_) avatar_->Dispose();
  avatar_ = nullptr;
  okPressed_.Dispose();
  if (window_) {
    if (window_->BackButton) window_->BackButton->OnClick().RemoveListener(backClicked_);
    Platform::Object::Destroy(window_->GameObject());
  }
  window_ = nullptr;
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale::Emotions

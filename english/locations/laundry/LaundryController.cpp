/*
 * Builds the laundry game and runs it as three stages, take, wash, then guess and dry, each
 * started when the one before raises Completed. OnInitialize collects services, and
 * OnBundlesLoaded calls CreateGame and, if that succeeds, StartGame. The stages share one
 * LaundryStageArgs; _stage is the current stage and _stageCompleted the one subscription to it.
 * The last stage's mistake count goes to HandleGameCompleted, which saves the outcome and
 * schedules the exit. Callbacks hold weak pointers, so a late one finds nothing to act on once the
 * controller is gone.
 */
#include "english/locations/laundry/LaundryController.h"

#include <algorithm>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryGuessAndDryStage.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/LaundryStage.h"
#include "english/locations/laundry/LaundryTakeStage.h"
#include "english/locations/laundry/LaundryWashStage.h"
#include "english/locations/laundry/WashingMachineController.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Laundry {

// Teardown that depends on order is done in OnDispose; this runs only the members' own
// destructors.
LaundryController::~LaundryController() = default;

// shared_from_this gives a pointer to the base, hence the cast. The controller must already be
// owned by a shared_ptr, so this cannot be called from a constructor.
std::weak_ptr<LaundryController> LaundryController::Weak() {
  return std::static_pointer_cast<LaundryController>(shared_from_this());
}

// Takes the first level whose MaxStartCounter is strictly above the counter, so the list should be
// in rising order. With limits 3, 6 and 10, counter 2 gives the first level, 3 the second and 12
// the last, through the backward search. Empty entries are skipped, and a list without a usable
// level gives null, which CreateGame reports.
Platform::Ref<LaundryLevelDescription> LaundryController::ChooseLevel(
    const std::vector<Platform::Ref<LaundryLevelDescription>>& levels, std::int32_t startCounter) {
  for (const auto& level : levels)
    if (level && level->MaxStartCounter > startCounter) return level;
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (*it) return *it;
  return nullptr;
}

void LaundryController::OnInitialize() {
  // When the recognition service is there, its OK button leaves the game in the same way as the
  // back button.
  if (const auto& recognition = RecognitionAvailabilityService()) {
    const auto weak = Weak();
    _okPressed = recognition->OkButtonPressed().Subscribe([weak] {
      if (const auto self = weak.lock()) self->HandleBackButtonClicked();
    });
  }
  // Looked up softly: without them the game cannot be built, which CreateGame reports by name.
  _sounds = EnglishService<WQKSoundsService>();
  _uiManager = EnglishService<UiManager>();
  _camera = EnglishService<MainCamera>();
  _phraseProvider = EnglishService<PhraseProvider>();
}

void LaundryController::OnBundlesLoaded() {
  // StartGame uses the descriptions, the level and the room without checking them, so it may run
  // only after CreateGame has returned true.
  if (CreateGame()) StartGame();
}

// Returns false so that CreateGame can log, request the exit and stop in a single return
// statement. The text has to read on from "The laundry has no".
bool LaundryController::Fail(const std::string& what) {
  Quarn::LogUtil::LogError(*this, "The laundry has no " + what + "; back to the hub");
  InvokeExit();
  return false;
}

// Works in order of dependence and stops at the first thing missing. What was already built stays
// in the members, and OnDispose, which checks each of them, clears it away.
bool LaundryController::CreateGame() {
  // 1. The root and the descriptions.
  _root = Platform::GameObject::Create(RootName);
  if (const auto& header = MiniGameHeader()) {
    const auto asset = Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription);
    // An asset of another type becomes null here and is reported in the same way as a missing one.
    _description = Platform::Ref<LaundryDescription>(
        asset ? dynamic_cast<LaundryDescription*>(asset.Get()) : nullptr);
    if (!_description)
      return Fail("description (\"" + header->MiniGameDescription.Path() +
                  "\", a LaundryDescription)");
  } else {
    return Fail("mini-game header");
  }
  _generalDescription = WordvaleGameState::GeneralDescription();
  if (!_generalDescription) return Fail("general description");

  // 2. The window.
  if (_uiManager)
    _windowHierarchy = _uiManager->CreateWindow<LaundryWindowHierarchy>(
        Quarn::Engine::AssetProvider::GetOrNull(_description->LaundryWindow), FormShowMode::Usual);
  if (!_windowHierarchy) return Fail("window (LaundryDescription.LaundryWindow)");
  if (_windowHierarchy->WinPanel) _windowHierarchy->WinPanel->SetActive(false);
  if (const auto& back = _windowHierarchy->BackButton) {
    const auto weak = Weak();
    // Kept in a member because OnDispose has to hand the same delegate to RemoveListener.
    _backClicked = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) self->HandleBackButtonClicked();
    });
    back->OnClick().AddListener(_backClicked);
  }

  // 3. The avatar.
  const auto avatarTemplate = _generalDescription->AvatarDescription
                                  ? Quarn::Engine::AssetProvider::GetOrNull(
                                        _generalDescription->AvatarDescription->AvatarGameObject)
                                  : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) return Fail("avatar template (AvatarDescription.AvatarGameObject)");
  // The avatar is created without _root as its parent, so OnDispose disposes it separately from
  // the root.
  _avatar = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);

  // 4. Level and words.
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  // Without a player model the level counts as 0, and words that need a higher one are left out.
  const std::int32_t avatarLevel = PlayerModel() ? PlayerModel()->AvatarLevel() : 0;
  std::vector<std::pair<std::pair<std::string, float>, Platform::Ref<LaundryLevelItemDescription>>>
      keyed;
  for (const auto& item : _description->Items) {
    if (!item || !item->Word) continue;
    if (item->Word->AvatarLevel > avatarLevel) continue;
    if (!item->Word->IsAvailableForLanguage(languageName)) continue;
    // The key is the word's name id followed by a random number. Sorting therefore groups pieces
    // that share a name and shuffles them within the group: (hat, 0.7), (hat, 0.2), (coat, 0.5)
    // become coat, hat 0.2, hat 0.7.
    keyed.push_back({{item->Word->FirstNameTid(), Platform::Random::Value()}, item});
  }
  // Compares the keys alone; the item references take no part in the order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Platform::Ref<LaundryLevelItemDescription>> candidates;
  for (const auto& [key, item] : keyed) candidates.push_back(item);
  _levelDescription = ChooseLevel(_description->Levels, StartCounter());
  if (!_levelDescription) return Fail("level (LaundryDescription.Levels is empty)");
  Quarn::LogUtil::Log("Level selected " + _levelDescription->Id);
  // Both checks have to come before Select, which is given the dereferenced statistics and the
  // candidates.
  if (!WordStatisticProvider()) return Fail("word statistics");
  if (candidates.empty()) return Fail("piece of clothing for the player's level and language");
  // The result also carries the next index and the skip counts. They are held until
  // UpdateWordStatistics stores them at the end of the game.
  _selectItemsResult = ItemSelectHelper().Select(candidates, *WordStatisticProvider(),
                                                 _levelDescription->ItemsCount, NextItemIndex(), 1);

  // 5. The room, the hanger, the powder and the machine.
  const auto locationTemplate = Quarn::Engine::AssetProvider::GetOrNull(_description->Location);
  const auto location =
      locationTemplate ? Platform::Object::Instantiate(locationTemplate, _root->Transform(), true)
                       : Platform::Ref<Platform::GameObject>();
  _locationHierarchy = location ? location->GetComponent<LaundryLocationHierarchy>()
                                : Platform::Ref<LaundryLocationHierarchy>();
  if (!_locationHierarchy)
    return Fail("room (LaundryDescription.Location with a LaundryLocationHierarchy)");
  const auto hangerTemplate =
      Quarn::Engine::AssetProvider::GetOrNull(_levelDescription->WallHanger);
  const auto hanger = hangerTemplate
                          ? Platform::Object::Instantiate(hangerTemplate, _root->Transform(), true)
                          : Platform::Ref<Platform::GameObject>();
  const auto hangerHierarchy = hanger ? hanger->GetComponent<LaundryWallHangerHierarchy>()
                                      : Platform::Ref<LaundryWallHangerHierarchy>();
  if (!hangerHierarchy)
    return Fail("wall hanger (level \"" + _levelDescription->Id +
                "\".WallHanger with a LaundryWallHangerHierarchy)");
  // A room may bring its own hanger. It is switched off unless it is the level's one, and the
  // field is then replaced, so the stages, which receive the room through Location, find the
  // level's hanger.
  if (_locationHierarchy->WallHanger && _locationHierarchy->WallHanger != hangerHierarchy)
    _locationHierarchy->WallHanger->GameObject()->SetActive(false);
  _locationHierarchy->WallHanger = hangerHierarchy;
  const auto& machine = _locationHierarchy->Machine;
  if (!machine || !_locationHierarchy->WashingPowder || !_locationHierarchy->Basket ||
      !_locationHierarchy->Dryer)
    return Fail("machine, powder, basket or dryer in the room");
  // A machine without a powder anchor uses its own position instead.
  const auto anchor =
      machine->PowderAnchor ? machine->PowderAnchor->Position() : machine->Transform()->Position();
  _washingPowder =
      std::make_shared<WashingPowderController>(_locationHierarchy->WashingPowder, anchor);
  std::shared_ptr<EngineEventProxy> proxy;
  if (Quarn::Service::ServiceContainer::HasLayer(LayerName))
    proxy =
        Quarn::Service::ServiceContainer::GetLayer(LayerName)->TryGetService<EngineEventProxy>();
  // Unlike the checks above this does not end the build: the machine controller is created with a
  // null proxy and the game goes on.
  if (!proxy)
    Quarn::LogUtil::LogError(*this,
                             "No EngineEventProxy in \"LaundryLayer\": the drum will not turn");
  _washingMachine = std::make_shared<WashingMachineController>(machine, proxy);
  return true;
}

void LaundryController::StartGame() {
  _args = std::make_shared<LaundryStageArgs>();
  // A raw pointer, so the avatar has to outlive the stages; OnDispose disposes them before it
  // releases _avatar.
  _args->Avatar = _avatar.get();
  _args->Location = _locationHierarchy;
  const auto weak = Weak();
  // The controller owns _args and _args owns this function, so a strong pointer here would form a
  // cycle and keep the controller alive. With the controller gone the caller gets a default
  // Sequence.
  _args->PlayItemNameFunc = [weak](LaundryItemController& item) {
    const auto self = weak.lock();
    return self ? self->PlayItemColorAndName(item) : Platform::Sequence();
  };
  _args->LevelDescription = _levelDescription;
  _args->LaundryDescription = _description;
  _args->LaundryTids = _description->LaundrySounds;
  _args->GeneralDescription = _generalDescription;
  // With a launch count of 3, start counters 0, 1 and 2 use the native intro and 3 does not.
  _args->UseNativeIntro = StartCounter() < _description->UseNativeIntroLaunchCount;
  auto& selected = _selectItemsResult.SelectedItems;
  // Moves pieces out of the selection until the level's count is reached or none are left. A short
  // selection gives a smaller game, and any surplus stays behind in SelectedItems.
  while (static_cast<std::int32_t>(_args->Items.size()) < _levelDescription->ItemsCount &&
         !selected.empty()) {
    _args->Items.push_back(selected.front());
    selected.erase(selected.begin());
  }
  _args->OtherItems = _selectItemsResult.OtherItems;
  _args->StubItems = _selectItemsResult.NewItems;

  _takeStage = std::make_shared<LaundryTakeStage>(_args);
  _stage = _takeStage;
  // Subscribed before StartStage, so that a completion raised during the start is not missed.
  _stageCompleted = _takeStage->Completed().Subscribe([weak](LaundryStageArgs&) {
    if (const auto self = weak.lock()) self->HandleTakeStageCompleted();
  });
  // A stage that cannot start ends the game here; the false that Fail returns has no further use.
  if (!_takeStage->StartStage()) Fail("piece that could be hung (the items' Prefab templates)");
}

void LaundryController::HandleTakeStageCompleted() {
  // Frees the member for the next stage's subscription. The take stage itself is not disposed:
  // _takeStage still holds it after _stage moves on, which also keeps it alive while it is raising
  // Completed.
  _stageCompleted.Dispose();
  auto wash = std::make_shared<LaundryWashStage>(_args, _washingMachine, _washingPowder);
  _stage = wash;
  const auto weak = Weak();
  _stageCompleted = wash->Completed().Subscribe([weak](LaundryStageArgs&) {
    if (const auto self = weak.lock()) self->HandleWashStageCompleted();
  });
  wash->StartStage();
}

void LaundryController::HandleWashStageCompleted() {
  _stageCompleted.Dispose();
  // The wash stage is still raising Completed: kept alive through it.
  const auto finishing = _stage;
  // The wash stage is finished with at this point, whereas the take stage is kept until OnDispose.
  if (finishing) finishing->Dispose();
  auto dry = std::make_shared<LaundryGuessAndDryStage>(_args);
  _stage = dry;
  const auto weak = Weak();
  // This stage reports a number of mistakes instead of the shared args, and that number alone
  // decides the result.
  _stageCompleted = dry->Completed().Subscribe([weak](std::int32_t mistakes) {
    if (const auto self = weak.lock()) self->HandleGameCompleted(mistakes);
  });
  dry->Start();
}

// Starts the item's clips, sets the avatar talking and returns the sequence so that a stage can
// wait for it. With a service, the description or the word missing, it returns an empty sequence
// and leaves the avatar as it is.
Platform::Sequence LaundryController::PlayItemColorAndName(LaundryItemController& item) {
  if (!_sounds || !_phraseProvider || !item.Description() || !item.Description()->Word)
    return Platform::Tweens::Sequence();
  const auto& word = item.Description()->Word;
  const auto robo = LocalizatorWQK::RoboEnglish();
  WQKSoundsService::Clips clips;
  for (const auto& tid : ColorAndNameTids(_levelDescription.Get(), *word))
    clips.push_back(_phraseProvider->GetClip(tid, robo));
  auto sequence = _sounds->PlaySequence(clips);
  if (_avatar) _avatar->SetTalk(true);
  const auto weak = Weak();
  // The item's clips may finish after OnDispose has cleared _avatar, so both the controller and
  // the avatar are checked.
  auto off = [weak] {
    if (const auto self = weak.lock(); self && self->_avatar) self->_avatar->SetTalk(false);
  };
  sequence.OnComplete(off);
  return sequence;
}

// The order of the ids is the order of speech: colour first, then name. If the level does not ask
// for colours, or there is no level, the list holds the name alone.
std::vector<std::string> LaundryController::ColorAndNameTids(const LaundryLevelDescription* level,
                                                             const WordDescription& word) {
  std::vector<std::string> tids;
  if (level && level->ColorQuestionEnabled) tids.push_back(word.ColorTid);
  tids.push_back(word.FirstNameTid());
  return tids;
}

// Turns the mistake count into a result by the level's own Results and adds it to the player
// model. With no level or no matching result nothing is added and the caller gets nullopt.
std::optional<MiniGameResult> LaundryController::ApplyResult(std::int32_t mistakes) {
  const auto result = _levelDescription ? MiniGameResultUtils::GetResultByMistakeCount(
                                              _levelDescription->Results, mistakes)
                                        : std::nullopt;
  if (result && PlayerModel()) PlayerModel()->AddResult(*result);
  return result;
}

// Stores what Select worked out before the game. NewSkipValue entries are written as given, while
// for UpdateSkipValueItems the provider is told to update the count itself. Without statistics the
// next index is not saved either, as the return comes first.
void LaundryController::UpdateWordStatistics() {
  const auto& stats = WordStatisticProvider();
  if (!stats) return;
  SetNextItemIndex(_selectItemsResult.NextIndex);
  for (const auto& [tid, skip] : _selectItemsResult.NewSkipValue)
    stats->SetParameter(tid, WordStatisticParameterName::SkipCount, skip);
  for (const auto& item : _selectItemsResult.UpdateSkipValueItems)
    if (item && item->Word) stats->UpdateSkipCount(item->Word->FirstNameTid());
}

void LaundryController::HandleGameCompleted(std::int32_t mistakes) {
  // A second completion would add the result, the counter and the statistics twice.
  if (_completed) return;
  _completed = true;
  if (_avatar) _avatar->DoMove({14.23f, -2.97f, -3}, {2, 2, 2}, 1.0f);
  const auto weak = Weak();
  // The exit is the last callback of this sequence. With no phrase to play it comes after 1.3
  // seconds, the 1.0 here and the 0.3 appended at the end; a joined phrase can make it later.
  _delayExitTween.Kill();
  _delayExitTween = Platform::Tweens::Sequence();
  _delayExitTween.AppendInterval(1.0f).SetUpdate(true);
  // The counter moves on only for a completed game, so one left by the back button changes neither
  // the choice of level nor the native intro limit.
  SetStartCounter(StartCounter() + 1);
  UpdateWordStatistics();
  const auto result = ApplyResult(mistakes);
  const auto view = ResultViewFor(result);
  std::string phrase;
  if (view.Phrase == LaundryResultView::PhraseKind::Good) {
    const auto& tids = _description->LaundrySounds.TidGoodResult;
    // An empty list leaves the phrase empty, and then no clip is asked for below.
    if (!tids.empty())
      phrase =
          tids[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(tids.size())))];
  } else if (view.Phrase == LaundryResultView::PhraseKind::Bad && _generalDescription) {
    phrase = _generalDescription->TidBadResult;
  }
  const auto& text = view.Text;
  const auto& answer = view.Answer;
  if (!phrase.empty() && _sounds && _phraseProvider)
    _delayExitTween.Join(WaitFor(_sounds->PlaySequence({_phraseProvider->GetClip(phrase)})));
  // The {0} in the text becomes the mistake count: "Good {0}" with 2 mistakes reads "Good 2".
  if (!text.empty() && _windowHierarchy && _windowHierarchy->WinMessageText)
    _windowHierarchy->WinMessageText->SetText(Base::Format(text, mistakes));
  if (!text.empty()) Quarn::LogUtil::Log(Base::Format(text, mistakes));
  if (answer && _avatar) _avatar->Answered(*answer);
  _delayExitTween.AppendInterval(0.3f).AppendCallback([weak] {
    if (const auto self = weak.lock()) self->InvokeExit();
  });
}

// Maps a result to its text, avatar reaction and kind of phrase. Without a result the view is a
// default one. The switch has no default case, so a compiler can warn about an unhandled status;
// such a value would end at the last return.
LaundryResultView LaundryController::ResultViewFor(const std::optional<MiniGameResult>& result) {
  if (!result) return {};
  switch (result->Status) {
    case MiniGameResultStatus::Excellent:
      return {"Best {0}", AnswerAnimationVariant::RightAnswer1,
              LaundryResultView::PhraseKind::Good};
    case MiniGameResultStatus::Good:
      return {"Good {0}", AnswerAnimationVariant::NeutralAnswer,
              LaundryResultView::PhraseKind::Good};
    case MiniGameResultStatus::NotBad:
      return {"Not bad {0}", AnswerAnimationVariant::WrongAnswer,
              LaundryResultView::PhraseKind::Bad};
  }
  return {};
}

void LaundryController::HandleBackButtonClicked() {
  // Stops the pending exit first; otherwise leaving while the result is shown would let its
  // callback call InvokeExit a second time.
  _delayExitTween.Kill();
  InvokeExit();
}

// Records a game without mistakes in the player model. The start counter and the word statistics
// are not touched, and the game is not ended.
void LaundryController::OnCompleteButtonClicked() { ApplyResult(0); }

void LaundryController::OnResetButtonClicked() {
  // There is no description until CreateGame has loaded it. The reset covers the words of all
  // listed pieces, not just those chosen for this game.
  if (!_description) return;
  for (const auto& item : _description->Items)
    if (item) ResetWordStatistic(item->Word);
}

// Can follow a build that stopped halfway, which is why the members are tested one by one before
// use.
void LaundryController::OnDispose() {
  if (_root) Platform::Object::Destroy(_root);
  if (_sounds) _sounds->StopAll();
  _delayExitTween.Kill();
  if (_washingPowder) _washingPowder->Dispose();
  if (_washingMachine) _washingMachine->Dispose();
  // Ended before the stages are disposed, so that nothing they raise while closing can start the
  // next stage.
  _stageCompleted.Dispose();
  // During the first stage _stage and _takeStage are the same object, so its Dispose is called
  // twice here and has to allow that.
  if (_stage) _stage->Dispose();
  _stage = nullptr;
  // Its pieces went with the root; their tweens go with it.
  if (_takeStage) _takeStage->Dispose();
  _takeStage = nullptr;
  if (_avatar) _avatar->Dispose();
  _avatar = nullptr;
  if (_camera) _camera->Reset();
  _okPressed.Dispose();
  if (_windowHierarchy) {
    // The listener exists only if CreateGame got as far as the back button, so both are checked
    // before it is removed.
    if (_windowHierarchy->BackButton && _backClicked)
      _windowHierarchy->BackButton->OnClick().RemoveListener(_backClicked);
    Platform::Object::Destroy(_windowHierarchy->GameObject());
  }
  _windowHierarchy = nullptr;
  // The base class comes last, after the game's own objects have been released.
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale::Laundry

/*
 * Builds the labyrinth game and turns the events of its LabyrinthLocationController into speech,
 * avatar gestures and a progress image. CreateGame makes the parts, subscribes to the location and
 * starts it last; from then on the location sets the pace. StartItem speaks the task and unlocks
 * collecting, wrong items raise _errorsCount, and completion applies the matching tier and leaves
 * after a delay. Speech is queued in the sound service, and its callbacks hold weak pointers
 * because they can run after the controller is gone.
 */
#include "english/locations/labyrinth/LabyrinthController.h"

#include <algorithm>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/awards/UfoController.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/labyrinth/LabyrinthHierarchies.h"
#include "english/locations/labyrinth/LabyrinthLocationController.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App::Wordvale {

// Camera and UI manager may be null, as Show has a fallback for each; a null image turns Show,
// SetProgress and Hide into no-ops.
LabyrinthCollectProgressController::LabyrinthCollectProgressController(
    Platform::Ref<Platform::Image> image, std::shared_ptr<MainCamera> camera,
    std::shared_ptr<UiManager> ui)
    : _image(std::move(image)), _camera(std::move(camera)), _ui(std::move(ui)) {}

// Places the image over an item by turning its world position into a screen point and that into a
// point on the image's own plane. If the conversion fails, the image is shown where it last stood.
void LabyrinthCollectProgressController::Show(Platform::Vector3 itemPosition) {
  if (!_image) return;
  _image->GameObject()->SetActive(true);
  // Without a camera the position is used as if it were a screen point already.
  const Platform::Vector3 screen =
      _camera ? _camera->WorldToScreenPoint(itemPosition) : itemPosition;
  Quarn::LogUtil::Log(Base::Format("Screen {0}", screen));
  const auto rect = _image->Transform().As<Platform::RectTransform>();
  // An overlay canvas (the app's windows) takes screen points without a camera: through the UI
  // camera the point would land in the game's world units, at the canvas's corner.
  const auto canvas = _image->Canvas() ? _image->Canvas()->RootCanvas() : nullptr;
  // An image without a canvas is treated like one on an overlay canvas, so uiCamera stays empty
  // for it.
  const bool overlay = !canvas || canvas->RenderMode() == Platform::RenderMode::ScreenSpaceOverlay;
  const auto uiCamera = !overlay && _ui && _ui->UIController() ? _ui->UIController()->UICamera()
                                                               : Platform::Ref<Platform::Camera>();
  Platform::Vector3 world;
  if (rect && Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                  rect, {screen.x, screen.y}, uiCamera, world))
    rect->SetPosition(world);
}

void LabyrinthCollectProgressController::SetProgress(float progress) {
  if (_image) _image->SetFillAmount(progress);
}

void LabyrinthCollectProgressController::Hide() {
  if (_image) _image->GameObject()->SetActive(false);
}

LabyrinthController::LabyrinthController(Platform::Ref<MiniGameHeaderDescription> header)
    : MiniGameController(std::move(header)) {}

LabyrinthController::~LabyrinthController() = default;

void LabyrinthController::OnInitialize() {
  // A missing service is logged here and makes the game leave once it is needed.
  const auto layer = WordvaleGameState::Services();
  _uiManager = layer ? layer->TryGetService<UiManager>() : nullptr;
  _phraseProvider = layer ? layer->TryGetService<PhraseProvider>() : nullptr;
  _sounds = layer ? layer->TryGetService<WQKSoundsService>() : nullptr;
  if (!_uiManager || !_phraseProvider || !_sounds)
    Quarn::LogUtil::LogError(*this, "The English layer lacks its window, phrase or sound service");
}

void LabyrinthController::OnBundlesLoaded() { CreateGame(); }

// Applies the tier for the mistakes made so far; raising Exit is not done here.
void LabyrinthController::OnCompleteButtonClicked() { ApplyResults(); }

// Works on the zero-based item index. A negative index or a missing description gives an empty id.
std::string LabyrinthController::GetIntroTid(int itemIndex) const {
  if (!_description) return {};
  if (itemIndex == 0) return _description->TidIntro;
  if (itemIndex == 1) return _description->TidPickFirst;
  // Only three phrases exist: every later word is asked for as the third was.
  return itemIndex > 1 ? _description->TidPickSecond : std::string();
}

// The tier follows from _errorsCount alone. Empty before a level is chosen or when no tier fits,
// in which case the player gets nothing.
std::optional<MiniGameResult> LabyrinthController::ApplyResults() {
  if (!_level) return std::nullopt;
  auto result = MiniGameResultUtils::GetResultByMistakeCount(_level->Results, _errorsCount);
  if (result && PlayerModel()) PlayerModel()->AddResult(*result);
  return result;
}

// Raises Exit but does not stop the caller, so CreateGame returns false after each call.
void LabyrinthController::Leave(const std::string& reason) {
  Quarn::LogUtil::LogError(*this, reason + ": back to the hub");
  InvokeExit();
}

// Returns at the first missing part and leaves what was already made in the members for OnDispose.
// The root comes first because the saucer is placed under it and the location receives it.
bool LabyrinthController::CreateGame() {
  _root = Platform::GameObject::Create(RootName);
  const auto& header = MiniGameHeader();
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!header || !general) {
    Leave("No labyrinth header or general description");
    return false;
  }
  _description =
      Quarn::Engine::AssetProvider::Get(header->MiniGameDescription).As<LabyrinthDescription>();
  if (!_description) {
    Leave("No labyrinth description \"" + header->MiniGameDescription.Path() + "\"");
    return false;
  }

  const int avatarLevel = PlayerModel() ? PlayerModel()->AvatarLevel() : 0;
  // A random key per level and a sort by it make the loop below a random draw: of several levels
  // that fit, the first in shuffled order wins. Null entries are sorted along and skipped there.
  std::vector<std::pair<float, Platform::Ref<LabyrinthLevelDescription>>> levels;
  for (const auto& level : _description->Levels)
    levels.emplace_back(Platform::Random::Value(), level);
  std::stable_sort(levels.begin(), levels.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The match must be exact. With a minimal level of 5, an offset of 2 fits avatar level 7 and no
  // other; there is no nearest choice, so without a match the game leaves.
  for (const auto& [key, level] : levels)
    if (level && header->MinimalAvatarLevel + level->AvatarLevelOffset == avatarLevel) {
      _level = level;
      break;
    }
  if (!_level) {
    Leave(Base::Format("No labyrinth level in \"{0}\" for avatar level {1}", _description->Name(),
                       avatarLevel));
    return false;
  }
  Quarn::LogUtil::Log("Level selected " + _level->Name());

  // The window.
  const auto windowTemplate = Quarn::Engine::AssetProvider::Get(_description->LabyrinthWindow);
  // A missing UiManager ends in the same null window and is reported by the check below.
  _windowHierarchy = _uiManager ? _uiManager->CreateWindow<LabyrinthWindowHierarchy>(
                                      windowTemplate, FormShowMode::Usual)
                                : nullptr;
  if (!_windowHierarchy) {
    Leave("No labyrinth window \"" + _description->LabyrinthWindow.Path() + "\"");
    return false;
  }
  // The button is optional. The delegate is stored so that OnDispose can remove the very listener
  // added here.
  if (const auto& back = _windowHierarchy->BackButton) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    _backClicked = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) self->InvokeExit();
    });
    back->OnClick().AddListener(_backClicked);
  }
  // Must exist before the location's events are subscribed below, since those handlers use it
  // without a check.
  _collectProgress = std::make_unique<LabyrinthCollectProgressController>(
      _windowHierarchy->CollectProgressImage, WordvaleGameState::GetService<MainCamera>(),
      _uiManager);
  _collectProgress->Hide();

  // The avatar, seated over the top-right corner.
  const auto avatarTemplate =
      general->AvatarDescription
          ? Quarn::Engine::AssetProvider::Get(general->AvatarDescription->AvatarGameObject)
          : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Leave("No avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  _avatar = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  _avatar->SetSeating(true);
  _avatar->DoMove({5.54f, 3.07f, -3}, {0.7f, 0.7f, 0.7f}, 0);
  _avatar->DoRotate({9, 216, 3.8f}, 0);

  // The saucer.
  const auto ufoTemplate = Quarn::Engine::AssetProvider::Get(general->UfoGameObject);
  const auto ufo = ufoTemplate
                       ? Platform::Object::Instantiate(ufoTemplate, _root->Transform(), false)
                       : Platform::Ref<Platform::GameObject>();
  // The saucer needs both the template and a UfoHierarchy on it; either one missing ends the build
  // with the same message.
  const auto ufoHierarchy = ufo ? ufo->GetComponent<UfoHierarchy>() : nullptr;
  if (!ufoHierarchy) {
    Leave("No UFO template with a UfoHierarchy (GeneralDescription.UfoGameObject \"" +
          general->UfoGameObject.Path() + "\")");
    return false;
  }
  _ufo = std::make_shared<UfoController>(ufoHierarchy);

  LabyrinthLocationControllerArgs args;
  args.Root = _root;
  args.Avatar = _avatar;
  args.Level = _level;
  args.GameDescription = _description;
  args.Ufo = _ufo;
  args.Player = PlayerModel();
  _location = std::make_shared<LabyrinthLocationController>(args);
  // A constructor cannot return failure, so the location reports through Valid() whether its
  // labyrinth was built.
  if (!_location->Valid()) {
    Leave("The labyrinth of the level \"" + _level->Name() + "\" could not be built");
    return false;
  }
  // Kept in one list so that OnDispose can cut them all. The handlers hold a plain this, so none
  // of these subscriptions may outlive the controller.
  _subscriptions.push_back(
      _location->Completed().Subscribe(this, &LabyrinthController::HandleLocationCompleted));
  _subscriptions.push_back(
      _location->CollectItemStarted().Subscribe([this](Platform::Vector3 position) {
        _collectProgress->Show(position);
        // Clears the fill left over from the item before.
        _collectProgress->SetProgress(0);
      }));
  _subscriptions.push_back(
      _location->CollectItem().Subscribe([this](float p) { _collectProgress->SetProgress(p); }));
  _subscriptions.push_back(
      _location->CollectItemFinished().Subscribe([this] { _collectProgress->Hide(); }));

  // An entry named "Labyrinth" in the general description takes precedence; the header's level is
  // the fallback when there is none.
  int minimalLevel = header->MinimalAvatarLevel;
  for (const auto& entry : general->MiniGames)
    if (entry && entry->MiniGameName == "Labyrinth") {
      minimalLevel = entry->MinimalAvatarLevel;
      break;
    }
  // Task phrases are spoken in the current language up to two levels above the minimal one: with a
  // minimal level of 5, avatar level 7 still hears them and level 8 gets English.
  _useNativePhrases = avatarLevel < minimalLevel + 3;

  _subscriptions.push_back(
      _location->ItemStarted().Subscribe(this, &LabyrinthController::StartItem));
  _subscriptions.push_back(_location->WrongItemCollected().Subscribe(
      this, &LabyrinthController::HandleWrongItemCollected));
  _subscriptions.push_back(
      _location->ClickHint().Subscribe(this, &LabyrinthController::HandleClickHint));
  // Comes last, because events raised from here on need the subscriptions and _useNativePhrases in
  // place.
  _location->Start();
  return true;
}

// Looks the clip up for RoboEnglish whatever the current language is; null without a phrase
// provider.
Platform::Ref<Platform::AudioClip> LabyrinthController::English(const std::string& tid) {
  return _phraseProvider ? _phraseProvider->GetClip(tid, LocalizatorWQK::RoboEnglish()) : nullptr;
}

// Only task phrases go through here, as the words to learn are fetched by English directly. A null
// clip is possible, and StartItem tests for it.
Platform::Ref<Platform::AudioClip> LabyrinthController::Instruction(const std::string& tid) {
  if (!_phraseProvider) return nullptr;
  return _useNativePhrases ? _phraseProvider->GetClip(
                                 tid, Quarn::Engine::Localization::Localizator::CurrentLanguage())
                           : English(tid);
}

void LabyrinthController::Talk(bool on) {
  if (_avatar) _avatar->SetTalk(on);
}

// Queues the speech for one item: the clip of prevTid (not for the first item), the task phrase,
// then the clip of nameTid. Collecting is unlocked between task and word, the click hint only
// after the word.
void LabyrinthController::StartItem(int itemIndex, std::string prevTid, std::string nameTid) {
  if (!_sounds) return;
  const std::string introTid = GetIntroTid(itemIndex);
  auto intro = Instruction(introTid);
  // A missing clip in the current language switches the rest of the game to English, not just this
  // phrase, so later items do not search for it again.
  if (!intro && _useNativePhrases) {
    intro = English(introTid);
    _useNativePhrases = false;
  }
  // Read after the fallback above, so that it matches the clip really used.
  const bool native = _useNativePhrases;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  auto self = [weak]() { return std::static_pointer_cast<LabyrinthController>(weak.lock()); };
  Platform::Sequence sequence;
  // In native mode the avatar talks only during the English clips. For item 1 the order is: talk
  // on, previous word, talk off, task phrase, talk on, unlock, new word, talk off. In English mode
  // talk stays on from the first clip to the last.
  if (itemIndex > 0) {
    sequence = _sounds->PlaySequence({English(prevTid)});
    Talk(true);
    if (native)
      _sounds->AppendCallBackToSequence([self] {
        if (auto s = self()) s->Talk(false);
      });
    _sounds->AppendSequence({intro});
    if (native)
      _sounds->AppendCallBackToSequence([self] {
        if (auto s = self()) s->Talk(true);
      });
  } else {
    sequence = _sounds->PlaySequence({intro});
    if (native)
      _sounds->AppendCallBackToSequence([self] {
        if (auto s = self()) s->Talk(true);
      });
    else
      Talk(true);
  }
  _sounds->AppendCallBackToSequence([self] {
    if (auto s = self(); s && s->_location) s->_location->ActivateCollectItem();
  });
  _sounds->AppendSequence({English(nameTid)});
  _sounds->AppendCallBackToSequence([self] {
    if (auto s = self()) {
      s->Talk(false);
      if (s->_location) s->_location->EnableClickHint();
    }
  });
  // A sequence killed midway may not reach the queued Talk(false), so talking is switched off here
  // as well.
  sequence.OnKill([self] {
    if (auto s = self()) s->Talk(false);
  });
  // Not queued: the gesture is requested at once, while the speech has just begun.
  if (_avatar) _avatar->Answered(AnswerAnimationVariant::RightAnswer2);
}

// The mistake is counted before the sound check, so the tier is right even without sound. The
// argument is unnamed because the phrase is the same for any item.
void LabyrinthController::HandleWrongItemCollected(std::string) {
  ++_errorsCount;
  if (_avatar) _avatar->Answered(AnswerAnimationVariant::WrongAnswer);
  if (!_sounds) return;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  auto talk = [weak](bool on) {
    if (auto s = std::static_pointer_cast<LabyrinthController>(weak.lock())) s->Talk(on);
  };
  // In native mode both callbacks stand behind the clip, so the avatar does not talk during it; in
  // English mode it talks from the start until the clip ends.
  const bool native = _useNativePhrases;
  _sounds->PlaySequence({Instruction(TidWeDontNeed)});
  if (native)
    _sounds->AppendCallBackToSequence([talk] { talk(true); });
  else
    Talk(true);
  _sounds->AppendCallBackToSequence([talk] { talk(false); });
}

// Says the wanted word again, in English whatever the phrase mode. Talking ends when the sequence
// is killed, as no callback is queued for it.
void LabyrinthController::HandleClickHint(std::string nameTid) {
  if (!_sounds) return;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  auto sequence = _sounds->PlaySequence({English(nameTid)});
  Talk(true);
  sequence.OnKill([weak] {
    if (auto s = std::static_pointer_cast<LabyrinthController>(weak.lock())) s->Talk(false);
  });
}

// The tier is applied before any speech, so the experience is already added if the child leaves
// during the closing words.
void LabyrinthController::HandleLocationCompleted(std::string nameTid) {
  if (_avatar) _avatar->Answered(AnswerAnimationVariant::LevelUp);
  const auto result = ApplyResults();
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  // Starts the delay only when called, and keeps its handle in _exitDelay so that OnDispose can
  // kill it. The inner lambda locks again, because the controller may go while the delay runs.
  auto startExit = [weak] {
    const auto s = std::static_pointer_cast<LabyrinthController>(weak.lock());
    if (!s) return;
    s->_exitDelay = Platform::Tweens::DelayedCall(
        ExitDelay,
        [weak] {
          if (const auto self = weak.lock()) self->InvokeExit();
        },
        false);
  };
  if (!_sounds) {
    startExit();
    return;
  }
  _sounds->PlaySequence({English(nameTid)});
  // Queued behind the last word but ahead of the result phrase, so the delay does not wait for
  // that phrase to end.
  _sounds->AppendCallBackToSequence(startExit);
  // The exit is queued by now, so a missing tier costs only the result phrase and its gesture.
  if (!result) return;
  const auto& general = WordvaleGameState::GeneralDescription();
  std::string tid;
  // Stands for a status outside the three cases; tid then stays empty and no phrase is queued.
  AnswerAnimationVariant answer = AnswerAnimationVariant::NeutralAnswer;
  switch (result->Status) {
    case MiniGameResultStatus::Excellent:
      tid = general ? general->TidBestResult : std::string();
      answer = AnswerAnimationVariant::RightAnswer2;
      break;
    case MiniGameResultStatus::Good:
      tid = general ? general->TidGoodResult : std::string();
      answer = AnswerAnimationVariant::RightAnswer1;
      break;
    case MiniGameResultStatus::NotBad:
      tid = general ? general->TidBadResult : std::string();
      answer = AnswerAnimationVariant::NeutralAnswer;
      break;
  }
  // A description without result phrases says none (an unset tid is no missing clip).
  if (_phraseProvider && !tid.empty())
    _sounds->AppendSequence({_phraseProvider->GetClip(
        tid, Quarn::Engine::Localization::Localizator::CurrentLanguage())});
  if (_avatar) _avatar->Answered(answer);
}

// The exit delay and the subscriptions go first, so nothing raises Exit or reaches the handlers
// during teardown. Sound is stopped before the avatar and the location that its callbacks use are
// disposed. The checks are needed because a failed build leaves the later members null.
void LabyrinthController::OnDispose() {
  _exitDelay.Kill();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  // Has to happen before the window is destroyed below; _backClicked is empty if the build stopped
  // ahead of the button.
  if (_windowHierarchy && _windowHierarchy->BackButton && _backClicked)
    _windowHierarchy->BackButton->OnClick().RemoveListener(_backClicked);
  if (_root) Platform::Object::Destroy(_root);
  if (_sounds) _sounds->StopAll();
  if (_avatar) _avatar->Dispose();
  if (_location) _location->Dispose();
  if (_windowHierarchy) Platform::Object::Destroy(_windowHierarchy->GameObject());
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale

/*
 * Moves the chemistry scene between table, laboratory and experiment by showing and hiding views,
 * swapping the back button's handler and raising events. The CommandShow methods set up a screen,
 * and the closures they give to the button, the experiment's events and the tweens lead on to the
 * next one. MakeMiniGame and CloseMiniGame keep one current experiment at most in _miniGame,
 * together with its two subscriptions. Init has to come first, because it stores the controller
 * that supplies levels, completion and content. Once _leaving is set, the table and the theme no
 * longer belong to this screen's teardown, and OnDestroy leaves them alone.
 */
#include "games/chemistry/flow/ChemistryRootInformer.h"

#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/ui/windows/StandardLoadingView.h"

namespace Velmoor::App::Chemistry {

namespace {

using Quarn::LogUtil;
using RootTracker = Brisola::Analytics::NewBrisolaAnalyticTracker;

// One name for the TrackStartPlay and TrackIntermediaryMenuTime calls, so both report on the same
// track.
constexpr const char* kPlayTrack = "chemistry";

// Names the screen for the pause and close analytics: an AnalyticsName of "Copper" gives
// "chemistry_game_copper". The table uses the fixed "chemistry_menu" instead.
std::string PauseReference(const ChemistryLevel& level) {
  return "chemistry_game_" + Base::Text::ToLowerInvariant(level.AnalyticsName());
}

}  // namespace

void ChemistryRootInformer::Init(std::shared_ptr<ChemistryGameController> game,
                                 bool startFromLaboratory, std::int32_t id) {
  // Stored before anything else, because the theme volume, the level lookup and the table content
  // below all read _game.
  _game = std::move(game);
  if (_labInformer) {
    _labInformer->Init(Platform::Ref<ChemistryRootInformer>(this));
  } else {
    LogUtil::LogError(*this, "The chemistry scene has no laboratory");
  }
  if (_showElementPanel) _showElementPanel->SetActive(false);
  if (_chemThemeAudioSource) {
    // Silenced before Play so that no loud first moment is heard. FadeTheme starts from the
    // source's current volume, so this zero is also the start of the fade-in. Without a controller
    // there is no target volume and the theme stays at 0.
    _chemThemeAudioSource->SetVolume(0.0f);
    _chemThemeAudioSource->Play();
    SetDefaultThemeVolume();
  }
  // Both branches return once they have opened a screen. A missing level, an element not yet
  // completed or bundles not on the device fall through to the table, so Init always ends with a
  // request for some screen.
  if (startFromLaboratory && _game) {
    const Platform::Ref<ChemistryLevel> level = _game->GetLevel(id);
    if (!IsCopperCompleted()) {
      if (level) {
        CommandTableNotCompletedItemClicked(level);
        return;
      }
    } else if (level && _game->IsCompleted(id) && IsElementDownloaded(*level)) {
      CommandShowLaboratory(id);
      return;
    }
  }
  CommandShowTable(nullptr);
}

void ChemistryRootInformer::CommandShowTable(
    const Platform::Ref<ChemistryLevel>& exitedFromElement) {
  // Set again on each showing, since the laboratory and the experiments replace this reference
  // with their own.
  RootTracker::SetAppPauseCloseRef(std::string("chemistry_menu"));
  RootTracker::TrackStartPlay(kPlayTrack);
  SetCameraEnabled(false);
  // Made on demand and then kept: later showings reuse the same table through Show and Hide. If
  // creation fails the field stays empty, so the next call tries again, and the rest of this
  // method still runs without a table.
  if (!_chemistryTable) {
    const Platform::Ref<ChemistryGameContent> content =
        _game ? _game->GameContent() : Platform::Ref<ChemistryGameContent>();
    const Platform::Ref<Platform::GameObject> view =
        content ? Quarn::Engine::AssetProvider::Get(content->ChemistryElementsView())
                : Platform::Ref<Platform::GameObject>();
    Platform::Ref<Platform::GameObject> made;
    // The prefab is checked for the informer before it is copied, so a wrong view leaves no stray
    // object in the scene.
    if (view && view->GetComponent<ChemistryElementMenuInformer>()) {
      const auto neighbours = FindChemistryNeighbours();
      // CreateForm is preferred when the neighbours are available; a plain Instantiate keeps the
      // table usable without them.
      made = neighbours ? neighbours->CreateForm(view) : Platform::Object::Instantiate(view);
    }
    _chemistryTable = made ? made->GetComponent<ChemistryElementMenuInformer>()
                           : Platform::Ref<ChemistryElementMenuInformer>();
    if (_chemistryTable) {
      _chemistryTable->Init(content, Platform::Ref<ChemistryRootInformer>(this));
    } else {
      LogUtil::LogError(*this, "The chemistry game has no element table view");
    }
  }
  _closeClick.Dispose();
  SetButtonShown(_closeButton, true);
  // The click handler goes as well as the button's visibility, so a closure for the element just
  // left is not kept alive behind the table.
  ClearBackButton();
  SetButtonShown(_backButton, false);
  if (_chemistryTable) _chemistryTable->Show();
  // Raised last, when the table is already up. A null argument means no element was left, as on
  // the first showing or after an experiment that could not be made.
  if (exitedFromElement) ElementExited.Raise(exitedFromElement->ID());
}

// Reached from Init and from the end of the element panel. It does not check completion or
// downloads itself; Init does that before calling, and the panel's path has just marked the
// element completed.
void ChemistryRootInformer::CommandShowLaboratory(std::int32_t elementId) {
  RootTracker::TrackIntermediaryMenuTime(kPlayTrack);
  if (const Platform::Ref<ChemistryLevel> level =
          _game ? _game->GetLevel(elementId) : Platform::Ref<ChemistryLevel>())
    RootTracker::SetAppPauseCloseRef(PauseReference(*level));
  // OnNextElementInLabPressed later looks up its starting point from this id, so it must match the
  // laboratory on screen.
  _elementId = elementId;
  LogUtil::Log(*this, Base::Format("CommandShowLaboratory element={0}", elementId));
  SetCameraEnabled(true);
  // The laboratory is shown before the table is hidden, and the events follow once both have
  // switched.
  if (_labInformer) _labInformer->Show(elementId);
  HideTable();
  ElementEntered.Raise(elementId);
  EnterLaboratory.Raise(elementId);
  SetButtonShown(_closeButton, false);
  SetButtonShown(_backButton, true);
  const Platform::Ref<ChemistryRootInformer> self(this);
  // The closure holds the id of this showing rather than reading _elementId at click time, so a
  // later change of that field cannot redirect it.
  SetBackButton([self, elementId] {
    if (self) self->OnLaboratoryBack(elementId);
  });
}

void ChemistryRootInformer::OnLaboratoryBack(std::int32_t elementId) {
  ElementExited.Raise(elementId);
  PlayClickSound();
  if (_labInformer) _labInformer->Hide();
  ExitLaboratory.Raise(elementId);
  CommandShowTable(_game ? _game->GetLevel(elementId) : Platform::Ref<ChemistryLevel>());
}

// Starts an experiment and wires up its two endings. Without onBack, a catch leads to the element
// panel and back leads to the table; with onBack, the caller gets true or false and decides what
// to show next. _elementId is not touched here: it changes when a laboratory or a replay opens.
void ChemistryRootInformer::CommandTableNotCompletedItemClicked(
    const Platform::Ref<ChemistryLevel>& element, Base::Action<bool> onBack) {
  if (!element) {
    LogUtil::LogError(*this, "No element to open");
    if (onBack) onBack(false);
    return;
  }
  const std::int32_t id = element->ID();
  // Made before the table is hidden or any button changes, so a failure can be answered while the
  // present screen is still intact. Any earlier experiment is closed by this call.
  const Platform::Ref<ChemistryMiniGameInformer> miniGame = MakeMiniGame(id);
  if (!miniGame) {
    // The element cannot be played: the child stays on (or comes back to) the table.
    if (onBack) {
      onBack(false);
    } else {
      CommandShowTable(nullptr);
    }
    return;
  }
  RootTracker::SetAppPauseCloseRef(PauseReference(*element));
  RootTracker::TrackIntermediaryMenuTime(kPlayTrack);
  // Looks one element ahead and starts fetching its bundles while the child plays this one.
  // GetNextLevel skips the current element even though it is not completed yet, so the result is a
  // different one. The lookup also plays the click sound.
  if (const Platform::Ref<ChemistryLevel> next = GetNextElement(element);
      next && !IsElementDownloaded(*next)) {
    const auto neighbours = FindChemistryNeighbours();
    if (const Platform::Ref<ChemistryGameContent> content =
            _game ? _game->GameContent() : Platform::Ref<ChemistryGameContent>();
        neighbours && content)
      neighbours->StartDownloadQuery(neighbours->GetBundlesQueryForLevel(*next, *content));
  }
  SetCameraEnabled(true);
  StopAllCoroutines();
  HideTable();

  const Platform::Ref<ChemistryRootInformer> self(this);
  // Both subscriptions are made before CommandShow, so an event raised during the showing already
  // has its listener. They live in fields so that CloseMiniGame can end them.
  _miniGameShown =
      miniGame->OnEndShow.Subscribe([self](const Platform::Ref<ChemistryMiniGameInformer>& shown) {
        if (!self) return;
        self->SetCameraEnabled(true);
        if (shown) shown->Transform()->SetPosition(Platform::Vector3(0, 0, 0));
      });
  _miniGameCatched = miniGame->OnElementCatched.Subscribe(
      [self, id, onBack](const Platform::Ref<ChemistryMiniGameInformer>& caught) {
        if (!self) return;
        // One catch per showing; the back button cannot answer for a caught element.
        self->_miniGameCatched.Dispose();
        // Raised on a catch and on back alike, so listeners learn that the experiment ended but
        // not how.
        self->MinigameFinished.Raise(id);
        // The caller takes over here: no panel is shown, SetElementCompleted is not called by this
        // screen, and the experiment stays in _miniGame until something closes or replaces it.
        if (onBack) {
          self->ClearBackButton();
          onBack(true);
          return;
        }
        self->ShowElementPanel(id, caught);
      });
  // The end point handed to CommandShow is the camera's position, or the origin when the scene has
  // no camera.
  const Platform::Vector3 end =
      _chemistryCamera ? _chemistryCamera->Transform()->Position() : Platform::Vector3(0, 0, 0);
  miniGame->CommandShow(Platform::Vector3(0, 0, 0), end);
  if (_chemistryMiniGameOpenAudioSource) _chemistryMiniGameOpenAudioSource->Play();

  SetButtonShown(_closeButton, false);
  SetButtonShown(_backButton, true);
  SetBackButton([self, element, id, onBack] {
    if (!self) return;
    self->PlayClickSound();
    self->CloseMiniGame();
    self->MinigameFinished.Raise(id);
    // The experiment is already closed and the event raised before onBack runs, so the caller can
    // open another screen from inside the callback without its work being undone here.
    if (onBack) {
      self->ClearBackButton();
      onBack(false);
      return;
    }
    self->CommandShowTable(element);
  });
  MinigameStarted.Raise(id);
}

// Records the completion, shows the panel and schedules the move to the laboratory after
// ElementPanelSeconds. The back button is cleared first, so the child cannot leave for the table
// while that move is pending.
void ChemistryRootInformer::ShowElementPanel(
    std::int32_t id, const Platform::Ref<ChemistryMiniGameInformer>& miniGame) {
  ClearBackButton();
  // Stored at once rather than after the delay, so the completion is kept even if the screen goes
  // away while the panel shows.
  if (_game) _game->SetElementCompleted(id);
  if (_showElementPanel) _showElementPanel->SetActive(true);
  const std::string name = _game ? _game->GetTableName(id) : std::string();
  Platform::Ref<Platform::GameObject> emergence =
      _game ? _game->GetFirstTimeAnimationObject(id) : Platform::Ref<Platform::GameObject>();
  if (emergence && _showElementPanel)
    emergence->Transform()->SetParent(_showElementPanel->Transform(), true);
  if (_showElementPanelName)
    Quarn::Engine::Localization::LocalizedRichText::SetText(*_showElementPanelName, name);
  if (_showElementAudioSource && _showElementAudioSource->Clip())
    _showElementAudioSource->PlayOneShot(_showElementAudioSource->Clip());
  const Platform::Ref<ChemistryRootInformer> self(this);
  // A pending delay from an earlier panel is dropped, so two panels in a row cannot open two
  // laboratories.
  _panelDelay.Kill();
  _panelDelay = Platform::Tweens::DelayedCall(
      ElementPanelSeconds,
      [self, id, miniGame, emergence] {
        // Comes before the test of self because the animation object needs clearing away whether
        // or not the screen still exists.
        if (emergence) {
          emergence->SetActive(false);
          Platform::Object::Destroy(emergence);
        }
        if (!self) return;
        // If this is still the current experiment, CloseMiniGame also ends its subscriptions and
        // empties _miniGame. If another one has taken its place, just the old one is closed and
        // the newer stays untouched.
        if (miniGame && miniGame == self->_miniGame) {
          self->CloseMiniGame();
        } else if (miniGame) {
          miniGame->Close();
        }
        self->CommandShowLaboratory(id);
        // Hidden last, so the panel stays up while the laboratory is set up behind it.
        if (self->_showElementPanel) self->_showElementPanel->SetActive(false);
      },
      true);
}

// Replays an experiment without leaving the laboratory: the laboratory is not hidden, a catch does
// not open the panel or call SetElementCompleted, and both endings return to the same back
// handler.
void ChemistryRootInformer::CommandShowMiniGame(std::int32_t elementId,
                                                Base::Action<> endCallback) {
  _elementId = elementId;
  SetCameraEnabled(true);
  HideTable();
  if (_labInformer) _labInformer->StopStoryPlay();
  const Platform::Ref<ChemistryRootInformer> self(this);
  // The handler that belongs to the laboratory. Every ending of the replay puts it back, because
  // the replay's own handler has replaced it in the meantime.
  const auto leaveLaboratory = [self, elementId] {
    if (self) self->OnLaboratoryLeave(elementId);
  };
  const Platform::Ref<ChemistryMiniGameInformer> miniGame = MakeMiniGame(elementId);
  if (!miniGame) {
    // Nothing to replay: the laboratory stays as it was.
    if (endCallback) endCallback();
    // Follows endCallback, so the laboratory's handler is the one in force even if the callback
    // changed the button.
    SetBackButton(leaveLaboratory);
    return;
  }
  _miniGameCatched =
      miniGame->OnElementCatched.Subscribe([self, elementId, endCallback, leaveLaboratory](
                                               const Platform::Ref<ChemistryMiniGameInformer>&) {
        if (!self) return;
        self->_miniGameCatched.Dispose();
        // The button stays without a handler until the fade calls fadedIn, so a tap in between
        // cannot close the experiment a second time or leave the laboratory.
        self->ClearBackButton();
        self->MinigameFinished.Raise(elementId);
        if (self->_labInformer) self->_labInformer->UpdateNextButton();
        const auto fadedIn = [self, endCallback, leaveLaboratory] {
          if (!self) return;
          self->CloseMiniGame();
          if (endCallback) endCallback();
          self->SetBackButton(leaveLaboratory);
        };
        // The experiment is closed from inside the fade, which covers the switch. Without
        // neighbours there is no fade and the same steps run at once.
        if (const auto neighbours = FindChemistryNeighbours()) {
          neighbours->FadeInAndOut(fadedIn, {});
        } else {
          fadedIn();
        }
      });
  miniGame->CommandShow();
  SetBackButton([self, elementId, endCallback, leaveLaboratory] {
    if (!self) return;
    if (self->_labInformer) self->_labInformer->UpdateNextButton();
    self->PlayClickSound();
    self->ClearBackButton();
    self->CloseMiniGame();
    self->MinigameFinished.Raise(elementId);
    if (endCallback) endCallback();
    self->SetBackButton(leaveLaboratory);
  });
  MinigameStarted.Raise(elementId);
}

// The way out of the laboratory after a replay. ElementExited comes from CommandShowTable here,
// and just when the id still has a level.
void ChemistryRootInformer::OnLaboratoryLeave(std::int32_t elementId) {
  PlayClickSound();
  if (_labInformer) _labInformer->Hide();
  ExitLaboratory.Raise(elementId);
  CommandShowTable(_game ? _game->GetLevel(elementId) : Platform::Ref<ChemistryLevel>());
}

void ChemistryRootInformer::OnNextElementInLabPressed() {
  if (!_game) return;
  const Platform::Ref<ChemistryLevel> current = _game->GetLevel(_elementId);
  const Platform::Ref<ChemistryLevel> next = GetNextElement(current);
  if (!next) {
    // A table of one element has nowhere to go: the laboratory stays.
    LogUtil::Log(*this, Base::Format("No element after {0}", _elementId));
    return;
  }
  ElementExited.Raise(_elementId);
  if (current) RootTracker::TrackChemistryNextClicked(current->AnalyticsName());
  if (IsElementDownloaded(*next)) {
    OpenNext(next);
    return;
  }
  const auto neighbours = FindChemistryNeighbours();
  const Platform::Ref<ChemistryGameContent> content = _game->GameContent();
  if (!neighbours || !content) return;
  const Platform::Ref<ChemistryRootInformer> self(this);
  // The closure carries the chosen next element, so the one picked at this press is opened and the
  // list is not searched again after the download.
  neighbours->StartDownloadQueryWithLoadingScreen(
      neighbours->GetBundlesQueryForLevel(*next, *content), _standardLoadingView, [self, next] {
        if (self) self->OpenNext(next);
      });
}

// The laboratory is hidden here because CommandTableNotCompletedItemClicked hides just the table.
void ChemistryRootInformer::OpenNext(const Platform::Ref<ChemistryLevel>& next) {
  if (_labInformer) _labInformer->Hide();
  CommandTableNotCompletedItemClicked(next);
}

// Tries the unfinished elements first, then any. With elements 1 to 4, 2 current and only 4 not
// completed, the result is 4; with all of them completed it is 3.
Platform::Ref<ChemistryLevel> ChemistryRootInformer::GetNextElement(
    const Platform::Ref<ChemistryLevel>& currentLevel) {
  PlayClickSound();
  if (Platform::Ref<ChemistryLevel> next = GetNextLevel(currentLevel, true)) return next;
  return GetNextLevel(currentLevel, false);
}

// Walks the list once around from the current level without returning that level itself. With ids
// 1, 2, 3, 4 and 3 current, the order is 4, 1, 2. Empty entries are skipped, and the result is
// empty when the current level is not in the list or no other passes.
Platform::Ref<ChemistryLevel> ChemistryRootInformer::GetNextLevel(
    const Platform::Ref<ChemistryLevel>& currentLevel, bool notCompleted) const {
  if (!_game || !currentLevel) return {};
  const auto& levels = _game->Levels();
  // The list's size stands for "not found", as no valid index can equal it.
  std::size_t k = levels.size();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && levels[i]->ID() == currentLevel->ID()) {
      k = i;
      break;
    }
  if (k == levels.size()) return {};
  const auto passes = [this, notCompleted](const Platform::Ref<ChemistryLevel>& level) {
    return level && (!notCompleted || !_game->IsCompleted(level->ID()));
  };
  for (std::size_t i = k + 1; i < levels.size(); ++i)
    if (passes(levels[i])) return levels[i];
  for (std::size_t i = 0; i < k; ++i)
    if (passes(levels[i])) return levels[i];
  return {};
}

void ChemistryRootInformer::OnExitGameClicked() {
  if (_leaving) return;
  // Set before any work: a second press returns at once, FadeTheme can no longer replace the exit
  // fade, and OnDestroy spares the fade and the table.
  _leaving = true;
  RootTracker::TrackIntermediaryMenuTime(kPlayTrack);
  _closeClick.Dispose();
  const Platform::Ref<ChemistryElementMenuInformer> table = _chemistryTable;
  if (_chemThemeAudioSource) {
    // The theme fades out over the menu's fade, so it outlives the game's scene.
    const Platform::Ref<Platform::AudioSource> theme = _chemThemeAudioSource;
    const Platform::Ref<Platform::GameObject> themeObject = theme->GameObject();
    // Detached from the scene's hierarchy first, so the object given to DontDestroyOnLoad has no
    // parent that could take it along when destroyed.
    themeObject->Transform()->SetParent(nullptr, true);
    Platform::Object::DontDestroyOnLoad(themeObject);
    _themeFade.Kill();
    // The closures hold the theme and the table, not this screen, so the fade can finish after the
    // screen is gone. Its completion destroys both objects, since OnDestroy no longer does.
    _themeFade = Platform::Tweens::To(
                     [theme](float volume) {
                       if (theme) theme->SetVolume(volume);
                     },
                     theme->Volume(), 0.0f, ExitMusicFadeSeconds)
                     .OnComplete([table, themeObject] {
                       if (table) Platform::Object::Destroy(table->GameObject());
                       if (themeObject) Platform::Object::Destroy(themeObject);
                     });
  } else if (table) {
    Platform::Object::Destroy(table->GameObject());
  }
  // Raised after the handover, so a listener that tears the scene down finds the theme already
  // moved out of it.
  ExitGameInvoked.Raise();
}

void ChemistryRootInformer::OnInstrumentStarted(std::int32_t elementId,
                                                Chemistry::InstrumentType type) {
  InstrumentStarted.Raise(elementId, type);
}

void ChemistryRootInformer::OnInstrumentFinished(std::int32_t elementId,
                                                 Chemistry::InstrumentType type) {
  InstrumentFinished.Raise(elementId, type);
}

void ChemistryRootInformer::PlayClickSound() {
  if (_clickButtonAudioSource && _clickButtonAudioSource->Clip())
    _clickButtonAudioSource->PlayOneShot(_clickButtonAudioSource->Clip());
}

void ChemistryRootInformer::SetDefaultThemeVolume() {
  if (_game) FadeTheme(_game->DefaultThemeVolume());
}

void ChemistryRootInformer::DecreaseThemeVolume() {
  if (_game) FadeTheme(_game->WhenStoryTalkingThemeVolume());
}

// Starts from the present volume, so a fade that interrupts another goes on without a jump: one
// stopped at 0.6 continues from 0.6. The old tween is killed first, or two would write the volume
// at once.
void ChemistryRootInformer::FadeTheme(float volume) {
  if (!_chemThemeAudioSource || _leaving) return;
  const Platform::Ref<Platform::AudioSource> theme = _chemThemeAudioSource;
  _themeFade.Kill();
  _themeFade = Platform::Tweens::To(
      [theme](float value) {
        if (theme) theme->SetVolume(value);
      },
      theme->Volume(), volume, ThemeFadeSeconds);
}

void ChemistryRootInformer::OnDestroy() {
  _panelDelay.Kill();
  // While leaving, this tween is the exit fade, and its completion still has to destroy the theme
  // and the table.
  if (!_leaving) _themeFade.Kill();
  _miniGameCatched.Dispose();
  _miniGameShown.Dispose();
  _backClick.Dispose();
  _closeClick.Dispose();
  if (_chemistryTable && !_leaving) Platform::Object::Destroy(_chemistryTable->GameObject());
}

void ChemistryRootInformer::SetCameraEnabled(bool enabled) {
  if (_chemistryCamera) _chemistryCamera->SetEnabled(enabled);
}

void ChemistryRootInformer::HideTable() {
  if (_chemistryTable) _chemistryTable->Hide();
}

// Removes the click handler and leaves the button visible; SetButtonShown handles visibility.
void ChemistryRootInformer::ClearBackButton() { _backClick.Dispose(); }

// Replaces whatever handler was set, so one click never runs two screens' handlers. An empty
// handler just clears the button.
void ChemistryRootInformer::SetBackButton(Base::Action<> handler) {
  ClearBackButton();
  if (!_backButton || !handler) return;
  _backClick = _backButton->PointerClick.Subscribe(
      [handler = std::move(handler)](Platform::PointerEventData&) { handler(); });
}

void ChemistryRootInformer::SetButtonShown(
    const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button, bool shown) {
  if (button) button->GameObject()->SetActive(shown);
}

bool ChemistryRootInformer::IsElementDownloaded(const ChemistryLevel& level) const {
  const auto neighbours = FindChemistryNeighbours();
  const Platform::Ref<ChemistryGameContent> content =
      _game ? _game->GameContent() : Platform::Ref<ChemistryGameContent>();
  // With no way to ask about bundles, a level counts as present just when it needs none.
  if (!neighbours || !content) return level.Bundle == nullptr;
  return neighbours->GetBundlesQueryForLevel(level, *content).IsDownloaded();
}

// The saved game state decides when there is one; otherwise the controller's completion for
// CopperId does. Without a controller the answer is false.
bool ChemistryRootInformer::IsCopperCompleted() const {
  if (const ChemistryGameState* state = _game ? _game->GameState() : nullptr)
    return state->HasCompletedCuprum();
  return _game && _game->IsCompleted(CopperId);
}

Platform::Ref<ChemistryMiniGameInformer> ChemistryRootInformer::MakeMiniGame(
    std::int32_t elementId) {
  // Runs before the lookup, so the previous experiment is closed even when the new element turns
  // out to have none.
  CloseMiniGame();
  const Platform::Ref<ChemistryMiniGameInformer> miniGame =
      _game ? _game->GetMiniGame(elementId) : Platform::Ref<ChemistryMiniGameInformer>();
  if (!miniGame) return {};
  miniGame->Transform()->SetParent(Transform(), true);
  // Given here so that the camera is in place before the callers run CommandShow.
  miniGame->ChemistryCamera = _chemistryCamera;
  _miniGame = miniGame;
  return miniGame;
}

void ChemistryRootInformer::CloseMiniGame() {
  // The subscriptions end before Close, so closing cannot be taken for a catch. The field is
  // emptied before Close too, so a nested call finds nothing left to close.
  _miniGameCatched.Dispose();
  _miniGameShown.Dispose();
  if (const Platform::Ref<ChemistryMiniGameInformer> miniGame = std::exchange(_miniGame, nullptr))
    miniGame->Close();
}

}  // namespace Velmoor::App::Chemistry

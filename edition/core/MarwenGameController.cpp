/*
 * Runs the edition's screens as a state machine driven by signals: a signal sent through the
 * provider's hub reaches a handler here, which switches the state and, where needed, updates saved
 * progress and music. The constructor registers and initialises the service layer, subscribes to
 * the signals and opens section selection. Menu music is turned down, not stopped, while a level
 * runs. Callbacks that may outlive the provider hold it weakly and check it before use.
 */
#include "edition/core/MarwenGameController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/SelectLevelMarwenState.h"
#include "edition/core/SelectSectionMarwenState.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenAnalytic.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/core/level/MarwenStateBase.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::Marwen::Core {

namespace {

using Quarn::LogUtil;
using Playback = MarwenSoundPlayer::SoundPlaybackController;

// Null for an empty pointer or another kind of disposable, so callers can test the result alone.
// The pointer is borrowed from the shared one.
Playback* AsPlayback(const std::shared_ptr<Base::IDisposable>& sound) {
  return dynamic_cast<Playback*>(sound.get());
}

// The sound player owns its playbacks too and may have released one already (the layer can go
// before the controller's own entries): a playback is disposed once.
void DisposeOnce(const std::shared_ptr<Base::IDisposable>& sound) {
  if (Playback* playback = AsPlayback(sound); playback && !playback->IsDisposed())
    playback->Dispose();
}

// Used for the log lines, where a null section or level shows as an empty id.
std::string IdOf(const SectionRef& section) { return section ? section->Id : std::string(); }
std::string IdOf(const LevelRef& level) { return level ? level->Id : std::string(); }

}  // namespace

MarwenGameController::MarwenGameController(std::shared_ptr<MarwenContextProvider> marwenContext,
                                           std::shared_ptr<MarwenLevelDataController> storage)
    : _marwenContext(std::move(marwenContext)), _storage(std::move(storage)) {
  // Must come before InitializeLayer: the event is raised once, possibly inside that call when the
  // bundles are already on the device. HandleContextReady may therefore run before the state
  // machine exists, and must not rely on it.
  AddDisposable(_marwenContext->MarwenContextReady.Subscribe([this] { HandleContextReady(); }));

  using Quarn::Service::ServiceContainer;
  ServiceContainer::Add(MarwenLayerId, std::make_shared<Velmoor::App::EngineEventProxy>());
  ServiceContainer::Add(MarwenLayerId, _marwenContext);
  ServiceContainer::Add(MarwenLayerId, std::make_shared<MarwenAnalytic>());
  ServiceContainer::InitializeLayer(MarwenLayerId);
  // The layer may have been removed by the time this runs, hence the check.
  AddDisposable([] {
    if (ServiceContainer::HasLayer(MarwenLayerId)) ServiceContainer::Dispose(MarwenLayerId);
  });

  MarwenSignals& signals = _marwenContext->Signals();
  AddDisposable(signals.GameExited.Subscribe([this] { HandleGameExited(); }));
  AddDisposable(signals.SectionSelected.Subscribe(
      [this](const SectionRef& section) { HandleSectionSelected(section); }));
  AddDisposable(signals.SectionExited.Subscribe(
      [this](const SectionRef& section) { HandleSectionExited(section); }));
  AddDisposable(
      signals.LevelSelected.Subscribe([this](const SectionRef& section, const LevelRef& level) {
        HandleLevelSelected(section, level);
      }));
  AddDisposable(signals.LevelCompleted.Subscribe(
      [this](const SectionRef& section, const LevelRef& level, MarwenLevelCompleteResult result) {
        HandleLevelCompleted(section, level, result);
      }));
  AddDisposable(
      signals.LevelExited.Subscribe([this](const SectionRef& section, const LevelRef& level) {
        HandleLevelExited(section, level);
      }));
  AddDisposable(signals.GameLoadingError.Subscribe([this] { HandleGameLoadingError(); }));
  AddDisposable(signals.SectionLoadingError.Subscribe(
      [this](const SectionRef& section) { HandleSectionLoadingError(section); }));
  AddDisposable(
      signals.LevelLoadingError.Subscribe([this](const SectionRef& section, const LevelRef& level) {
        HandleLevelLoadingError(section, level);
      }));

  // ChangeState ignores requests until this exists, so it has to precede the first state.
  _stateMachine =
      AddDisposable(std::make_shared<Quarn::States::SimpleStateMachine<MarwenStateBase>>());
  // Opened whether or not the shared context is ready; loading may still be under way.
  ChangeState(std::make_shared<SelectSectionMarwenState>());

  // What failed inside the layer's initialisation came before anyone listened. A broken
  // configuration leaves at the next frame (the game state listens by then): there is nothing to
  // retry.
  if (_marwenContext->IsConfigBroken())
    AddDisposable(Platform::Tweens::DelayedCall(0.0f, [this] { HandleGameExited(); }));
  else if (_marwenContext->HasLoadingError())
    HandleGameLoadingError();
}

// The signal subscriptions capture a bare this and must be gone before the members are.
MarwenGameController::~MarwenGameController() {
  if (!IsDisposed()) Dispose();
}

const Platform::Ref<Core::MarwenDescription>& MarwenGameController::MarwenDescription() const {
  return _marwenContext->MarwenDescription();
}

// Null while the constructor is still initialising the layer.
std::shared_ptr<MarwenStateBase> MarwenGameController::CurrentState() const {
  return _stateMachine ? _stateMachine->State() : nullptr;
}

// Goes through the signal instead of calling the handler, so other listeners on the hub hear of
// the choice too.
void MarwenGameController::InvokeStartSection(const SectionRef& section) {
  _marwenContext->Signals().SendSectionSelected(section);
}

void MarwenGameController::InvokeStartLevel(const SectionRef& section, const LevelRef& level) {
  _marwenContext->Signals().SendLevelSelected(section, level);
}

void MarwenGameController::ChangeState(std::shared_ptr<MarwenStateBase> state) {
  // After disposal a late signal or callback has no effect, and the state passed in is simply
  // dropped.
  if (IsDisposed() || !_stateMachine) return;
  _stateMachine->ChangeState(std::move(state));
}

void MarwenGameController::HandleContextReady() {
  if (IsDisposed()) return;
  const std::shared_ptr<IResourcePack> common = _marwenContext->CommonResources();
  const std::shared_ptr<MarwenSoundPlayer> player = _marwenContext->SoundPlayer();
  // If any of these is absent, the menu stays silent and the rest of the method still runs.
  if (common && player && _marwenContext->MarwenDescription()) {
    try {
      const auto clip = common->LoadAsset<Platform::AudioClip>(
          _marwenContext->MarwenDescription()->Common.MusicSound.Path());
      _backgroundSound = player->Create(clip, MarwenSoundPlayer::Channel::Music);
      // Held weakly, so this entry does not keep alive a playback that has been released
      // elsewhere.
      AddDisposable([sound = std::weak_ptr<Base::IDisposable>(_backgroundSound)] {
        DisposeOnce(sound.lock());
      });
      AsPlayback(_backgroundSound)->Play(true);
    } catch (const std::exception& error) {
      LogUtil::LogError(std::string("[MarwenGameController] No menu music: ") + error.what());
    }
  }
  IMarwenApplicationSpecificContext& host = _marwenContext->MarwenApplicationSpecificContext();
  // Done even when the menu music failed to start; the entry below reverses it on disposal.
  host.DisableBackgroundSound();
  // The host is owned by the provider of the layer, which goes first: reach it through the
  // provider only while it is there.
  const std::weak_ptr<MarwenContextProvider> provider = _marwenContext;
  AddDisposable([provider] {
    if (const auto held = provider.lock(); held && !held->IsDisposed())
      held->MarwenApplicationSpecificContext().EnableBackgroundSound();
  });
}

void MarwenGameController::HandleSectionSelected(SectionRef section) {
  LogUtil::Log("Section selected " + IdOf(section));
  ChangeState(std::make_shared<SelectLevelMarwenState>(section));
}

void MarwenGameController::HandleSectionExited(SectionRef section) {
  LogUtil::Log("Section Exited " + IdOf(section));
  // Cleared before the state changes, so whatever the outgoing state does while leaving runs
  // without a section context.
  _marwenContext->SetSectionContext(nullptr);
  ChangeState(std::make_shared<SelectSectionMarwenState>(section));
}

void MarwenGameController::HandleLevelSelected(SectionRef section, LevelRef level) {
  LogUtil::Log("Level selected " + IdOf(section) + "." + IdOf(level));
  ChangeState(std::make_shared<LevelMarwenState>(section, level));
  if (_storage && level) {
    // The record is changed in place and then flushed. Each selection counts, replays included: a
    // LevelStartCount of 2 becomes 3, while LevelSeen just stays true. With a store but no level,
    // nothing is recorded or logged.
    const std::shared_ptr<MarwenLevelData> record = (*_storage)[level->Id];
    record->LevelSeen = true;
    record->LevelStartCount += 1;
    _storage->FlushBuffers();
  } else if (!_storage) {
    LogUtil::LogError("[MarwenGameController] No progress store: the level's start is not kept");
  }
  // The playback stays alive at zero volume so that ReturnToLevelSelection can bring it back.
  FadeMenuMusic(0.0f);
  const std::shared_ptr<IResourcePack> common = _marwenContext->CommonResources();
  const std::shared_ptr<MarwenSoundPlayer> player = _marwenContext->SoundPlayer();
  if (!common || !player || !_marwenContext->MarwenDescription()) return;
  try {
    const auto clip = common->LoadAsset<Platform::AudioClip>(
        _marwenContext->MarwenDescription()->Common.LevelMusicSound.Path());
    // Reached after the new clip has loaded: if loading throws, an earlier level's playback is
    // left as it was.
    DisposeOnce(std::exchange(_levelBackgroundSound, nullptr));
    _levelBackgroundSound = player->Create(clip, MarwenSoundPlayer::Channel::Music);
    // One entry is added per level start. Once ReturnToLevelSelection has released the playback,
    // the entry finds it gone or already disposed and does nothing.
    AddDisposable([sound = std::weak_ptr<Base::IDisposable>(_levelBackgroundSound)] {
      DisposeOnce(sound.lock());
    });
    AsPlayback(_levelBackgroundSound)->Play(true);
    AsPlayback(_levelBackgroundSound)->SetVolume(0.5f, 0.0f);
  } catch (const std::exception& error) {
    LogUtil::LogError(std::string("[MarwenGameController] No level music: ") + error.what());
  }
}

void MarwenGameController::HandleLevelCompleted(SectionRef section, LevelRef level,
                                                MarwenLevelCompleteResult result) {
  LogUtil::Log("Level completed " + IdOf(section) + "." + IdOf(level));
  if (_storage && level) {
    const std::shared_ptr<MarwenLevelData> record = (*_storage)[level->Id];
    record->Complited = true;
    // Keeps the best run: with 5 stored, a result of 3 leaves 5 and a result of 7 stores 7.
    record->ActivitiesCompleted = std::max(record->ActivitiesCompleted, result.ActivitiesCompleted);
    _storage->FlushBuffers();
  }
  // Called after the flush, so the finished level is in the store first. The 20000 ms limit means
  // a level finished 15 seconds after the last upload does not cause another.
  _marwenContext->MarwenApplicationSpecificContext().SaveProgressToServerIfNeeded(20000);
  ReturnToLevelSelection(section, level);
}

// Leaves the progress record alone; an abandoned level keeps just what HandleLevelSelected wrote.
// The retry after a level loading error also ends up here.
void MarwenGameController::HandleLevelExited(SectionRef section, LevelRef level) {
  LogUtil::Log("Level exited " + IdOf(section) + "." + IdOf(level));
  ReturnToLevelSelection(section, level);
}

// Shared ending of completed and abandoned levels. LevelExited is raised last, after the switch to
// level selection has been requested and the level music released.
void MarwenGameController::ReturnToLevelSelection(SectionRef section, LevelRef level) {
  ChangeState(std::make_shared<SelectLevelMarwenState>(section, level));
  FadeMenuMusic(1.0f);
  DisposeOnce(std::exchange(_levelBackgroundSound, nullptr));
  LevelExited.Raise(section, level);
}

void MarwenGameController::HandleGameExited() {
  // A limit of 0 lifts the waiting time that level completion respects, so recent progress is not
  // held back when leaving.
  _marwenContext->MarwenApplicationSpecificContext().SaveProgressToServerIfNeeded(0);
  // Last on purpose: a listener may tear the controller down, and nothing here touches a member
  // afterwards.
  GameExited.Raise();
}

// The window's retry does not load again: it sends GameExited, which comes back to
// HandleGameExited and leaves the edition. The window may still be open when the provider is gone,
// so the callback checks before sending.
void MarwenGameController::HandleGameLoadingError() {
  const std::weak_ptr<MarwenContextProvider> provider = _marwenContext;
  _marwenContext->MarwenApplicationSpecificContext().OpenTroubleReporter("", [provider] {
    if (const auto held = provider.lock(); held && !held->IsDisposed())
      held->Signals().SendGameExited();
  });
}

// Retry here sends SectionExited, which clears the section context and returns to section
// selection.
void MarwenGameController::HandleSectionLoadingError(SectionRef section) {
  const std::weak_ptr<MarwenContextProvider> provider = _marwenContext;
  _marwenContext->MarwenApplicationSpecificContext().OpenTroubleReporter("", [provider, section] {
    if (const auto held = provider.lock(); held && !held->IsDisposed())
      held->Signals().SendSectionExited(section);
  });
}

// Retry sends LevelExited, so the child lands on level selection with the menu music turned up
// again.
void MarwenGameController::HandleLevelLoadingError(SectionRef section, LevelRef level) {
  const std::weak_ptr<MarwenContextProvider> provider = _marwenContext;
  _marwenContext->MarwenApplicationSpecificContext().OpenTroubleReporter(
      "", [provider, section, level] {
        if (const auto held = provider.lock(); held && !held->IsDisposed())
          held->Signals().SendLevelExited(section, level);
      });
}

void MarwenGameController::FadeMenuMusic(float volume) {
  // There is no playback before the context is ready or when the music failed to load, and the
  // sound player may already have disposed it; in those cases the call does nothing.
  if (Playback* music = AsPlayback(_backgroundSound); music && !music->IsDisposed())
    music->SetVolume(volume, 0.3f);
}

}  // namespace Velmoor::Marwen::Core

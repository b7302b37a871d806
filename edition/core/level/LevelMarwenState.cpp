/*
 * Drives one level from loading to its result as a chain of callbacks: packs, level window,
 * activities, result view. Each step subscribes to or requests the next and returns, so handlers
 * begin by checking that the state has not been disposed in the meantime. _currentActivityIndex
 * and _successfulCompletedActivities carry the progress, while activitiesStarted_ and resultShown_
 * bound the time in which completions count. The state does not change screens itself: it reports
 * completion, exit or a loading error through the provider's signals.
 */
#include "edition/core/level/LevelMarwenState.h"

#include <exception>
#include <string>
#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/core/windows/LevelProgressHelper.h"
#include "edition/core/windows/MarwenLevelResultView.h"
#include "edition/core/windows/MarwenLevelWindow.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Marwen::Core {

namespace {

using Quarn::LogUtil;

std::string IdOf(const LevelRef& level) { return level ? level->Id : std::string(); }

}  // namespace

// The level context is made first because the back button subscription below needs its signals.
// The completion signal belongs to the shared provider, so its subscription is registered here and
// goes when this state does.
LevelMarwenState::LevelMarwenState(SectionRef section, LevelRef level)
    : _marwenSectionDescription(std::move(section)) {
  _ctx = AddDisposable(std::make_shared<LevelMarwenStateContext>(MarwenContext, std::move(level)));
  AddDisposable(MarwenContext->Signals().ActivityCompleted.Subscribe(
      [this](const SectionRef&, const LevelRef&, const ActivityRef&,
             const MarwenActivityCompleteResult& result) { HandleActivityCompleted(result); }));
  AddDisposable(_ctx->Signals().BackButtonClicked.Subscribe([this] { HandleBackButtonClicked(); }));
}

// Disposing here keeps the members alive while the registered actions and subscriptions are taken
// down.
LevelMarwenState::~LevelMarwenState() {
  if (!IsDisposed()) Dispose();
}

const LevelRef& LevelMarwenState::LevelDescription() const { return _ctx->LevelDescription(); }

// A missing level counts as one without activities, which leads straight to the result.
std::int32_t LevelMarwenState::ActivityCount() const {
  const LevelRef& level = LevelDescription();
  return level ? static_cast<std::int32_t>(level->Activities.size()) : 0;
}

// Read from the provider at each call, since the section context may be set only after this state
// was built. The result is null without one.
SectionRef LevelMarwenState::CurrentSection() const {
  const auto& section = MarwenContext->SectionContext();
  return section ? section->SectionDescription() : SectionRef();
}

void LevelMarwenState::OnStart() {
  MarwenContext->WaitWindowPresenter().Show();
  if (MarwenContext->SectionContext()) {
    LoadLevelPack();
    return;
  }
  // Opened from outside its section's map: the section's packs come first.
  ownSectionContext_ =
      std::make_shared<SectionMarwenStateContext>(_marwenSectionDescription, MarwenContext);
  // The context is published before its packs are loaded, because the level context and the result
  // view look up the section through the provider.
  MarwenContext->SetSectionContext(ownSectionContext_);
  // Held weakly: a strong reference in a handler of the context's own signal would let the context
  // keep itself alive.
  const std::weak_ptr<SectionMarwenStateContext> section = ownSectionContext_;
  AddDisposable(ownSectionContext_->AllResourcePacksDownloaded.Subscribe([this, section] {
    if (const auto held = section.lock(); held && !IsDisposed()) held->LoadResourcePacks();
  }));
  AddDisposable(ownSectionContext_->AllResourcePacksLoaded.Subscribe([this] {
    if (!IsDisposed()) LoadLevelPack();
  }));
  // Without this the wait window would stay up for good; the retry goes back to the map.
  AddDisposable(ownSectionContext_->AllResourcePacksDownloadError.Subscribe([this] {
    if (IsDisposed()) return;
    // The values are copied to locals before the signal is sent, because a listener may end this
    // state during the call.
    const std::shared_ptr<MarwenContextProvider> provider = MarwenContext;
    const SectionRef sectionRef = _marwenSectionDescription;
    const LevelRef level = LevelDescription();
    provider->Signals().SendLevelLoadingError(sectionRef, level);
  }));
  // Comes after the three subscriptions, so a result raised during this very call is not missed.
  ownSectionContext_->DownloadResourcePacks();
}

// Both ways through OnStart meet here, the second only after the section's packs are loaded. The
// handlers are attached before Download for the same reason as above.
void LevelMarwenState::LoadLevelPack() {
  const std::shared_ptr<IResourcePack>& pack = _ctx->MarwenLevelBundlePack();
  AddDisposable(pack->Downloaded().Subscribe([this] { HandleLevelPackDownloaded(); }));
  AddDisposable(pack->DownloadError().Subscribe([this] {
    if (IsDisposed()) return;
    const std::shared_ptr<MarwenContextProvider> provider = MarwenContext;
    const SectionRef section = CurrentSection();
    const LevelRef level = LevelDescription();
    provider->Signals().SendLevelLoadingError(section, level);
  }));
  pack->Download();
}

void LevelMarwenState::HandleLevelPackDownloaded() {
  if (IsDisposed()) return;
  const std::shared_ptr<IResourcePack>& pack = _ctx->MarwenLevelBundlePack();
  AddDisposable(pack->Loaded().Subscribe([this] { HandleLevelPackLoaded(); }));
  pack->Load();
}

void LevelMarwenState::HandleLevelPackLoaded() {
  // A window controller means the level is already open, so a repeated Loaded signal does not open
  // it twice.
  if (IsDisposed() || _levelWindowController) return;
  // Hidden before the description is checked, so the wait window does not stay up when the level
  // cannot open.
  MarwenContext->WaitWindowPresenter().Hide();
  const Platform::Ref<Core::MarwenDescription>& description = MarwenContext->MarwenDescription();
  if (!description) {
    LogUtil::LogError("[LevelMarwenState] No edition description: the level cannot open");
    return;
  }
  MarwenContext->LoadAndCreateFormFromCommonBundle<MarwenLevelWindowInformer>(
      [this](const Platform::Ref<MarwenLevelWindowInformer>& informer) {
        HandleLevelWindow(informer);
      },
      Velmoor::App::FormShowParams{Velmoor::App::FormShowMode::Usual},
      description->Common.LevelWindow.Path());
}

void LevelMarwenState::HandleLevelWindow(const Platform::Ref<MarwenLevelWindowInformer>& informer) {
  if (IsDisposed() || _levelWindowController) return;
  if (informer) {
    _levelWindowController = std::make_shared<MarwenLevelWindowController>(informer);
    const std::weak_ptr<MarwenLevelWindowController> window = _levelWindowController;
    // The weak reference lets the window go before this state does; there is then nothing left to
    // close.
    AddDisposable([window] {
      if (const auto held = window.lock()) held->Close();
    });
    _levelWindowController->Initialize();
    // The window gets the level's signals before StartActivity below, so it can already hear the
    // first ActivityStarted.
    _levelWindowController->Initialize(_ctx->Signals(), ActivityCount() + 1);
  } else {
    LogUtil::LogError(
        "[LevelMarwenState] The level window is missing; the activities run without it");
  }
  StartActivity();
}

void LevelMarwenState::StartActivity() {
  // From here on completions count. The signal is shared by the whole edition, and one raised
  // while this level is still loading must not move the index.
  activitiesStarted_ = true;
  const LevelRef& level = LevelDescription();
  if (!level || _currentActivityIndex >= ActivityCount()) {
    ShowResult();
    return;
  }
  const ActivityRef activity = level->Activities[static_cast<std::size_t>(_currentActivityIndex)];
  // Covers both making the state and entering it. A failure goes through HandleActivityCompleted,
  // which calls this method again for the next index: with three broken activities the index goes
  // 0, 1, 2 and the result opens with no successes. The return skips ActivityStarted for the
  // broken one.
  try {
    std::shared_ptr<Quarn::States::ISimpleState> state =
        _ctx->MarwenActivityStateFactory().CreateState(activity);
    _ctx->StateMachine().ChangeState(std::move(state));
  } catch (const std::exception& error) {
    // One broken activity does not end the level: it counts as not successful.
    LogUtil::LogError("[LevelMarwenState] Activity " + std::to_string(_currentActivityIndex) +
                      " of level " + IdOf(level) + " cannot run: " + error.what());
    MarwenActivityCompleteResult failed;
    failed.Successful = false;
    HandleActivityCompleted(failed);
    return;
  }
  // Changing the state runs the activity's code, which may have led to the disposal of this level.
  if (!IsDisposed()) _ctx->Signals().InvokeActivityStarted();
}

// Late completions, after disposal or once the result was requested, are dropped, so no activity
// is counted after the end.
void LevelMarwenState::HandleActivityCompleted(const MarwenActivityCompleteResult& result) {
  if (IsDisposed() || resultShown_ || !activitiesStarted_) return;
  if (result.Successful) ++_successfulCompletedActivities;
  // With three activities, index 0 gives 1 and goes on, while index 2 gives 3 and ends the level.
  // No further state replaces the last activity, so the machine is stopped explicitly.
  if (_currentActivityIndex + 1 >= ActivityCount()) {
    _ctx->StateMachine().Stop();
    ShowResult();
    return;
  }
  ++_currentActivityIndex;
  StartActivity();
}

void LevelMarwenState::ShowResult() {
  if (IsDisposed() || resultShown_) return;
  // Set before the view is requested, as the view arrives in a callback and a second request must
  // not slip in between.
  resultShown_ = true;
  const std::shared_ptr<SectionMarwenStateContext>& section = MarwenContext->SectionContext();
  const SectionRef sectionDescription = CurrentSection();
  const std::string path =
      sectionDescription ? sectionDescription->LevelResultView.Path() : std::string();
  MarwenContext->MarwenApplicationSpecificContext().BeginCreateForm<MarwenLevelResultViewInformer>(
      [this](const Platform::Ref<MarwenLevelResultViewInformer>& informer) {
        HandleResultView(informer);
      },
      Velmoor::App::FormShowParams{Velmoor::App::FormShowMode::Front},
      section ? section->MarwenSectionBundlePack() : nullptr, path);
}

void LevelMarwenState::HandleResultView(
    const Platform::Ref<MarwenLevelResultViewInformer>& informer) {
  if (IsDisposed()) return;
  const std::int32_t count = ActivityCount();
  MarwenLevelCompleteResult result;
  result.ActivitiesCompleted = _successfulCompletedActivities;
  // A fraction from 0 to 1 despite its name: 3 successes out of 4 give 0.75. The check avoids a
  // division by zero for an empty level.
  result.Percentage =
      count == 0 ? 0.0f
                 : static_cast<float>(_successfulCompletedActivities) / static_cast<float>(count);
  // Reporting the level ends this state (the controller changes screens): everything it needs
  // is copied first, and nothing of the state is touched afterwards.
  const std::weak_ptr<MarwenContextProvider> provider = MarwenContext;
  const LevelRef level = LevelDescription();
  // Shared by the view's next step and by the path without a view, so the level is reported as
  // completed either way. The section is read when this runs and not when the view opens.
  auto finish = std::make_shared<Base::Action<>>([this, provider, level, result] {
    const SectionRef section = IsDisposed() ? SectionRef() : CurrentSection();
    // Taking the controller out of the member first means it is closed here once, and the disposal
    // action finds nothing more to close.
    if (const auto view = std::exchange(resultViewController_, nullptr)) view->Close();
    if (const auto held = provider.lock(); held && !held->IsDisposed())
      held->Signals().SendLevelCompleted(section, level, result);
  });
  if (!informer) {
    LogUtil::LogError("[LevelMarwenState] The result view is missing; the level ends without it");
    (*finish)();
    return;
  }
  resultViewController_ = std::make_shared<MarwenLevelResultViewController>(informer);
  const std::weak_ptr<MarwenLevelResultViewController> view = resultViewController_;
  AddDisposable([view] {
    if (const auto held = view.lock()) held->Close();
  });
  resultViewController_->Initialize();
  resultViewController_->NextAction = [this, finish] {
    if (IsDisposed()) return;
    // Closing the view can destroy the controller and NextAction with it, while this call is still
    // running. The local reference keeps the action and its captured values alive until it
    // returns.
    const std::shared_ptr<Base::Action<>> hold = finish;
    (*hold)();
  };
  resultViewController_->Init(LevelProgressHelper::GetStars(_successfulCompletedActivities, count));
}

// Only reports the exit. The running activity and the window stay until the listener disposes this
// state.
void LevelMarwenState::HandleBackButtonClicked() {
  if (IsDisposed()) return;
  const std::shared_ptr<MarwenContextProvider> provider = MarwenContext;
  const SectionRef section = CurrentSection();
  const LevelRef level = LevelDescription();
  provider->Signals().SendLevelExited(section, level);
}

}  // namespace Velmoor::Marwen::Core

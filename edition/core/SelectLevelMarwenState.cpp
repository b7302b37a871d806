/*
 * Takes a chosen section to its level window and map in steps chained by events. The constructor
 * installs the section's context, OnStart asks it to fetch the packs, HandleDownloaded asks it to
 * load them, and HandleLoaded opens the views. The steps share sectionContext_, and their
 * callbacks do nothing once the state is disposed.
 */
#include "edition/core/SelectLevelMarwenState.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/windows/MarwenSelectLevelView.h"
#include "edition/core/windows/MarwenSelectLevelWindow.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core {

SelectLevelMarwenState::SelectLevelMarwenState(Platform::Ref<MarwenSectionDescription> section,
                                               Platform::Ref<MarwenLevelDescription> level)
    : _sectionDescription(std::move(section)), _level(std::move(level)) {
  sectionContext_ = std::make_shared<SectionMarwenStateContext>(_sectionDescription, MarwenContext);
  MarwenContext->SetSectionContext(sectionContext_);
}

SelectLevelMarwenState::~SelectLevelMarwenState() {
  if (!IsDisposed()) Dispose();
}

Platform::Ref<MarwenLevelDescription> SelectLevelMarwenState::CurrentLevel(
    const MarwenSectionDescription& section, MarwenLevelDataController* storage) {
  const auto& levels = section.Levels;
  if (levels.empty()) return {};
  if (!storage) return levels.front();
  const auto completed = storage->GetCompetedLevels();
  // Stops at the first gap, so later completions do not count. With level ids 1, 2, 3 and entries
  // for 1 and 2, the loop stops at i = 2 and returns level 2; with entries for 1 and 3 it stops at
  // i = 1 and returns level 1.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    bool done = false;
    for (const auto& entry : completed)
      if (levels[i] && entry.Index == levels[i]->Id) {
        done = true;
        break;
      }
    if (!done) return i == 0 ? levels.front() : levels[i - 1];
  }
  return levels.back();
}

void SelectLevelMarwenState::OnStart() {
  MarwenContext->WaitWindowPresenter().Show();
  // The local reference keeps the context alive through the call below, even if a handler run
  // inside it lets go of sectionContext_.
  const std::shared_ptr<SectionMarwenStateContext> context = sectionContext_;
  AddDisposable(context->AllResourcePacksDownloaded.Subscribe([this] { HandleDownloaded(); }));
  AddDisposable(context->AllResourcePacksDownloadError.Subscribe([this] {
    if (!IsDisposed()) MarwenContext->Signals().SendSectionLoadingError(_sectionDescription);
  }));
  context->DownloadResourcePacks();
}

void SelectLevelMarwenState::HandleDownloaded() {
  if (IsDisposed()) return;
  const std::shared_ptr<SectionMarwenStateContext> context = sectionContext_;
  AddDisposable(context->AllResourcePacksLoaded.Subscribe([this] { HandleLoaded(); }));
  context->LoadResourcePacks();
}

void SelectLevelMarwenState::HandleLoaded() {
  // An existing controller means the window is already open, so a repeated event must not open a
  // second one.
  if (IsDisposed() || windowController_) return;
  // A level given at construction wins; otherwise the choice is stored in _level, so FocusLevel,
  // the window and the map agree on it.
  if (!_level && _sectionDescription)
    _level = CurrentLevel(*_sectionDescription, MarwenGameState::CurrentStorage().get());
  MarwenContext->WaitWindowPresenter().Hide();
  const MarwenCommonDescription& common = MarwenContext->MarwenDescription()->Common;
  MarwenContext->LoadAndCreateFormFromCommonBundle<MarwenSelectLevelWindowInformer>(
      [this](const Platform::Ref<MarwenSelectLevelWindowInformer>& informer) {
        if (IsDisposed()) return;
        if (!informer) {
          Quarn::LogUtil::LogError(
              "[SelectLevelMarwenState] The level selection window is missing");
          return;
        }
        windowController_ = std::make_shared<MarwenSelectLevelWindowController>(informer);
        windowController_->Initialize();
        // The clean-up holds the window weakly: it closes a controller that still exists without
        // prolonging its life.
        const std::weak_ptr<MarwenSelectLevelWindowController> window = windowController_;
        AddDisposable([window] {
          if (const auto held = window.lock()) held->Close();
        });
        windowController_->Show(_sectionDescription, _level);
      },
      Velmoor::App::FormShowParams{Velmoor::App::FormShowMode::Usual},
      common.SelectLevelWindow.Path());
  // Without a section, a section pack or the asset, map stays empty and the view controller is
  // still created with it.
  Platform::Ref<Platform::GameObject> map;
  if (_sectionDescription && sectionContext_->MarwenSectionBundlePack())
    sectionContext_->MarwenSectionBundlePack()->TryLoadAsset<Platform::GameObject>(
        _sectionDescription->SelectLevelView.Path(), map);
  viewController_ = AddDisposable(std::make_shared<MarwenSelectLevelViewController>(
      map, _sectionDescription, _level, MarwenGameState::CurrentStorage()));
}

}  // namespace Velmoor::Marwen::Core

/*
 * Start builds the ordered list of games, resets the index and replaces the running coroutine;
 * LoadingRoutine then walks the list through _currentIndex, starting one download query at a time
 * and waiting for its end. The list, the index and the coroutine handle are shared by both, so a
 * restart has to stop the old routine before it starts another.
 */
#include "shell/content/bundles/WagonAutoLoader.h"

#include <algorithm>
#include <memory>

#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

namespace {

using Quarn::LogUtil;
using Velmoor::App::GameContentId;
using Velmoor::App::GameContentIds;

std::string IdName(GameContentId id) { return std::string(GameContentIds::Name(id)); }

}  // namespace

void WagonAutoLoader::Initialize() {
  // The subscription only reacts to later language changes, so the first Start has to be called
  // separately. An account that is absent at this moment is not followed.
  if (auto account = Quarn::Service::IService::GetOrNull<Velmoor::App::FunvaleAccount>())
    AddDisposable(account->GameLanguage().OnChanged().Subscribe([this](auto&, const auto&) { Start(); }));
}

void WagonAutoLoader::OnDispose() { StopRoutine(); }

void WagonAutoLoader::StopRoutine() {
  auto manager = AssetsManager::Instance();
  if (_loadingRoutine && manager) manager->Host()->StopCoroutine(_loadingRoutine);
  _loadingRoutine = {};
}

void WagonAutoLoader::Start() {
  auto account = Quarn::Service::IService::GetOrNull<Velmoor::App::FunvaleAccount>();
  if (account && account->WagonAutoLoadSettings().CurrentMode ==
                     Velmoor::Rarerar::Account::WagonAutoLoadSettings::Mode::Disabled)
    return;
  _isLoading = true;
  _currentIndex = 0;
  _candidatesContentsToLoad.clear();
  if (auto config = Velmoor::App::FunvaleConfig::Instance())
    _candidatesContentsToLoad = config->AppContents();
  const std::vector<GameContentId> order =
      account ? account->GetGeneralOrderedList() : std::vector<GameContentId>();
  // With the order A, B and the contents B, C, A the positions are 1, -1 and 0, which sorts them
  // to C, A, B. Contents missing from the order all share -1, and the stable sort keeps them in
  // their configured sequence.
  auto position = [&order](const Platform::Ref<Velmoor::App::AppContentBase>& content) {
    auto found = std::find(order.begin(), order.end(), content->ID());
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
  };
  std::stable_sort(_candidatesContentsToLoad.begin(), _candidatesContentsToLoad.end(),
                   [&](const auto& a, const auto& b) { return position(a) < position(b); });
  std::string names;
  for (const auto& content : _candidatesContentsToLoad)
    names += (names.empty() ? "" : ",") + IdName(content->ID());
  LogUtil::Log(*this, "Starting loading contents with following order: " + names);
  // Two live routines would both advance _currentIndex and skip games, so the earlier one ends
  // here.
  StopRoutine();
  if (auto manager = AssetsManager::Instance())
    _loadingRoutine = manager->Host()->StartCoroutine(LoadingRoutine());
}

Platform::Routine WagonAutoLoader::LoadingRoutine() {
  while (true) {
    if (_currentIndex >= static_cast<std::int32_t>(_candidatesContentsToLoad.size())) {
      _isLoading = false;
      LogUtil::Log(*this, "Finished loading all contents");
      // The handle is cleared at the end so that a later StopRoutine does not try to stop a
      // finished coroutine.
      _loadingRoutine = {};
      co_return;
    }
    const Platform::Ref<Velmoor::App::AppContentBase> content =
        _candidatesContentsToLoad[static_cast<std::size_t>(_currentIndex)];
    // A cast from null gives null, so an empty list slot takes the skip branch too, logged under
    // the Unknown id.
    auto* bundled = dynamic_cast<Velmoor::App::IContentWithBundles*>(content.Get());
    const GameContentId id = content ? content->ID() : GameContentId::Unknown;
    if (bundled == nullptr) {
      LogUtil::Log(*this, "Skipping " + IdName(id));
      ++_currentIndex;
      continue;
    }
    LogUtil::Log(*this, "StartLoading " + IdName(id) + " index:" + std::to_string(_currentIndex));
    auto manager = AssetsManager::Instance();
    if (!manager) co_return;
    const BundleQueryState query = manager->GetContentBundleQueryState(*bundled);
    if (query.State.IsDownloaded()) {
      // Waiting a frame here spreads the state queries out, one downloaded game per frame, instead
      // of running them all in a row.
      co_await Platform::NextFrame{};
      ++_currentIndex;
      continue;
    }
    onStartedDownload_.Raise(id, query);
    // The flag lives on the heap because the callbacks may outlive a routine that was stopped.
    // Each download has its own flag, so a late callback from an earlier run cannot move a new run
    // forward; success and failure set it alike.
    auto finished = std::make_shared<bool>(false);
    manager->StartDownloadQuery(
        query, [finished] { *finished = true; }, [finished] { *finished = true; });
    // Checked once per frame (a plain loop: no temporary with a destructor in the awaited
    // expression).
    while (!*finished) co_await Platform::NextFrame{};
    ++_currentIndex;
  }
}

}  // namespace Brisola::Funvale::AssetBundles

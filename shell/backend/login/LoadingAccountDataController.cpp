/*
 * Shows the loading panel and runs one account data command at a time, with loading_ telling
 * whether its end still matters.
 */
#include "shell/backend/login/LoadingAccountDataController.h"

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Account {

LoadingAccountDataController::LoadingAccountDataController(
    Platform::Ref<Platform::GameObject> panel)
    : panel_(std::move(panel)) {}

LoadingAccountDataController::~LoadingAccountDataController() { StopLoad(); }

void LoadingAccountDataController::Show() {
  if (panel_) panel_->SetActive(true);
  StopLoad();
  auto remote = Quarn::Service::IService::GetOrNull<Remote::RemoteService>();
  if (!remote) {
    // With no backend service there is nothing to wait for, so completion is raised inside Show
    // itself.
    loadingDataCompleted_.Raise();
    return;
  }
  // Needs an owning shared_ptr; otherwise the weak pointer is empty and the command's end is
  // dropped.
  const std::weak_ptr<LoadingAccountDataController> weak = weak_from_this();
  // Set before the command starts, so an end reported during the call still counts.
  loading_ = true;
  load_ = remote->CreateAndStartRemoteCommand<Remote::FunvaleRemoteCommandGetAccountV3Data>(
      {}, [weak](Remote::IRemoteCommand&) {
        auto self = weak.lock();
        if (!self || !self->loading_) return;
        self->loading_ = false;
        self->load_.reset();
        self->loadingDataCompleted_.Raise();
      });
}

void LoadingAccountDataController::Hide() {
  StopLoad();
  if (panel_) panel_->SetActive(false);
}

void LoadingAccountDataController::Dispose() { StopLoad(); }

void LoadingAccountDataController::StopLoad() {
  // Cleared before Stop, so a callback fired by stopping finds false and raises nothing.
  loading_ = false;
  if (auto load = std::move(load_)) load->Stop();
}

}  // namespace Velmoor::Rarerar::Account

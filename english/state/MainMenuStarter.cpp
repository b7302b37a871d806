/*
 * Fills a progress queue with the start checks and runs it as a coroutine on the given behaviour.
 * Both checks can open a modal window through the root UI, but just the volume window holds the
 * queue back: its callbacks complete a shared token that the wait task polls frame by frame. Two
 * static flags outlive the starter, so a second hub start in the same run does not repeat the
 * windows.
 */
#include "english/state/MainMenuStarter.h"

#include <vector>

#include "base/Format.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "framework/core/tasks/SimpleActionTask.h"
#include "framework/core/tasks/SimpleIEnumeratorTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/permissions/PermissionTasks.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App::Wordvale {

using Quarn::LogUtil;
using Quarn::Engine::Tasks::ProgressQueue;
using Quarn::Engine::Tasks::SimpleActionTask;
using Quarn::Engine::Tasks::SimpleIEnumeratorTask;

void MainMenuStarter::Start(const Platform::Ref<Platform::MonoBehaviour>& behaviour) {
  queue_ = std::make_shared<ProgressQueue>(QueueName, 3.0f);
  queue_->ProgressChanged().Subscribe([](float progress) {
    LogUtil::Log(Base::Format("MainMenuBeforeStartQueue.Progress = {0}", progress));
  });
  auto microphone = std::make_shared<AndroidMicrophonePermissionChecker>();
  microphone->PermissionRequested().Subscribe(
      [](bool granted) { LexvaleAnalyticTracker::TrackMicrophoneAccessRequested(granted); });
  queue_->Add(microphone);
  // The tasks hold the starter weakly: it owns the queue they are added to, so a strong capture
  // could keep the two alive in a cycle. The starter must be owned by a shared_ptr, or this
  // pointer is empty and the checks are skipped.
  std::weak_ptr<MainMenuStarter> weak = weak_from_this();
  queue_->Add(std::make_shared<SimpleActionTask>("CheckMicrophone", [weak] {
    if (const auto self = weak.lock()) self->CheckMicrophone();
  }));
  queue_->Add(std::make_shared<SimpleActionTask>("CheckSoundVolume", [weak] {
    if (const auto self = weak.lock()) self->CheckSoundVolume();
  }));
  queue_->Add(std::make_shared<SimpleIEnumeratorTask>(
      "WaitCheckSoundVolume",
      [weak]() -> Platform::Routine {
        while (true) {
          const auto self = weak.lock();
          if (!self || !self->_waitToken || self->_waitToken->Completed) co_return;
          co_await Platform::NextFrame{};
        }
      },
      0.1f));
  queue_->Add(std::make_shared<SimpleActionTask>("StartMainMenu", [weak] {
    if (const auto self = weak.lock()) self->completed_.Raise();
  }));
  if (!behaviour) {
    LogUtil::LogError("MainMenuStarter: no behaviour to run the start queue on");
    return;
  }
  behaviour->StartCoroutine(queue_->Process());
}

void MainMenuStarter::CheckMicrophone() {
  const auto availability = WordvaleGameState::GetService<RecognitionAvailabilityService>();
  // A missing availability service is treated like a present microphone: no window, and the flag
  // stays unset, so a later start asks again.
  if (!availability || availability->HasMicrophone() || _noMicrophoneShown) return;
  _noMicrophoneShown = true;
  LogUtil::Log("MainMenuStarter: no microphone, the hub asks nothing aloud");
  const auto ui = AppContext::UI();
  if (!ui) return;
  // Said once, and the hub does not wait for it: its tiles are there behind the window.
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Ok};
  ui->BeginShowModal(
      std::string(), std::string(General_MicrophoneFail_Tid), &buttons,
      [](std::shared_ptr<ConfirmWindowController> window) {
        if (!window) return;
        window->Confirmed().Subscribe(
            [](ConfirmWindowController& confirmed) { confirmed.CommandClose(); });
      },
      std::nullopt, WindowIconType::Microphone, nullptr);
}

void MainMenuStarter::CheckSoundVolume() {
  // A fresh token is stored before the first return, so the wait task sees the outcome of this
  // check and not of an earlier one.
  auto token = std::make_shared<WaitToken>();
  _waitToken = token;
  // A volume of 0.3 completes the token at once, 0.05 opens the warning on the first check. Once
  // the flag is set, 0.05 passes too.
  if (Quarn::Sound::SoundUtil::DeviceVolume() > 0.1f || _soundVolumeChecked) {
    _soundVolumeChecked = true;
    token->Completed = true;
    return;
  }
  _soundVolumeChecked = true;
  const auto ui = AppContext::UI();
  if (!ui) {
    LogUtil::LogError("MainMenuStarter: no root UI for the volume warning");
    token->Completed = true;
    return;
  }
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Ok};
  // _waitToken is the owner; a callback that comes after the starter is gone finds no token and
  // does nothing.
  std::weak_ptr<WaitToken> weakToken = token;
  ui->BeginShowModal(
      std::string(), std::string(CheckDynamics_Message_Tid), &buttons,
      [weakToken](std::shared_ptr<ConfirmWindowController> window) {
        if (!window) {
          // Without a window there is no Closed to wait for, so the token is completed here;
          // otherwise the queue would stay in its wait task.
          if (const auto t = weakToken.lock()) t->Completed = true;
          return;
        }
        window->Confirmed().Subscribe(
            [](ConfirmWindowController& confirmed) { confirmed.CommandClose(); });
        // Completed on Closed and not on Confirmed, so the queue goes on when the window is gone,
        // not at the press of its button.
        window->Closed().Subscribe([weakToken](IWindowController&) {
          if (const auto t = weakToken.lock()) t->Completed = true;
        });
      },
      std::nullopt, WindowIconType::Speaker, nullptr);
}

}  // namespace Velmoor::App::Wordvale

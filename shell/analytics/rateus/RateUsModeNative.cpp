/*
 * Runs the store's review flow as a coroutine: it requests the flow, waits frame by frame,
 * launches it with the info received and waits again. Show starts the coroutine without awaiting
 * its end and ignores its callback, since this mode is itself the native prompt.
 */
#include "shell/analytics/rateus/RateUsModeNative.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/tasks/TaskHost.h"
#include "platform/engine/Application.h"
#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::RateUs {

void RateUsModeNative::Show(Base::Action<>) {
  Quarn::LogUtil::Log("RequestNativeReview");
  if (auto analytics = RateUsAnalytics()) analytics->TrackRateUsNativeViewTryToShow();
  Reo::TaskHost::Main().TaskHostComponent()->StartCoroutine(RequestReview());
}

Platform::Routine RateUsModeNative::RequestReview() {
  Platform::Device::IStoreReview& store = Platform::Device::StoreReview();
  auto request = store.RequestReviewFlow();
  // A loop, not WaitUntil: g++ 12 destroys a co_await temporary's captured shared_ptr twice.
  while (!request->IsDone) co_await Platform::NextFrame{};
  // The info is checked besides the error because the launch below dereferences it; a request
  // ending with error 0 but no info also leads to the store page.
  if (request->Error != 0 || !request->Info) {
    Quarn::LogUtil::LogError(
        Base::Format("Got some error requesting PlayReviewInfo: {0}", request->Error));
    OpenStorePage();
    co_return;
  }
  Quarn::LogUtil::Log("Got PlayReviewInfo for rating requesting store review");
  auto launch = store.LaunchReviewFlow(*request->Info);
  while (!launch->IsDone) co_await Platform::NextFrame{};
  if (launch->Error != 0) {
    Quarn::LogUtil::LogError(Base::Format("Got some error requesting review: {0}", launch->Error));
    OpenStorePage();
    co_return;
  }
  Quarn::LogUtil::Log("Store review requested successfully!");
}

void RateUsModeNative::OpenStorePage() {
  CallParents::ParentsWindows::RunAfterGate(CallParents::CallParentsReference::RateUs, [] {
    // Looked up once the gate is passed, so the address is the account's current one; without an
    // account no page opens.
    if (auto account = Quarn::Service::IService::GetOrNull<Account::AccountBase>())
      Platform::Application::OpenURL(account->UpdateUrl());
  });
}

}  // namespace Velmoor::Rarerar::RateUs

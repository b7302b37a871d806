/*
 * Fills the permanent service layer with the app account, the remote service and what they stand
 * on, then initialises that layer once, at the end. Services and recording fakes are registered
 * under the types named in Add, and the returned struct keeps shared pointers to those a test
 * drives or inspects.
 */
#include "tests/shell/backend/AppServices.h"

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"

namespace Velmoor::Rarerar::Testing {

using Quarn::Service::ServiceContainer;

AppServices AppServices::Make(const AccountFactory& account) {
  AppServices s;
  auto layer = ServiceContainer::PermanentServices();
  layer->Add<App::EngineEventProxy>(std::make_shared<App::EngineEventProxy>());
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  s.authInfo = layer->Add<Account::AuthInfoProvider>(std::make_shared<Account::AuthInfoProvider>());
  s.accountV3 = layer->Add<Account::AccountV3>(std::make_shared<Account::AccountV3>("fv-new"));
  // An empty factory falls back to the plain account. The factory runs only now, when the storage
  // service is already in the layer.
  s.account = layer->Add<App::FunvaleAccount>(account ? account()
                                                      : std::make_shared<App::FunvaleAccount>());
  layer->Add<Connection::InternetReachabilityCheckerService>(
      std::make_shared<Connection::InternetReachabilityCheckerService>());
  s.analytics = std::make_shared<RecordingAnalytics>();
  layer->Add<Remote::IBackendAnalytics>(s.analytics);
  s.remote = layer->Add<App::FunvaleRemoteService>(std::make_shared<App::FunvaleRemoteService>());
  s.onboarding = std::make_shared<RecordingOnboarding>();
  layer->Add<Remote::IOnboardingStatus>(s.onboarding);
  // These fakes keep a plain reference to the vector behind userLoads, so that vector must outlive
  // them.
  layer->Add<Remote::ITutorialStatus>(std::make_shared<RecordingTutorial>(*s.userLoads));
  layer->Add<Remote::IPushRequestStatus>(std::make_shared<RecordingPushRequest>(*s.userLoads));
  layer->Add<Remote::IPushMessaging>(std::make_shared<RecordingPushMessaging>(*s.userLoads));
  s.catalog = std::make_shared<FakeBundleCatalog>();
  layer->Add<App::IBundleCatalog>(s.catalog);
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  return s;
}

}  // namespace Velmoor::Rarerar::Testing

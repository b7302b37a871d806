#pragma once
// The permanent services, built once at start-up in one fixed order (each constructed, then
// added, before the next is constructed), then the start services that the game modules and the
// app module declare with StartAttribute (lowest Priority first, also under their KeyType), then
// the "Permanent" layer is initialised: every service in the order it was first added, after
// which the layer refuses more. Each Add registers a service under its class, under T when T is
// another class than the service's and not IService, and under every base class and interface of
// T that derives from IService (other than IService and ServiceBase).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/ServiceContainer.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::App {

struct PermanentServicesCreator {
  // The onboarding page-id table handed to the onboarding service, in the order it is filled.
  using PageTable = std::vector<std::pair<std::int32_t, std::string>>;

  static void CreatePermanentServices();

  template <class T>
  static std::shared_ptr<T> Add(std::shared_ptr<T> service) {
    return Quarn::Service::ServiceContainer::PermanentServices()->template Add<T>(
        std::move(service));
  }

  // Makes the account of row 11 in place of the app account (tests use their own).
  static inline Base::Func<std::shared_ptr<Rarerar::Account::AccountBase>> AccountFactory;

  // Adds the rows of the modules above the shell (analytics, push, scheduled actions, the deep
  // links, onboarding) at their place in the list; set by the app before the first scene loads.
  static inline Base::Action<> ModuleServices;

  static PageTable OnboardingPages();
  // The two probe addresses of the connection check.
  static std::vector<std::string> ProbeAddresses();
};

}  // namespace Velmoor::App

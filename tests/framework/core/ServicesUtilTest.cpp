/*
 * Checks how ServicesUtil finds the registered classes marked with StartAttribute, makes an
 * instance of each and returns them sorted by priority together with their key type. The test
 * classes are registered in five small modules of the global registry, one for each situation:
 * ordering, a marked class that is no service, an unmarked service, a missing constructor and a
 * throwing one. Each test picks its modules with the filter from Only, so the modules made to fail
 * do not disturb the others.
 */
#include "framework/core/services/ServicesUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/core/types/UtilityTypes.h"

namespace Quarn::Service {
namespace {

// This name is a prefix of the four below it, so modules must be told apart by their full names.
constexpr const char* kOrdered = "Quarn.Tests.StartServices";
constexpr const char* kNotServices = "Quarn.Tests.StartServices.NotServices";
constexpr const char* kUnmarked = "Quarn.Tests.StartServices.Unmarked";
constexpr const char* kNoConstructor = "Quarn.Tests.StartServices.NoConstructor";
constexpr const char* kThrowing = "Quarn.Tests.StartServices.Throwing";

class IStartKey : public virtual IService {};
class LateService : public ServiceBase, public virtual IStartKey {};
class EarlyService : public ServiceBase {};
class LateTooService : public ServiceBase {};
class MarkedNonService {};
class UnmarkedService : public ServiceBase {};
class NoConstructorService : public ServiceBase {};
class ThrowingService : public ServiceBase {
 public:
  ThrowingService() { throw std::runtime_error("cannot start"); }
};

// SetUp calls this before each test while the registry is shared by the whole process, so it has
// to bear repeated calls. The two framework registrations run every time, before the check.
void RegisterStartServices() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterFrameworkTypes(registry);
  RegisterUtilityTypes(registry);
  // The ordered module is the first one added, and its presence stands for all five. A module
  // added further down needs no check of its own.
  if (registry.FindModule(kOrdered) != nullptr) return;

  {
    ModuleBuilder m = registry.AddModule({.fullName = kOrdered});
    m.Interface<IStartKey>("Quarn.Tests.IStartKey").Interface<IService>();
    // Priorities 5, -1, 5 in declaration order.
    m.Class<LateService>("Quarn.Tests.LateService")
        .Base<ServiceBase>()
        .Interface<IStartKey>()
        .Attr<StartAttribute>(TypeOf<IStartKey>(), 5)
        .DefaultConstructor();
    m.Class<EarlyService>("Quarn.Tests.EarlyService")
        .Base<ServiceBase>()
        .Attr<StartAttribute>(nullptr, -1)
        .DefaultConstructor();
    // Has the same priority as LateService on purpose, so that the order of equal priorities can
    // be tested.
    m.Class<LateTooService>("Quarn.Tests.LateTooService")
        .Base<ServiceBase>()
        .Attr<StartAttribute>(nullptr, 5)
        .DefaultConstructor();
  }
  registry.AddModule({.fullName = kNotServices})
      .Class<MarkedNonService>("Quarn.Tests.MarkedNonService")
      .Attr<StartAttribute>()
      .DefaultConstructor();
  registry.AddModule({.fullName = kUnmarked})
      .Class<UnmarkedService>("Quarn.Tests.UnmarkedService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // The C++ class can be default constructed, but no constructor is registered, and the registered
  // one is what counts when an instance is made.
  registry.AddModule({.fullName = kNoConstructor})
      .Class<NoConstructorService>("Quarn.Tests.NoConstructorService")
      .Base<ServiceBase>()
      .Attr<StartAttribute>();
  registry.AddModule({.fullName = kThrowing})
      .Class<ThrowingService>("Quarn.Tests.ThrowingService")
      .Base<ServiceBase>()
      .Attr<StartAttribute>()
      .DefaultConstructor();
}

// The filter owns the names, so it stays valid after the call. An empty list accepts no module.
ServicesUtil::ModuleFilter Only(std::vector<std::string> names) {
  return [names = std::move(names)](const Base::Reflection::Module* module) {
    for (const std::string& name : names) {
      if (module->FullName() == name) return true;
    }
    return false;
  };
}

class ServicesUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterStartServices(); }
};

TEST_F(ServicesUtilTest, LowerPrioritiesComeFirstInQuicksortOrder) {
  const std::vector<ServicesUtil::StartService> services =
      ServicesUtil::CollectStartServices(Only({kOrdered}));
  ASSERT_EQ(services.size(), 3u);
  EXPECT_NE(std::dynamic_pointer_cast<EarlyService>(services[0].A), nullptr);
  // Quicksort is not stable: the two services of priority 5 come out swapped.
  EXPECT_NE(std::dynamic_pointer_cast<LateTooService>(services[1].A), nullptr);
  // Declared as Late (5), Early (-1), LateToo (5), the services come out as Early, LateToo, Late.
  // A stable sort would give Early, Late, LateToo and fail here.
  EXPECT_NE(std::dynamic_pointer_cast<LateService>(services[2].A), nullptr);
  EXPECT_EQ(services[0].B, nullptr);
  EXPECT_EQ(services[1].B, nullptr);
  // B is the key type given to the attribute, and stays null where the attribute was given
  // nullptr.
  EXPECT_EQ(services[2].B, Base::Reflection::TypeOf<IStartKey>());
}

TEST_F(ServicesUtilTest, EachCallMakesNewInstances) {
  const auto first = ServicesUtil::CollectStartServices(Only({kOrdered}));
  const auto second = ServicesUtil::CollectStartServices(Only({kOrdered}));
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first[0].A, second[0].A);
}

TEST_F(ServicesUtilTest, FiltersModulesAndDropsInstancesThatAreNotServices) {
  EXPECT_TRUE(ServicesUtil::CollectStartServices(Only({kUnmarked})).empty());
  // MarkedNonService has the attribute and a constructor, but the result is not a service, so it
  // is left out without an error.
  EXPECT_TRUE(ServicesUtil::CollectStartServices(Only({kNotServices})).empty());
  EXPECT_TRUE(ServicesUtil::CollectStartServices(Only({})).empty());
  // Three modules are let through, yet only the ordered one contributes: 0 + 3 + 0 services.
  EXPECT_EQ(ServicesUtil::CollectStartServices(Only({kNotServices, kOrdered, kUnmarked})).size(),
            3u);
}

TEST_F(ServicesUtilTest, AMarkedTypeThatCannotBeMadeFailsTheWholeCall) {
  // The ordered module alone would give three services, but the exception means that the caller
  // gets none of them.
  EXPECT_THROW(ServicesUtil::CollectStartServices(Only({kOrdered, kNoConstructor})),
               Base::InvalidOperationException);
  // The constructor's own exception reaches the caller with its type unchanged.
  EXPECT_THROW(ServicesUtil::CollectStartServices(Only({kThrowing})), std::runtime_error);
}

}  // namespace
}  // namespace Quarn::Service

/*
 * Checks how service layers register, find, start, reset and dispose services, both on a
 * ServiceContainerLayer built locally and through the static ServiceContainer. Recording services
 * write their start and end into a vector owned by the fixture, which they reach through gEvents,
 * so a test can compare the order of calls across services. Layers made through the static
 * container outlive a test body, so TearDown disposes the three ids used here before it lets go of
 * that vector. Key tests compare the whole key list in order, because the position of a key and
 * what a failed Add leaves behind are part of the expected behaviour.
 */
#include "framework/core/services/ServiceContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "tests/framework/core/KernelTest.h"
#include "tests/framework/core/KernelTestTypes.h"

namespace Quarn::Service {
namespace {

using Base::Reflection::TypeOf;
using KernelTestTypes::EffectsService;
using KernelTestTypes::IEffectsService;
using KernelTestTypes::IMusicService;
using KernelTestTypes::MusicService;
using KernelTestTypes::ResettableService;
using ::testing::ElementsAre;

// Points at the running fixture's events between SetUp and TearDown and is null otherwise.
// RecordingService dereferences it without a check, so its hooks must not run outside that window.
std::vector<std::string>* gEvents = nullptr;

// Records its life in gEvents.
class RecordingService : public ServiceBase, public virtual IEffectsService {
 public:
  explicit RecordingService(std::string name) : name_(std::move(name)) {}
  void Initialize() override { gEvents->push_back("init " + name_); }

 protected:
  void OnDispose() override { gEvents->push_back("dispose " + name_); }

 private:
  std::string name_;
};

// A second class, so that it gets keys of its own.
class OtherRecordingService : public RecordingService {
 public:
  using RecordingService::RecordingService;
};

class ServiceContainerTest : public Testing::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    gEvents = &events;
  }
  void TearDown() override {
    // GetLayerSafe makes a layer that is missing, so the Dispose after it finds one and does not
    // log the "no such layer" error. Disposing can still call OnDispose of recording services,
    // which is why gEvents is cleared only after the loop.
    for (const char* id : {"Permanent", "Data", "Game"}) {
      ServiceContainer::GetLayerSafe(id);
      ServiceContainer::Dispose(id);
    }
    gEvents = nullptr;
    KernelTest::TearDown();
  }
  // Lists the keys in the order the layer iterates them. A service appears once per key, so one
  // object with two keys gives two entries.
  static std::vector<const Base::Reflection::Type*> Keys(const ServiceContainerLayer& layer) {
    std::vector<const Base::Reflection::Type*> keys;
    for (const auto& [key, service] : layer.Services()) keys.push_back(key);
    return keys;
  }
  std::vector<std::string> events;
};

TEST_F(ServiceContainerTest, AServiceIsFoundByItsClassAndItsServiceInterfacesOnly) {
  ServiceContainerLayer layer("Game");
  auto music = std::make_shared<MusicService>();
  EXPECT_EQ(layer.Add(music), music);
  EXPECT_EQ(music->Layer(), "Game");
  EXPECT_EQ(layer.GetService<MusicService>(), music);
  EXPECT_EQ(layer.GetService<IMusicService>(), music);
  EXPECT_FALSE(layer.ContainsService<IService>());
  EXPECT_FALSE(layer.ContainsService<ServiceBase>());
  EXPECT_FALSE(layer.ContainsService<Disposable::DisposableBase>());
  EXPECT_FALSE(layer.ContainsService<ILogMessenger>());
  EXPECT_THAT(Keys(layer), ElementsAre(TypeOf<MusicService>(), TypeOf<IMusicService>()));
}

TEST_F(ServiceContainerTest, AddedAsIServiceWithAKeyTypeItGetsExactlyTwoKeys) {
  ServiceContainerLayer layer("Game");
  std::shared_ptr<IService> music = std::make_shared<MusicService>();
  // Passed as IService, the service is keyed by its runtime class and the given key type, and its
  // other interfaces are not collected.
  layer.Add(music, TypeOf<IMusicService>());
  EXPECT_THAT(Keys(layer), ElementsAre(TypeOf<MusicService>(), TypeOf<IMusicService>()));
  EXPECT_EQ(layer.GetService<IMusicService>(), music);

  // The key type is the one key that may be taken over.
  auto other = std::make_shared<EffectsService>();
  std::shared_ptr<IService> asService = other;
  // EffectsService replaces MusicService under IMusicService, and that key keeps its second place,
  // while the new class key goes to the end. MusicService stays reachable by its own class.
  layer.Add(asService, TypeOf<IMusicService>());
  EXPECT_THAT(Keys(layer), ElementsAre(TypeOf<MusicService>(), TypeOf<IMusicService>(),
                                       TypeOf<EffectsService>()));
  EXPECT_EQ(layer.TryGetService<IService>(), nullptr);
  // The entry exists but holds an EffectsService, which is no IMusicService. Even the Try form
  // throws then, as its null answer stands for a missing key only.
  EXPECT_THROW(layer.TryGetService<IMusicService>(), Base::InvalidCastException);
  EXPECT_THROW(layer.GetService<IMusicService>(), Base::InvalidCastException);
}

TEST_F(ServiceContainerTest, KeyClashesAreDuplicateKeyErrorsKeepingEarlierKeys) {
  ServiceContainerLayer layer("Game");
  auto music = std::make_shared<MusicService>();
  // The layer is empty before this call, so the clash comes from within it: a concrete static type
  // already brings in IMusicService, and the explicit key asks for it again. Both keys stay behind
  // after the throw.
  EXPECT_THROW(layer.Add(music, TypeOf<IMusicService>()), Base::ArgumentException);
  EXPECT_THAT(Keys(layer), ElementsAre(TypeOf<MusicService>(), TypeOf<IMusicService>()));

  EXPECT_THROW(layer.Add(std::make_shared<MusicService>()), Base::ArgumentException);
  // The class key goes in before IMusicService is found taken, and it is not rolled back. A failed
  // Add can therefore leave a service half registered, as the third key below shows. The
  // MusicService before it failed on its class key and added nothing.
  EXPECT_THROW(layer.Add(std::make_shared<ResettableService>()), Base::ArgumentException);
  EXPECT_THAT(Keys(layer), ElementsAre(TypeOf<MusicService>(), TypeOf<IMusicService>(),
                                       TypeOf<ResettableService>()));
}

TEST_F(ServiceContainerTest, MissingServicesAndLayersFailLoudly) {
  ServiceContainerLayer layer("Game");
  try {
    layer.GetService<IMusicService>();
    FAIL() << "no error";
  } catch (const Base::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Service with type IMusicService no found");
  }
  EXPECT_EQ(layer.TryGetService<IMusicService>(), nullptr);
  EXPECT_FALSE(ServiceContainer::HasLayer("Nowhere"));
  EXPECT_THROW(ServiceContainer::GetLayer("Nowhere"), Base::KeyNotFoundException);
  EXPECT_THROW(ServiceContainer::GetService<IMusicService>("Nowhere"), Base::KeyNotFoundException);
  EXPECT_THROW(IService::Get<IMusicService>(), Base::KeyNotFoundException);
  EXPECT_THROW(IService::GetData<IMusicService>(), Base::KeyNotFoundException);

  // The message is logged before the layer is looked up, so it is present in the log even though
  // the call throws.
  EXPECT_THROW(ServiceContainer::InitializeLayer("Nowhere"), Base::KeyNotFoundException);
  // Unlike the lookups above, disposing an unknown layer does not throw: it logs an error, the
  // second captured line.
  ServiceContainer::Dispose("Nowhere");
  EXPECT_THAT(Messages(), ElementsAre("[ServiceContainer] InitializeLayer Nowhere",
                                      "[ServiceContainer] Can not dispose layer 'Nowhere': no "
                                      "such layer"));
  EXPECT_EQ(Captured().Lines()[1].type, Platform::LogType::Error);
}

TEST_F(ServiceContainerTest, GetOrNullMakesThePermanentLayerAndFindsNothing) {
  ServiceContainer::GetLayerSafe("Permanent");
  EXPECT_TRUE(ServiceContainer::HasLayer("Permanent"));
  ServiceContainer::Dispose("Permanent");
  EXPECT_FALSE(ServiceContainer::HasLayer("Permanent"));
  EXPECT_THROW(ServiceContainer::GetLayer("Permanent"), Base::KeyNotFoundException);
  // The lookup makes the missing Permanent layer as a side effect, so GetLayer, which threw just
  // before, succeeds after it.
  EXPECT_EQ(IService::GetOrNull<IMusicService>(), nullptr);
  EXPECT_NO_THROW(ServiceContainer::GetLayer("Permanent"));

  auto music = ServiceContainer::Add("Permanent", std::make_shared<MusicService>());
  EXPECT_EQ(IService::Get<IMusicService>(), music);
  EXPECT_EQ(IService::GetOrNull<IMusicService>(), music);
  EXPECT_EQ(IService::Get<MusicService>("Permanent"), music);
  EXPECT_EQ(music->CurrentServices(), ServiceContainer::PermanentServices());
  EXPECT_EQ(music->PermanentServices(), ServiceContainer::PermanentServices());
}

TEST_F(ServiceContainerTest, LayersInitialiseAndDisposeInRegistrationOrderOnce) {
  auto first = ServiceContainer::Add("Game", std::make_shared<RecordingService>("first"));
  std::shared_ptr<IService> second = std::make_shared<OtherRecordingService>("second");
  // Added through IService, so its keys are its class and IMusicService.
  ServiceContainer::GetLayerSafe("Game")->Add(second, TypeOf<IMusicService>());
  int initialized = 0;
  ServiceContainer::GetLayer("Game")->Initialized().Subscribe([&] { ++initialized; });

  ServiceContainer::InitializeLayer("Game");
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(ServiceContainer::GetLayer("Game")->IsInitialized());
  EXPECT_THAT(Messages(), ElementsAre("[ServiceContainer] InitializeLayer Game"));

  // An initialised layer refuses more services.
  auto late = std::make_shared<EffectsService>();
  EXPECT_EQ(ServiceContainer::Add("Game", late), nullptr);
  // The refusal comes before the service is given its layer name, so a rejected service is left
  // unchanged in that respect. The error text says in Russian that a service was being added to an
  // already initialised layer.
  EXPECT_EQ(late->Layer(), "");
  EXPECT_EQ(CountLog("Попытка добавления сервиса в уже инициализированный слой 'Game'",
                     Platform::LogType::Error),
            1);

  ServiceContainer::Dispose("Game");
  // Disposal follows registration order too, not the reverse, so a service that others rely on
  // goes first if it was added first.
  EXPECT_THAT(events, ElementsAre("init first", "init second", "dispose first", "dispose second"));
  EXPECT_TRUE(first->IsDisposed());
  // The local pointer keeps the object alive, but its layer is no longer in the container, so
  // looking up its own services fails.
  EXPECT_THROW(first->CurrentServices(), Base::KeyNotFoundException);
  // The same id later is a new, empty layer.
  EXPECT_FALSE(ServiceContainer::GetLayerSafe("Game")->ContainsService<RecordingService>());
}

TEST_F(ServiceContainerTest, ADisposedLayerAcceptsServicesAgain) {
  ServiceContainerLayer layer("Game");
  layer.Add(std::make_shared<MusicService>());
  layer.Initialize();
  EXPECT_EQ(layer.Add(std::make_shared<EffectsService>()), nullptr);
  // Disposing clears both the services and the initialised flag, and the flag is what made the Add
  // before it return null.
  layer.Dispose();
  EXPECT_FALSE(layer.IsInitialized());
  EXPECT_TRUE(layer.Services().empty());
  EXPECT_NE(layer.Add(std::make_shared<EffectsService>()), nullptr);
}

TEST_F(ServiceContainerTest, AServiceAddedDuringInitialisationIsNotInitialised) {
  struct Adding : RecordingService {
    using RecordingService::RecordingService;
    void Initialize() override {
      RecordingService::Initialize();
      // The layer does not count as initialised while its services are starting, so this Add is
      // accepted. The new service misses the running pass, so "init added" is not recorded.
      ServiceContainer::Add("Game", std::make_shared<RecordingService>("added"));
    }
  };
  ServiceContainer::Add("Game", std::make_shared<Adding>("adding"));
  ServiceContainer::InitializeLayer("Game");
  EXPECT_THAT(events, ElementsAre("init adding"));
  EXPECT_TRUE(ServiceContainer::GetLayer("Game")->ContainsService<RecordingService>());
}

TEST_F(ServiceContainerTest, AFailingInitializeLeavesTheLayerNotInitialised) {
  struct Failing : RecordingService {
    using RecordingService::RecordingService;
    void Initialize() override { throw std::runtime_error("no"); }
  };
  ServiceContainer::Add("Game", std::make_shared<Failing>("failing"));
  // The exception passes through to the caller, and the layer is not marked as initialised.
  EXPECT_THROW(ServiceContainer::InitializeLayer("Game"), std::runtime_error);
  EXPECT_FALSE(ServiceContainer::GetLayer("Game")->IsInitialized());
}

TEST_F(ServiceContainerTest, ResetServicesResetsOncePerKey) {
  auto resettable = std::make_shared<ResettableService>();
  ServiceContainer::Add("Game", resettable);
  ServiceContainer::Add("Data", std::make_shared<EffectsService>());
  // The reset walks over the keys without merging those that share an object, so a service's reset
  // must bear being repeated.
  ServiceContainer::ResetServices();
  EXPECT_EQ(resettable->resets, 2);  // under its class and IMusicService
}

}  // namespace
}  // namespace Quarn::Service

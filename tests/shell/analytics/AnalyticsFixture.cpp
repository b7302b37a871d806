/*
 * Builds and ends one run of the analytics layer for a test, and gives it helpers to move time and
 * read back what was recorded. SetUp puts the stopped clock and the recording SDKs in place,
 * MakeServices fills the permanent service layer and makes the hub, and EndServices takes both
 * down. Restart chains the two with copies of the same loggers and trackers. The query methods
 * read either a RecordingLogger's calls or the own logger's queue.
 */
#include "tests/shell/analytics/AnalyticsFixture.h"

#include <thread>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/GameObject.h"
#include "shell/ShellTypes.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "tests/shell/backend/ClientServices.h"

namespace Brisola::Analytics::Testing {

using Quarn::Service::ServiceContainer;

std::string KindOf(const AnalyticValue& value) {
  // The names stand in the order of the variant's alternatives and index() picks one, so an
  // alternative added or moved in AnalyticValue needs the same change here.
  static constexpr const char* kKinds[] = {"none",  "bool",   "int", "long",
                                           "float", "double", "text"};
  return kKinds[value.index()];
}

std::vector<LoggedCall> RecordingLogger::Events() const {
  // The copied calls still share their maps with the originals, so received can be compared by
  // instance.
  std::vector<LoggedCall> events;
  for (const LoggedCall& call : calls)
    if (call.what == "LogEvent") events.push_back(call);
  return events;
}

std::vector<std::string> RecordingLogger::EventNames() const {
  std::vector<std::string> names;
  for (const LoggedCall& call : Events()) names.push_back(call.name);
  return names;
}

std::optional<AnalyticValue> RecordingLogger::Property(const std::string& name) const {
  std::optional<AnalyticValue> value;
  // Runs to the end so that a later value overwrites an earlier one. AddUserProperty calls do not
  // count.
  for (const LoggedCall& call : calls)
    if (call.what == "SetUserProperty" && call.name == name) value = call.value;
  return value;
}

void AnalyticsTest::SetUp() {
  EngineTest::SetUp();
  auto& registry = Base::Reflection::Registry::Global();
  Velmoor::RegisterShellTypes(registry);
  // The registry is global and outlives a test, so the class is added only when it is not there
  // yet.
  if (registry.FindType("Brisola.Analytics.Testing.RecordingLogger") == nullptr) {
    auto m = registry.AddModule({.fullName = "Analytics_Test"});
    m.Class<RecordingLogger>("Brisola.Analytics.Testing.RecordingLogger")
        .Base<AnalyticLogger>()
        .DefaultConstructor()
        .Field("kind", &RecordingLogger::kind);
  }
  Quarn::Threads::EngineMainThreadDispatcher::Instance();
  clock.emplace(Base::DateTime(2026, 3, 14, 9, 0, 0, Base::DateTimeKind::Utc));
  mobile = std::make_shared<Platform::Sdk::RecordingMobileAnalytics>();
  attribution = std::make_shared<Platform::Sdk::RecordingInstallAttribution>();
  // Each setter hands back the instance it replaces, which TearDown puts back.
  previousMobile_ = Platform::Sdk::SetMobileAnalytics(mobile);
  previousAttribution_ = Platform::Sdk::SetInstallAttribution(attribution);
}

void AnalyticsTest::TearDown() {
  // Comes first, while the recording SDKs and the stopped clock are still in place, so that
  // whatever the ending services do meets those and not the earlier ones.
  EndServices();
  Platform::Sdk::SetMobileAnalytics(previousMobile_);
  Platform::Sdk::SetInstallAttribution(previousAttribution_);
  clock.reset();
  EngineTest::TearDown();
}

void AnalyticsTest::MakeServices(std::vector<Platform::Ref<AnalyticLogger>> loggers,
                                 std::vector<Platform::Ref<AnalyticTracker>> trackers, bool start) {
  // Kept for Restart, before the parameters are moved into the hub below.
  loggers_ = loggers;
  trackers_ = trackers;
  for (const auto& logger : loggers)
    if (const auto found = logger.As<NewBrisolaAnalyticLogger>()) own = found;
  auto layer = ServiceContainer::PermanentServices();
  layer->Add<Velmoor::App::EngineEventProxy>(std::make_shared<Velmoor::App::EngineEventProxy>());
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  auth = layer->Add<Velmoor::Rarerar::Account::AuthInfoProvider>(
      std::make_shared<Velmoor::Rarerar::Account::AuthInfoProvider>());
  layer->Add<Velmoor::Rarerar::Account::AccountBase>(
      std::make_shared<Velmoor::Rarerar::Testing::FakeAccount>());
  // Made once and then kept, so that answers a test has set hold across Restart. The remote below
  // is new in each run and starts with no records.
  if (!account) account = std::make_shared<FakeAccount>();
  layer->Add<IAnalyticsAccount>(account);
  layer->Add<Velmoor::Rarerar::Connection::InternetReachabilityCheckerService>(
      std::make_shared<Velmoor::Rarerar::Connection::InternetReachabilityCheckerService>());
  remote = std::make_shared<RecordingRemote>();
  layer->Add<Velmoor::Rarerar::Remote::RemoteService>(remote);

  hub = Platform::GameObject::Create("hub")->AddComponent<AnalyticService>();
  hub->SetLists(std::move(trackers), std::move(loggers));
  hub->SetUserInfo(account);
  layer->Add<AnalyticService>(AnalyticService::AsService(hub));
  // Called before InitializeLayer, so that a test's extra services are initialised with the rest.
  AddServices();
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  made_ = true;
  if (start) hub->Start();
}

void AnalyticsTest::EndServices() {
  // A test may end the services itself or never make them; TearDown then finds nothing to do here.
  if (!made_) return;
  made_ = false;
  // The layer goes first, while the hub it holds as a service still has its game object.
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  if (hub) Platform::Object::DestroyImmediate(hub->GameObject());
  hub = {};
}

void AnalyticsTest::Restart(bool start) {
  auto loggers = loggers_;
  auto trackers = trackers_;
  EndServices();
  // A new run loads its assets afresh: copies of the configured ones; the old ones are gone.
  for (auto& logger : loggers) {
    auto copy = Platform::Object::Instantiate(logger);
    Platform::Object::DestroyImmediate(logger);
    logger = copy;
  }
  for (auto& tracker : trackers) {
    auto copy = Platform::Object::Instantiate(tracker);
    Platform::Object::DestroyImmediate(tracker);
    tracker = copy;
  }
  // MakeServices sets this only when the list has such a logger; otherwise it would go on naming a
  // destroyed one.
  own = {};
  MakeServices(std::move(loggers), std::move(trackers), start);
}

Platform::Ref<NewBrisolaAnalyticLogger> AnalyticsTest::OwnLogger(std::optional<std::string> url,
                                                                 float sendPeriod) {
  auto logger = Make<NewBrisolaAnalyticLogger>();
  if (url) logger->_connectionDatas.push_back({"Default", *url, "test-analytics-key"});
  logger->_storedAnalyicEventsFileName = "queue.json";
  logger->_source = "funvale";
  logger->_sendPeriod = sendPeriod;
  return logger;
}

std::vector<Platform::Ref<AnalyticTracker>> AnalyticsTest::AllTrackers() {
  auto telvane = Make<TelvaneAnalyticTracker>();
  // A file of its own, apart from OwnLogger's queue.json, as both can be part of one hub.
  telvane->_storedAnalyicEventsFileName = "telvane.json";
  return {Make<NewBrisolaAnalyticTracker>(), Make<StandardAnalyticTracker>(), telvane,
          Make<Core::Analytic::FunvaleAnalyticTracker>()};
}

Platform::Ref<RecordingLogger> AnalyticsTest::MakeRecordedHub() {
  auto recording = Make<RecordingLogger>();
  MakeServices({recording, OwnLogger()}, AllTrackers());
  recording->calls.clear();
  return recording;
}

void AnalyticsTest::Advance(double seconds) {
  while (seconds > 1e-9) {
    // Advance(0.6) makes frames of 0.25, 0.25 and about 0.1 s. The clock moves before the frame,
    // so code run in that frame already sees the new time.
    const double step = std::min(seconds, 0.25);
    clock->Advance(Base::TimeSpan::FromSeconds(step));
    Step(1, static_cast<float>(step));
    seconds -= step;
  }
}

namespace {

// `step` until `done` holds; false when 15 s of wall time passed first.
bool Until(const std::function<bool()>& done, const std::function<void()>& step) {
  // Measured in wall time, because the overridden clock moves only when a test moves it and could
  // not bound a wait for other threads.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // The condition is tested before the limit, so one that already holds takes no step.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    step();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

bool AnalyticsTest::AdvanceUntil(const std::function<bool()>& done) {
  // At 0.25 s a try, OwnLogger's default send period of 60 s has passed after 240 tries.
  return Until(done, [this] { Advance(0.25); });
}

bool AnalyticsTest::StepUntil(const std::function<bool()>& done) {
  // Leaves the overridden clock where it is; only engine frames pass.
  return Until(done, [this] { Step(); });
}

std::vector<std::string> AnalyticsTest::QueuedNames() const {
  std::vector<std::string> names;
  if (own)
    for (const AnalyticEvent& event : own->LoggedEvents()) names.push_back(event->Name);
  return names;
}

std::optional<AnalyticEvent> AnalyticsTest::Queued(const std::string& name) const {
  std::optional<AnalyticEvent> found;
  if (own)
    for (const AnalyticEvent& event : own->LoggedEvents())
      if (event->Name == name) found = event;
  return found;
}

}  // namespace Brisola::Analytics::Testing

/*
 * Gives each test its own engine and a record of everything logged while the test runs. SetUp
 * installs the recorder before building the engine, Step drives the manual clock and the engine
 * together, and the log helpers work on copies of the recorded lines. TearDown takes things down
 * in an order that keeps the recorder alive until the engine is gone and a failed test's log is
 * printed.
 */
#include "platform/testing/EngineTest.h"

#include <cstdio>
#include <random>
#include <utility>

#include "app/Extensions.h"
#include "platform/assets/LayerTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesExtension.h"
#include "platform/prefs/PreferencesStore.h"

namespace Platform::Testing {

// The mutex lets one thread log while another reads the lines. The object a message refers to is
// not kept.
class EngineTest::Recorder final : public ILogHandler {
 public:
  void LogFormat(LogType type, const Object*, std::string_view message) override {
    std::lock_guard lock(mutex);
    // The text is copied because the view need not outlive the call.
    lines.push_back({type, std::string(message)});
  }
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

EngineTest::EngineTest() : EngineTest(PlatformExtensions()) {}
EngineTest::EngineTest(ExtensionList extensions) : extensions_(std::move(extensions)) {}
// Defined here because destroying recorder_ needs the complete Recorder type, which the header
// only declares.
EngineTest::~EngineTest() = default;

ExtensionList EngineTest::PlatformExtensions() {
  return App::PlatformExtensions().Replace(PreferencesExtension(":memory:"));
}

void EngineTest::SetUp() {
  recorder_ = std::make_unique<Recorder>();
  Debug::SetLogHandler(recorder_.get());
  MainThread::Clear();
  std::random_device device;
  // Two random numbers in the name keep test processes that run at the same time out of each
  // other's folders.
  temp_ = std::filesystem::temp_directory_path() /
          ("funvale-test-" + std::to_string(device()) + std::to_string(device()));
  std::filesystem::create_directories(temp_);
  EngineOptions options;
  options.extensions = extensions_;
  engine_ = std::make_unique<Engine>(std::move(options));
  // The clock reads realtime_ through this, so AdvanceRealtime can move real time without running
  // a frame.
  engine_->SetRealtimeClock([this] { return realtime_; });
  Application::SetPersistentDataPath(temp_ / "persistent");
  Application::SetDataPath(temp_ / "data");
  Application::SetStreamingAssetsPath(temp_ / "data" / "StreamingAssets");
  Application::SetTemporaryCachePath(temp_ / "cache");
  Application::SetSystemLanguage(SystemLanguage::English);
  Random::InitState(1);
  // The layer names the shipped documents use exist, as in the app; a test that sets another
  // resources root gets that root's tables.
  LayerTables::ApplyProjectTables(FUNVALE_SHIPPED_RESOURCES);
  // A subset without the preferences extension still keeps preferences in memory.
  if (!PlayerPrefs::Store()) PlayerPrefs::SetStore(std::make_shared<PreferencesStore>(":memory:"));
}

void EngineTest::TearDown() {
  // The engine goes first, so anything it logs while shutting down still reaches the recorder.
  engine_.reset();
  PlayerPrefs::Close();
  MainThread::Clear();
  if (HasFailure()) {
    for (const LogLine& line : LogLines())
      std::fprintf(stderr, "[log %s] %s\n", std::string(ToString(line.type)).c_str(),
                   line.message.c_str());
  }
  // The handler is a raw pointer to the recorder, so it is unset before the recorder is freed.
  Debug::SetLogHandler(nullptr);
  recorder_.reset();
  std::error_code error;
  // With an error code, a folder that cannot be removed does not throw out of the teardown.
  std::filesystem::remove_all(temp_, error);
}

void EngineTest::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the tick, so the frame already sees its own time.
    realtime_ += dt;
    engine_->Tick(dt);
  }
}

void EngineTest::StepSeconds(float seconds, float dt) {
  double passed = 0;
  // The tolerance absorbs float rounding. For 0.3 s in steps of 0.1, three frames sum to slightly
  // less than 0.3f, and a bare comparison would run a fourth. The loop ends only for a dt above
  // zero.
  while (passed + 1e-6 < seconds) {
    Step(1, dt);
    passed += dt;
  }
}

// Returns a copy, so callers loop without holding the lock. Needs the recorder, so it works only
// between SetUp and TearDown.
std::vector<LogLine> EngineTest::LogLines() const {
  std::lock_guard lock(recorder_->mutex);
  return recorder_->lines;
}

void EngineTest::ClearLog() {
  std::lock_guard lock(recorder_->mutex);
  recorder_->lines.clear();
}

// A line counts once however often it contains the text; an empty text matches every line.
int EngineTest::CountLog(std::string_view text, std::optional<LogType> type) const {
  int count = 0;
  for (const LogLine& line : LogLines())
    if ((!type || line.type == *type) && line.message.find(text) != std::string::npos) ++count;
  return count;
}

::testing::AssertionResult EngineTest::ExpectLog(std::string_view text,
                                                 std::optional<LogType> type) const {
  if (CountLog(text, type) > 0) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "no log line contains \"" << text << "\"";
  for (const LogLine& line : LogLines())
    failure << "\n  " << ToString(line.type) << ": " << line.message;
  return failure;
}

::testing::AssertionResult EngineTest::ExpectNoErrors() const {
  auto failure = ::testing::AssertionFailure() << "errors were logged:";
  bool any = false;
  for (const LogLine& line : LogLines()) {
    if (line.type == LogType::Error || line.type == LogType::Exception ||
        line.type == LogType::Assert) {
      failure << "\n  " << line.message;
      any = true;
    }
  }
  return any ? failure : ::testing::AssertionSuccess();
}

Ref<GameObject> EngineTest::CreateObject(std::string name, Ref<Transform> parent, bool rect) {
  Ref<GameObject> object = GameObject::Create(std::move(name), rect);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

}  // namespace Platform::Testing

#include "tests/framework/core/KernelTest.h"

#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "tests/framework/core/KernelTestTypes.h"

namespace Quarn::Testing {

namespace {
// Registers the types before the first test, so that tests which do not use the fixture see the
// test modules whatever test runs first.
class KernelTypesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { RegisterKernelTestTypes(); }
};
[[maybe_unused]] ::testing::Environment* const kKernelTypes =
    ::testing::AddGlobalTestEnvironment(new KernelTypesEnvironment);
}  // namespace

LogCapture::LogCapture() : previous_(&Platform::Debug::LogHandler()) {
  Platform::Debug::SetLogHandler(this);
}

LogCapture::~LogCapture() { Platform::Debug::SetLogHandler(previous_); }

void LogCapture::LogFormat(Platform::LogType type, const Platform::Object* context,
                           std::string_view message) {
  lines_.push_back({type, std::string(message), context});
  previous_->LogFormat(type, context, message);
}

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> messages;
  for (const CapturedLine& line : lines_) messages.push_back(line.message);
  return messages;
}

void RegisterKernelTestTypes() {
  Quarn::RegisterFrameworkTypes(Base::Reflection::Registry::Global());
  KernelTestTypes::Register();
}

void KernelTest::SetUp() {
  RegisterKernelTestTypes();
  EngineTest::SetUp();
  capture_.emplace();
}

void KernelTest::TearDown() {
  capture_.reset();
  EngineTest::TearDown();
}

}  // namespace Quarn::Testing

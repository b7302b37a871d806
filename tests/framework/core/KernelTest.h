#pragma once
// Shared fixture of the kernel tests: the headless engine plus a log sink that keeps each line's
// level, text and context object, and the framework's types and the kernel test module
// registered.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Testing {

struct CapturedLine {
  Platform::LogType type;
  std::string message;
  const Platform::Object* context;
};

// Installs itself as the engine's log handler for its lifetime (forwarding to the previous one).
class LogCapture final : public Platform::ILogHandler {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void LogFormat(Platform::LogType type, const Platform::Object* context,
                 std::string_view message) override;

  const std::vector<CapturedLine>& Lines() const { return lines_; }
  std::vector<std::string> Messages() const;
  void Clear() { lines_.clear(); }

 private:
  Platform::ILogHandler* previous_;
  std::vector<CapturedLine> lines_;
};

// Registers the framework's types and the test modules once.
void RegisterKernelTestTypes();

class KernelTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  LogCapture& Captured() { return *capture_; }
  std::vector<std::string> Messages() const { return capture_->Messages(); }

 private:
  std::optional<LogCapture> capture_;
};

}  // namespace Quarn::Testing

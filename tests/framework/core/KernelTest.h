#pragma once
// Shared fixture of the kernel tests: the headless engine plus a log sink that keeps each line's
// level, text and context object, and the framework's types and the kernel test module
// registered.

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace Quarn::Testing {

using Platform::Testing::CapturedLine;
using Platform::Testing::LogCapture;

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

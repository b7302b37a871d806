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

void RegisterKernelTestTypes() {
  Quarn::RegisterFrameworkTypes(Base::Reflection::Registry::Global());
  KernelTestTypes::Register();
}

void KernelTest::SetUp() {
  RegisterKernelTestTypes();
  EngineTest::SetUp();
  capture_.emplace(/*forward=*/true);
}

void KernelTest::TearDown() {
  capture_.reset();
  EngineTest::TearDown();
}

}  // namespace Quarn::Testing

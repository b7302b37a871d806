// The classroom module's types, before any test, as the app registers them.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

class ClassroomDataTypesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { RegisterClassroomGameTypes(::Base::Reflection::Registry::Global()); }
};

[[maybe_unused]] ::testing::Environment* const kClassroomDataEnvironment =
    ::testing::AddGlobalTestEnvironment(new ClassroomDataTypesEnvironment);

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing

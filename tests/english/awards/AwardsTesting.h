#pragma once
// What the awards' tests share: the frame they step (60 per second), the repository's content
// folder, the z angle of a transform in -180..180 and a near comparison of vectors.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Wordvale::Testing::Awards {

inline constexpr float kFrame = 1.0f / 60.0f;

inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

// Beside the tests' voices (tests/english/speech/voices).
inline std::filesystem::path ContentFolder() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

inline float SignedZ(const Platform::Ref<Platform::Transform>& transform) {
  float angle = std::fmod(transform->EulerAngles().z, 360.0f);
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

inline ::testing::AssertionResult Near(const Platform::Vector3& actual,
                                       const Platform::Vector3& expected, float tolerance = 1e-3f) {
  if (std::abs(actual.x - expected.x) <= tolerance &&
      std::abs(actual.y - expected.y) <= tolerance && std::abs(actual.z - expected.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace Velmoor::App::Wordvale::Testing::Awards

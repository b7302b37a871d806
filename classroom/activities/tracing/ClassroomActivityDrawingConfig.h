#pragma once
// ClassroomActivityDrawingConfig: the two numbers every digit layer of a tracing lesson shares,
// set in the lesson's view template.

#include <cstdint>

namespace Velmoor::App::Classroom {

struct ClassroomActivityDrawingConfig {
  // World units along a stroke between two stamps.
  float MeshPointStep = 2.0f;
  // Most strokes one layer keeps.
  std::int32_t MaxLinesCountPerLayer = 1000;

  friend bool operator==(const ClassroomActivityDrawingConfig&,
                         const ClassroomActivityDrawingConfig&) = default;
};

}  // namespace Velmoor::App::Classroom

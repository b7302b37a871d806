/*
 * Copies one debug level's sample parameters into an activity's properties and adds default
 * tutorial-video paths where none are given.
 */
#include "classroom/activities/base/ClassroomActivityDescriptor.h"

namespace Velmoor::App::Classroom {

void ClassroomActivityDescriptor::FillProperties(ClassroomActivityProperties& props,
                                                 std::int32_t i) const {
  if (_debugLevels.empty()) return;
  const auto count = static_cast<std::int32_t>(_debugLevels.size());
  // The second modulo brings negative indexes into range: with 3 levels, i = -1 gives 2 and i = 4
  // gives 1.
  const std::int32_t index = ((i % count) + count) % count;
  bool first = true;
  for (const StringProperty& property :
       _debugLevels[static_cast<std::size_t>(index)].DebugStringProperties()) {
    props.Set(property.Name(), property.Value());
    // The check follows the Set, so a first property named tutorialQuality360 suppresses the
    // defaults.
    if (first && !props.Contains("tutorialQuality360")) {
      props.Set("tutorialQuality360", "Math/Block1/Classroom_Math1_DoNext_360p_600kbps.mp4");
      props.Set("tutorialQuality540", "Math/Block1/Classroom_Math1_DoNext_540p_1000kbps.mp4");
      props.Set("tutorialQuality720", "Math/Block1/Classroom_Math1_DoNext_720p_2000kbps.mp4");
    }
    first = false;
  }
}

}  // namespace Velmoor::App::Classroom

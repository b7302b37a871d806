#pragma once
// The numbers game's difficulty sets: one DifficultySetSetting per difficulty set of the app's
// configuration, in the same order (the account picks the entry by the child's age). A set picks
// its levels by asset-name suffix and tunes the sticker tracing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Numbers {

// The sticker tracing's tolerances and timings. Distances named "Length"/"Lenght" are compared
// with squared distances (world units²); durations are seconds.
struct NumbersGameConfig {
  float LineSegmentLenght = 3.0f;
  float MinContourSegmentLength = 0.001f;
  float MaxContourSegmentLenght = 0.005f;
  float SqrtEpsilon = 0.0625f;
  float FadeDuration = 0.5f;
  float LineArrangeDuration = 0.5f;
  float ScaleDuration = 0.5f;
  std::int32_t ControlMiddlePointCount = 20;
  float AccuracyFillPercentage = 0.8f;
  float MistakeSqrDistanceCriteria = 0.49f;
  float ControlPointFadeDuration = 0.3f;
  Platform::Vector2 ActiveAreaSize{0.25f, 0.16f};
};

struct DifficultySetSetting {
  // Empty: the levels whose name has no digit before "_level".
  std::string DifficultySuffix;
  NumbersGameConfig GameConfig;
  bool ShowHandTipForSelectNumber = true;
};

class NumbersLevelSelectionConfig final : public Platform::ScriptableObject {
 public:
  NumbersLevelSelectionConfig() = default;

  // The document's field.
  std::vector<DifficultySetSetting> DifficultySetSettings;
};

}  // namespace Velmoor::App::Numbers

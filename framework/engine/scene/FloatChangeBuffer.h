#pragma once
// FloatChangeBuffer: a fixed ring of (value, game time) samples; GetAverage(period) is the SUM
// of the values of the last `period` seconds (callers divide by the period themselves).

#include <cstdint>
#include <vector>

namespace Velmoor::Lib::Util {

struct FloatChangesBufferItem {
  float Value = 0.0f;
  float Time = 0.0f;
};

class FloatChangeBuffer {
 public:
  // A size below 1 is taken as 1.
  explicit FloatChangeBuffer(std::int32_t bufferSize);

  // Overwrites the oldest sample.
  void Add(float value);
  float GetAverage(float period) const;
  // No sample counts afterwards; the values stay.
  void Reset();

 private:
  std::vector<FloatChangesBufferItem> _items;
  std::size_t _index = 0;
};

}  // namespace Velmoor::Lib::Util

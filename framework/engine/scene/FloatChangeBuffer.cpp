/*
 * Keeps recent timed changes in a ring whose _index is the slot written next, so a sum covers at
 * most as many samples as the ring holds.
 */
#include "framework/engine/scene/FloatChangeBuffer.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Time.h"

namespace Velmoor::Lib::Util {

FloatChangeBuffer::FloatChangeBuffer(std::int32_t bufferSize)
    : _items(static_cast<std::size_t>(std::max(bufferSize, 1))) {
  Reset();
}

void FloatChangeBuffer::Add(float value) {
  _items[_index] = {value, Platform::Time::Time()};
  _index = (_index + 1) % _items.size();
}

float FloatChangeBuffer::GetAverage(float period) const {
  const float since = Platform::Time::Time() - period;
  float sum = 0.0f;
  for (std::size_t k = 1; k <= _items.size(); ++k) {
    // Goes from newest to oldest. Adding the size before subtracting keeps the unsigned index from
    // wrapping: _index 0 and k 1 give slot 29 of 30.
    const FloatChangesBufferItem& item = _items[(_index + _items.size() - k) % _items.size()];
    if (item.Time >= since) sum += item.Value;
  }
  return sum;
}

void FloatChangeBuffer::Reset() {
  // The lowest float lies before the start of any ordinary period, so old values drop out of the
  // sum.
  for (FloatChangesBufferItem& item : _items) item.Time = std::numeric_limits<float>::lowest();
  _index = 0;
}

}  // namespace Velmoor::Lib::Util

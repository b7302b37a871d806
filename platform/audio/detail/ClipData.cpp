/*
 * Copies runs of interleaved samples out of and into a clip's buffer, splitting the copy wherever
 * it meets the buffer's end.
 */
#include "platform/audio/detail/ClipData.h"

#include <algorithm>

namespace Platform::detail {

void ClipData::ReadWrapped(std::size_t start, float* out, std::size_t count) const {
  const std::size_t total = samples.size();
  if (total == 0) return;
  std::size_t index = start % total;
  while (count > 0) {
    // With 10 samples, start 8 and count 5, the first run takes 2 values from index 8, the second
    // 3 from index 0.
    std::size_t run = std::min(count, total - index);
    std::copy_n(samples.data() + index, run, out);
    out += run;
    count -= run;
    index = 0;
  }
}

void ClipData::WriteWrapped(std::size_t start, const float* in, std::size_t count) {
  const std::size_t total = samples.size();
  if (total == 0) return;
  std::size_t index = start % total;
  while (count > 0) {
    std::size_t run = std::min(count, total - index);
    std::copy_n(in, run, samples.data() + index);
    in += run;
    count -= run;
    index = 0;
  }
}

}  // namespace Platform::detail

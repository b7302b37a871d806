#include "base/detail/DateTimeZone.h"

#include <ctime>

#include "base/TimeSpan.h"
#include "base/detail/DateTimeCalendar.h"

namespace Base::detail {

namespace {

struct Candidate {
  std::int64_t offset;
  bool dst;    // whether the offset is daylight-saving time
  bool valid;  // the wall time exists with this offset
};

// The offsets in force a day before and a day after: a wall time can only take one of them
// (zones do not change twice within two days).
int Candidates(std::int64_t localTicks, Candidate (&out)[2]) {
  int count = 0;
  for (std::int64_t probe :
       {localTicks - TimeSpan::TicksPerDay, localTicks + TimeSpan::TicksPerDay}) {
    bool dst = false;
    const std::int64_t offset = LocalOffsetAtUtc(probe, &dst);
    if (count == 1 && offset == out[0].offset) break;
    out[count++] = Candidate{offset, dst, LocalOffsetAtUtc(localTicks - offset) == offset};
  }
  return count;
}

}  // namespace

std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks, bool* isDst) {
  // glibc's localtime_r reads TZ only once unless tzset is called.
  ::tzset();
  const std::time_t seconds =
      static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
  std::tm parts{};
  if (::localtime_r(&seconds, &parts) == nullptr) {
    if (isDst != nullptr) *isDst = false;
    return 0;
  }
  if (isDst != nullptr) *isDst = parts.tm_isdst > 0;
  return static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

std::int64_t LocalOffsetAtLocal(std::int64_t localTicks, bool preferDst) {
  Candidate c[2];
  const int count = Candidates(localTicks, c);
  if (count == 1) {
    return c[0].valid ? c[0].offset : LocalOffsetAtUtc(localTicks - c[0].offset);
  }
  if (c[0].valid && c[1].valid) return c[1].dst == preferDst ? c[1].offset : c[0].offset;
  if (c[0].valid) return c[0].offset;
  if (c[1].valid) return c[1].offset;
  // Skipped by the change: the standard-time offset.
  return c[1].dst || !c[0].dst ? c[0].offset : c[1].offset;
}

bool IsAmbiguousLocal(std::int64_t localTicks) {
  Candidate c[2];
  return Candidates(localTicks, c) == 2 && c[0].valid && c[1].valid;
}

}  // namespace Base::detail

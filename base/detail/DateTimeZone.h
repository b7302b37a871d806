#pragma once
// The machine's time zone, read through tzset/localtime_r on every call so that a change of TZ
// takes effect at once. Ticks are DateTime ticks (100 ns since 0001-01-01).

#include <cstdint>

namespace Base::detail {

// The local zone's offset from UTC, in ticks, at a UTC instant; isDst tells whether it is
// daylight-saving time there.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks, bool* isDst = nullptr);

// The offset to subtract from a local wall-clock time to get UTC. A time that occurs twice takes
// the standard-time offset, or the daylight-saving one when preferDst; a time skipped by a
// change takes the standard-time offset.
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks, bool preferDst);

// Whether the local wall-clock time occurs twice (the repeated hour after a change back).
bool IsAmbiguousLocal(std::int64_t localTicks);

}  // namespace Base::detail

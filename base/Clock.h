#pragma once
// The process-wide source of the current time that DateTime::UtcNow, Now and Today read. It is
// the system clock unless a provider is installed, so that tests (and tools replaying a session)
// can fix or move time without waiting on the wall clock.

#include <cstdint>
#include <functional>
#include <memory>

namespace Base {

class DateTime;
class TimeSpan;

struct Clock {
  // A provider returns the current UTC time in ticks (100 ns since 0001-01-01 00:00).
  using Provider = std::function<std::int64_t()>;

  // The current UTC time in ticks from the installed provider.
  static std::int64_t UtcNowTicks();
  // The system clock's UTC time in ticks, whatever provider is installed.
  static std::int64_t SystemUtcNowTicks();
  // Installs a provider for the whole process; an empty one restores the system clock.
  static void SetUtcNowProvider(Provider provider);
  // Back to the system clock.
  static void Reset();
};

// Installs a provider for its lifetime and restores the previous one afterwards (nesting works
// when overrides end in reverse order, as scopes do).
class ClockOverride {
 public:
  explicit ClockOverride(Clock::Provider provider);
  // A stopped clock showing utcNow (a Local value is converted to UTC; other kinds are read as
  // UTC), moved only by Set and Advance.
  explicit ClockOverride(const DateTime& utcNow);
  ~ClockOverride();
  ClockOverride(const ClockOverride&) = delete;
  ClockOverride& operator=(const ClockOverride&) = delete;

  // Only for the stopped-clock form; InvalidOperationException otherwise.
  void Set(const DateTime& utcNow);
  void Advance(const TimeSpan& by);

 private:
  struct Fixed;
  std::shared_ptr<Fixed> fixed_;
  std::shared_ptr<const Clock::Provider> previous_;
};

}  // namespace Base

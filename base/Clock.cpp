/*
 * Answers "what time is it" from one process-wide provider pointer, or from the system clock when
 * that pointer is null. Every change of provider goes through one swap under a mutex that also
 * returns the old provider, and this is what lets an override put back what it replaced. A stopped
 * clock is an ordinary provider that reads a shared tick counter.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <utility>

#include "base/DateTime.h"
#include "base/Errors.h"

namespace Base {

namespace {

std::mutex gMutex;
std::shared_ptr<const Clock::Provider> gProvider;  // null: the system clock

// The old provider leaves as the return value, so it is destroyed after the lock is released; its
// destructor may therefore read the clock without a deadlock.
std::shared_ptr<const Clock::Provider> Exchange(std::shared_ptr<const Clock::Provider> next) {
  std::lock_guard lock(gMutex);
  std::swap(gProvider, next);
  return next;
}

std::int64_t ToUtcTicks(const DateTime& value) {
  return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime().Ticks() : value.Ticks();
}

}  // namespace

// Owned jointly by the override, which writes the ticks, and by the installed provider, which
// reads them.
struct ClockOverride::Fixed {
  std::atomic<std::int64_t> ticks;
};

std::int64_t Clock::SystemUtcNowTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch().Ticks() + sinceEpoch.count();
}

std::int64_t Clock::UtcNowTicks() {
  // The copy keeps the provider alive during the call even if another thread replaces it
  // meanwhile.
  std::shared_ptr<const Provider> provider;
  {
    std::lock_guard lock(gMutex);
    provider = gProvider;
  }
  // Called outside the lock: a provider may itself read the clock or take its time.
  return provider ? (*provider)() : SystemUtcNowTicks();
}

void Clock::SetUtcNowProvider(Provider provider) {
  // An empty function is stored as a null pointer, so readers have only the pointer to test.
  Exchange(provider ? std::make_shared<const Provider>(std::move(provider)) : nullptr);
}

void Clock::Reset() { Exchange(nullptr); }

ClockOverride::ClockOverride(Clock::Provider provider)
    : previous_(Exchange(provider ? std::make_shared<const Clock::Provider>(std::move(provider))
                                  : nullptr)) {}

ClockOverride::ClockOverride(const DateTime& utcNow) : fixed_(std::make_shared<Fixed>()) {
  fixed_->ticks.store(ToUtcTicks(utcNow));
  // The lambda captures this copy and not the override itself, so a call still running when the
  // override ends reads valid memory.
  std::shared_ptr<Fixed> fixed = fixed_;
  previous_ = Exchange(std::make_shared<const Clock::Provider>(
      [fixed] { return fixed->ticks.load(std::memory_order_relaxed); }));
}

ClockOverride::~ClockOverride() { Exchange(std::move(previous_)); }

void ClockOverride::Set(const DateTime& utcNow) {
  if (!fixed_) throw InvalidOperationException("The clock override does not hold a fixed time.");
  fixed_->ticks.store(ToUtcTicks(utcNow));
}

void ClockOverride::Advance(const TimeSpan& by) {
  if (!fixed_) throw InvalidOperationException("The clock override does not hold a fixed time.");
  // Through DateTime so that moving past the calendar's end fails instead of wrapping.
  const DateTime next = DateTime(fixed_->ticks.load(), DateTimeKind::Utc).Add(by);
  fixed_->ticks.store(next.Ticks());
}

}  // namespace Base

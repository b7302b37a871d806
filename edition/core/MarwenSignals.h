#pragma once
// The edition's event hub: every screen, state and activity tells the others what happened
// through it, and the game controller (with the analytics service before it) reacts. Each Send
// operation raises its event, and does nothing when nobody listens. Sections, levels and
// activities travel as their descriptions.
//
// Disposing the hub clears the first eight events (GameExited to ActivityCompleted) and also the
// three loading-error events: a disposed hub must not keep the game controller reachable through
// a late error report. Main thread only.

#include <cstdint>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class MarwenSectionDescription;
class MarwenLevelDescription;
class MarwenActivityDescription;

// Descriptions are authored assets, held by the engine.
using SectionRef = Platform::Ref<MarwenSectionDescription>;
using LevelRef = Platform::Ref<MarwenLevelDescription>;
using ActivityRef = Platform::Ref<MarwenActivityDescription>;

// How one activity ended: passed within its allowed mistakes, and the mistakes made.
struct MarwenActivityCompleteResult {
  bool Successful = false;
  std::int32_t Mistakes = 0;
  bool operator==(const MarwenActivityCompleteResult&) const = default;
};

// How one level ended: the share of successful activities (0 to 1) and their number.
struct MarwenLevelCompleteResult {
  float Percentage = 0;
  std::int32_t ActivitiesCompleted = 0;
  bool operator==(const MarwenLevelCompleteResult&) const = default;
};

class MarwenSignals final : public Base::IDisposable {
 public:
  MarwenSignals() = default;
  MarwenSignals(const MarwenSignals&) = delete;
  MarwenSignals& operator=(const MarwenSignals&) = delete;

  Base::Event<> GameExited;
  Base::Event<const SectionRef&> SectionExited;
  Base::Event<const SectionRef&> SectionSelected;
  Base::Event<const SectionRef&, const LevelRef&, const MarwenLevelCompleteResult&> LevelCompleted;
  Base::Event<const SectionRef&, const LevelRef&> LevelSelected;
  Base::Event<const SectionRef&, const LevelRef&> LevelExited;
  Base::Event<const ActivityRef&> ActivityStarted;
  Base::Event<const SectionRef&, const LevelRef&, const ActivityRef&,
              const MarwenActivityCompleteResult&>
      ActivityCompleted;
  Base::Event<> GameLoadingError;
  Base::Event<const SectionRef&> SectionLoadingError;
  Base::Event<const SectionRef&, const LevelRef&> LevelLoadingError;

  void SendGameExited();
  void SendSectionExited(const SectionRef& section);
  void SendSectionSelected(const SectionRef& section);
  void SendLevelCompleted(const SectionRef& section, const LevelRef& level,
                          const MarwenLevelCompleteResult& result);
  void SendLevelSelected(const SectionRef& section, const LevelRef& level);
  void SendLevelExited(const SectionRef& section, const LevelRef& level);
  void SendActivityStarted(const ActivityRef& activity);
  void SendActivityCompleted(const SectionRef& section, const LevelRef& level,
                             const ActivityRef& activity,
                             const MarwenActivityCompleteResult& result);
  void SendGameLoadingError();
  void SendSectionLoadingError(const SectionRef& section);
  void SendLevelLoadingError(const SectionRef& section, const LevelRef& level);

  void Dispose() override;
  bool IsDisposed() const noexcept { return disposed_; }

 private:
  bool disposed_ = false;
};

}  // namespace Velmoor::Marwen::Core

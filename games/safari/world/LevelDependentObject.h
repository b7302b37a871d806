#pragma once
// Objects shown only on some levels. A LevelDependentObject is on exactly on the levels of
// `availableOn`; a LevelIndependentObject comes on from the level `availableFrom` (current or
// completed) and stays on for the rest of the set. Both follow LevelStart once the location
// initialised them, and stop when destroyed.

#include <string>
#include <vector>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/EventsManager.h"

namespace Velmoor::App::Safari {

class LevelDependentObject : public BetterBehaviour {
 public:
  LevelDependentObject() = default;

  // Subscribes to LevelStart (once) and refreshes.
  void Initialize(const std::string& levelId);
  void Refresh(const std::string& levelId);
  const std::vector<std::string>& AvailableOn() const noexcept { return availableOn; }
  void SetAvailableOn(std::vector<std::string> levels) { availableOn = std::move(levels); }

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void OnLevelStart(const Platform::Ref<Platform::Object>& sender,
                    const std::shared_ptr<EventsManagerArgs>& args);

  std::vector<std::string> availableOn;
  bool _subscribed = false;
};

class LevelIndependentObject : public BetterBehaviour {
 public:
  LevelIndependentObject() = default;

  void Initialize(const std::vector<std::string>& completedLevels, const std::string& levelId);
  void Refresh(const std::vector<std::string>& completedLevels, const std::string& levelId);
  bool Activated() const noexcept { return activated; }
  const std::string& AvailableFrom() const noexcept { return availableFrom; }
  void SetAvailableFrom(std::string level) { availableFrom = std::move(level); }

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void OnLevelStart(const Platform::Ref<Platform::Object>& sender,
                    const std::shared_ptr<EventsManagerArgs>& args);

  std::string availableFrom;
  bool activated = false;
  bool _subscribed = false;
};

}  // namespace Velmoor::App::Safari

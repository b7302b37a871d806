#pragma once
// What the bathroom's care activities share of the bathroom location: the scene hierarchy whose
// Enabled flag says the activity is the one in play, the bathroom's description and its hint
// scheduler, which asks the activities for a hint through IBathroomActivityController.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Wordvale {

class BathroomActivityHierarchy : public Platform::MonoBehaviour {
 public:
  bool Enabled() const noexcept { return enabled_; }
  // Raises EnabledChanged when the flag changes.
  void SetEnabled(bool enabled);
  Base::Event<bool>& EnabledChanged() { return enabledChanged_; }

 private:
  bool enabled_ = false;
  Base::Event<bool> enabledChanged_;
};

class BathroomDescription final : public MiniGameDescription {
 public:
  BathroomDescription() = default;
};

class IBathroomActivityController {
 public:
  virtual ~IBathroomActivityController() = default;
  virtual Base::Event<>& Completed() = 0;
  virtual bool IsCompleted() const = 0;
  // False when the activity has no hint to give now.
  virtual bool PlayHint() = 0;
  virtual bool HasHint() const = 0;
};

// The bathroom's hint scheduler, reduced to what its activities need: it plays the hint of the
// first activity that has one.
class BathroomHintController {
 public:
  void Add(std::weak_ptr<IBathroomActivityController> activity);
  // True when an activity played a hint.
  bool PlayHint();

 private:
  std::vector<std::weak_ptr<IBathroomActivityController>> activities_;
};

}  // namespace Velmoor::App::Wordvale

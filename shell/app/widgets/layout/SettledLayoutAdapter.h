#pragma once
// SettledLayoutAdapter: the base of layout adapters that act once layout has settled: when the
// component is created, and again after every change of its rectangle's size, it waits for the
// end of two frames and then runs Apply (when CanSchedule allows it at the time of the change).
// Quick successive changes leave several waits, each applying the same rule when it ends.

#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UIBehaviour.h"

namespace Velmoor::App {

class SettledLayoutAdapter : public Platform::UIBehaviour {
 protected:
  SettledLayoutAdapter() = default;

  virtual bool CanSchedule() const = 0;
  virtual void Apply() = 0;

  void Awake() override;
  void OnRectTransformDimensionsChange() override { Schedule(); }

 private:
  void Schedule();
  Platform::Routine ApplyWhenSettled();
};

}  // namespace Velmoor::App

/*
 * Holds one process-wide pointer to the running pass; SetCurrent swaps it and returns the old one
 * for later restoring.
 */
#include "platform/ui/ImmediateGui.h"

namespace Platform {

namespace {
ImmediateGui*& Installed() noexcept {
  static ImmediateGui* gui = nullptr;
  return gui;
}
}  // namespace

ImmediateGui* ImmediateGui::Current() noexcept { return Installed(); }

ImmediateGui* ImmediateGui::SetCurrent(ImmediateGui* gui) noexcept {
  ImmediateGui* previous = Installed();
  Installed() = gui;
  return previous;
}

}  // namespace Platform

#pragma once
// The English game's debug switches, listed, loaded and saved by the debug-flag registry in the
// category "Content".

#include "framework/core/debug/DebugFlagAttribute.h"

namespace Velmoor::App::Wordvale {

struct WordvaleDebugFlags {
  // Enabled opens the hub's coming-soon tiles like the others.
  static inline Quarn::DebugFlags::OverrideBoolOption OverrideAccessToComingSoon =
      Quarn::DebugFlags::OverrideBoolOption::Default;
  // Listed only: the hub's volume warning does not read it.
  static inline bool ShowCheckVolumeMessage = false;
  // The conversation conditions' detailed logs.
  static inline bool DetailedLogs = false;
};

}  // namespace Velmoor::App::Wordvale

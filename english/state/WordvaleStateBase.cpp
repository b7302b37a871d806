/*
 * Wraps the inner states' OnStart and OnStop inside the base state's begin and end.
 */
#include "english/state/WordvaleStateBase.h"

namespace Velmoor::App::Wordvale {

void WordvaleStateBase::OnBegin() {
  State::OnBegin();
  OnStart();
}

void WordvaleStateBase::OnEnded(bool forced) {
  OnStop();
  State::OnEnded(forced);
}

}  // namespace Velmoor::App::Wordvale

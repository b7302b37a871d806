#pragma once
// Describes a procedure that has started, or finished with a result.

#include <utility>

namespace Quarn {

template <class T>
class ProcedureEventArgument {
 public:
  bool Isfinished = false;
  T Result{};

  ProcedureEventArgument() = default;
  ProcedureEventArgument(bool isfinished, T result)
      : Isfinished(isfinished), Result(std::move(result)) {}

  static ProcedureEventArgument NewStart() { return ProcedureEventArgument(false, T{}); }
  static ProcedureEventArgument NewFinished(T result) {
    return ProcedureEventArgument(true, std::move(result));
  }

  bool IsStarted() const { return !Isfinished; }
};

}  // namespace Quarn

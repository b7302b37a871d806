#pragma once
// Event arguments with a flag a listener sets to tell that it handled the event.
// HandledEventArgument<> carries only the flag; HandledEventArgument<T, T2> also the sender
// (fixed at construction) and a context.

#include <utility>

namespace Quarn {

template <class... Ts>
class HandledEventArgument;

template <>
class HandledEventArgument<> {
 public:
  bool IsHandled = false;
};

template <class T, class T2>
class HandledEventArgument<T, T2> {
 public:
  T2 Context{};
  bool IsHandled = false;

  HandledEventArgument() = default;
  HandledEventArgument(T sender, T2 context)
      : Context(std::move(context)), sender_(std::move(sender)) {}

  const T& Sender() const { return sender_; }

 private:
  T sender_{};
};

}  // namespace Quarn

#pragma once
// Inspector events: a component's event whose calls are authored in its document (persistent
// calls) plus listeners added by code.
//
// A persistent call names a target object, a public method registered for the target's type, and
// its argument: none, a constant (int, float, string, bool, an engine object) or the event's own
// arguments ("dynamic"). Binding looks the method up by name and parameter types among the
// registered public instance methods only, so data can call nothing else; a method that is not
// there is an ArgumentException. Methods that take an engine object take it as Ref<T>.
//
// Invoke runs the persistent calls in their order (skipping those whose target is gone), then
// the listeners in the order they were added. Listeners added or removed during an Invoke count
// from the next one. An error thrown by a call ends the Invoke and reaches its caller. Copying an
// event copies its persistent calls only: listeners belong to the instance that got them; moving
// it keeps both.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/reflection/FunctionRef.h"
#include "platform/engine/CloneRemap.h"
#include "platform/engine/Object.h"

namespace Base::Reflection {
class MethodInfo;
class Type;
}  // namespace Base::Reflection

namespace Platform {

enum class PersistentListenerMode { EventDefined, Void, Object, Int, Float, String, Bool };

class InspectorEventBase {
 public:
  int GetPersistentEventCount() const noexcept { return static_cast<int>(calls_.size()); }
  // None / "" for an index out of range.
  Ref<Object> GetPersistentTarget(int index) const;
  std::string GetPersistentMethodName(int index) const;

  // Binds and appends a persistent call. `argument` holds the constant for Int (int), Float
  // (float), String (std::string), Bool (bool) and Object (a Ref or none); it is ignored for Void
  // and EventDefined. ArgumentException when the target is missing, its type is not registered,
  // or it has no public method of that name taking that argument.
  void AddPersistentCall(Ref<Object> target, std::string_view method, PersistentListenerMode mode,
                         const Base::Any& argument = {});

  // The event's parameter types, in order.
  std::span<const Base::Reflection::Type* const> ParameterTypes() const noexcept {
    return *parameters_;
  }

  // Points targets (and object arguments) at other objects: `map` gives the replacement of an
  // object or null to keep it (cloning uses it to follow a copied tree).
  void RemapTargets(Base::Reflection::FunctionRef<Object*(Object*)> map);

 protected:
  explicit InspectorEventBase(const std::vector<const Base::Reflection::Type*>& parameters)
      : parameters_(&parameters) {}
  InspectorEventBase(const InspectorEventBase&) = default;
  InspectorEventBase& operator=(const InspectorEventBase&) = default;
  InspectorEventBase(InspectorEventBase&&) noexcept = default;
  InspectorEventBase& operator=(InspectorEventBase&&) noexcept = default;
  ~InspectorEventBase() = default;

  bool HasPersistentCalls() const noexcept { return !calls_.empty(); }
  void InvokePersistent(std::span<const Base::Any> arguments) const;

 private:
  struct Call {
    Ref<Object> target;
    std::string methodName;
    const Base::Reflection::MethodInfo* method = nullptr;
    PersistentListenerMode mode = PersistentListenerMode::Void;
    Base::Any argument;
  };
  const std::vector<const Base::Reflection::Type*>* parameters_;
  std::vector<Call> calls_;
};

namespace detail {

// How the document loader reaches the InspectorEventBase inside a field of a given C++ type.
using InspectorEventCast = InspectorEventBase* (*)(void* field);
void EnrollInspectorEvent(const std::type_info& type, InspectorEventCast cast,
                          std::span<const Base::detail::ValueOps* const> parameters);
InspectorEventCast FindInspectorEvent(const std::type_info& type);

template <class... Args>
const std::vector<const Base::Reflection::Type*>& EventParameters() {
  static const std::vector<const Base::Reflection::Type*> types{
      Base::Reflection::TypeOf<Args>()...};
  return types;
}

}  // namespace detail

template <class... Args>
class InspectorEvent final : public InspectorEventBase {
  static_assert(sizeof...(Args) <= 4, "inspector events take at most four arguments");

 public:
  using Listener = Base::Delegate<void(Args...)>;

  InspectorEvent() : InspectorEventBase(detail::EventParameters<Args...>()) { Enroll(); }
  InspectorEvent(const InspectorEvent& other) : InspectorEventBase(other) {}
  // Takes the other's persistent calls and keeps this event's listeners.
  InspectorEvent& operator=(const InspectorEvent& other) {
    InspectorEventBase::operator=(other);
    return *this;
  }
  // A move is the same event in a new place (a growing vector of records holding events): it
  // keeps everything, listeners included.
  InspectorEvent(InspectorEvent&& other) noexcept
      : InspectorEventBase(std::move(other)), listeners_(std::move(other.listeners_)) {}
  InspectorEvent& operator=(InspectorEvent&& other) noexcept {
    InspectorEventBase::operator=(std::move(other));
    listeners_ = std::move(other.listeners_);
    return *this;
  }
  ~InspectorEvent() = default;

  void AddListener(Listener listener) {
    if (!listener) return;
    auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }
  // Removes every listener equal to `listener`.
  void RemoveListener(const Listener& listener) {
    if (!listeners_) return;
    auto next = std::make_shared<List>();
    for (const Listener& l : *listeners_)
      if (!(l == listener)) next->push_back(l);
    listeners_ = std::move(next);
  }
  // Listeners only; the persistent calls stay.
  void RemoveAllListeners() { listeners_.reset(); }

  void Invoke(Args... args) {
    std::shared_ptr<const List> snapshot = listeners_;
    if (HasPersistentCalls()) {
      std::array<Base::Any, sizeof...(Args)> boxed{Base::Any::From(args)...};
      InvokePersistent(boxed);
    }
    if (snapshot)
      for (const Listener& l : *snapshot) l(args...);
  }

 private:
  using List = std::vector<Listener>;

  static void Enroll() {
    static const bool enrolled = [] {
      static const Base::detail::ValueOps* const parameters[] = {&Base::detail::OpsOf<Args>()...,
                                                                 nullptr};
      detail::EnrollInspectorEvent(
          typeid(InspectorEvent),
          [](void* field) -> InspectorEventBase* { return static_cast<InspectorEvent*>(field); },
          std::span<const Base::detail::ValueOps* const>(parameters, sizeof...(Args)));
      // Copies of a template call the copied targets, as its references do.
      detail::RegisterCloneRemapper(
          typeid(InspectorEvent),
          [](void* field, Base::Reflection::FunctionRef<Object*(Object*)> map) {
            static_cast<InspectorEvent*>(field)->RemapTargets(map);
          });
      return true;
    }();
    (void)enrolled;
  }

  std::shared_ptr<const List> listeners_;
};

}  // namespace Platform

#include "platform/assets/InspectorEvent.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/assets/detail/Handles.h"
#include "platform/assets/detail/TypeNames.h"

namespace Platform {

namespace {

using Base::Any;
using Base::Reflection::MemberFilter;
using Base::Reflection::MethodInfo;
using Base::Reflection::Type;
using detail::TypeOfObject;

constexpr MemberFilter kCallable = MemberFilter::Instance | MemberFilter::Public;

struct EventTable {
  std::mutex mutex;
  std::unordered_map<std::type_index, detail::InspectorEventCast> casts;
};

EventTable& Events() {
  static EventTable table;
  return table;
}

std::string Signature(std::string_view method, std::span<const Type* const> parameters) {
  std::string text(method);
  text += '(';
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += ", ";
    text += parameters[i] != nullptr ? parameters[i]->FullName() : std::string("?");
  }
  return text + ')';
}

}  // namespace

namespace detail {

void EnrollInspectorEvent(const std::type_info& type, InspectorEventCast cast,
                          std::span<const Base::detail::ValueOps* const> parameters) {
  for (const auto* ops : parameters) NoteHandleOps(*ops);
  EventTable& table = Events();
  std::lock_guard lock(table.mutex);
  table.casts.emplace(std::type_index(type), cast);
}

InspectorEventCast FindInspectorEvent(const std::type_info& type) {
  EventTable& table = Events();
  std::lock_guard lock(table.mutex);
  auto it = table.casts.find(std::type_index(type));
  return it == table.casts.end() ? nullptr : it->second;
}

}  // namespace detail

Ref<Object> InspectorEventBase::GetPersistentTarget(int index) const {
  if (index < 0 || index >= GetPersistentEventCount()) return nullptr;
  return calls_[static_cast<std::size_t>(index)].target;
}

std::string InspectorEventBase::GetPersistentMethodName(int index) const {
  if (index < 0 || index >= GetPersistentEventCount()) return {};
  return calls_[static_cast<std::size_t>(index)].methodName;
}

void InspectorEventBase::AddPersistentCall(Ref<Object> target, std::string_view method,
                                           PersistentListenerMode mode, const Any& argument) {
  Object* object = target.Get();
  if (object == nullptr) {
    throw Base::ArgumentException("The call to '" + std::string(method) + "' has no target.",
                                  "target");
  }
  const Type* type = TypeOfObject(object);
  if (type == nullptr || !type->IsRegistered()) {
    throw Base::ArgumentException("The target of '" + std::string(method) + "' is a '" +
                                      (type ? type->FullName() : std::string("?")) +
                                      "', which is not a registered type.",
                                  "target");
  }
  Call call;
  call.target = target;
  call.methodName = std::string(method);
  call.mode = mode;
  std::vector<const Type*> wanted;
  switch (mode) {
    case PersistentListenerMode::EventDefined:
      wanted.assign(parameters_->begin(), parameters_->end());
      break;
    case PersistentListenerMode::Void:
      break;
    case PersistentListenerMode::Int:
      wanted = {Base::Reflection::TypeOf<std::int32_t>()};
      call.argument = Any::From(argument.ConvertTo<std::int32_t>());
      break;
    case PersistentListenerMode::Float:
      wanted = {Base::Reflection::TypeOf<float>()};
      call.argument = Any::From(argument.ConvertTo<float>());
      break;
    case PersistentListenerMode::String:
      wanted = {Base::Reflection::TypeOf<std::string>()};
      call.argument = Any::From(argument.HasValue() ? argument.Cast<std::string>() : std::string());
      break;
    case PersistentListenerMode::Bool:
      wanted = {Base::Reflection::TypeOf<bool>()};
      call.argument = Any::From(argument.ConvertTo<bool>());
      break;
    case PersistentListenerMode::Object: {
      Object* value = nullptr;
      if (argument.HasValue()) {
        if (!argument.Ops() || !detail::IsHandle(*argument.Ops())) {
          throw Base::ArgumentException("An object argument must be an engine object handle.",
                                        "argument");
        }
        value = detail::HandleTarget(argument.Data());
      }
      const Type* valueType =
          value != nullptr ? TypeOfObject(value) : Base::Reflection::TypeOf<Object>();
      for (const MethodInfo* m : type->GetMethods(kCallable)) {
        if (m->Name() != method || m->Parameters().size() != 1) continue;
        const Type* p = m->Parameters()[0].ParameterType();
        if (value != nullptr ? !p->IsAssignableFrom(valueType)
                             : !Base::Reflection::TypeOf<Object>()->IsAssignableFrom(p)) {
          continue;
        }
        if (!detail::MakeHandle(p, value, call.argument)) {
          throw Base::ArgumentException("'" + type->FullName() + "." + std::string(method) +
                                            "' takes a '" + p->FullName() +
                                            "', which cannot be passed from data.",
                                        "method");
        }
        call.method = m;
        break;
      }
      if (call.method == nullptr) {
        throw Base::ArgumentException("'" + type->FullName() + "' has no public method '" +
                                          std::string(method) + "' taking a '" +
                                          valueType->FullName() + "'.",
                                      "method");
      }
      calls_.push_back(std::move(call));
      return;
    }
  }
  call.method = type->GetMethod(method, wanted, kCallable);
  if (call.method == nullptr) {
    throw Base::ArgumentException(
        "'" + type->FullName() + "' has no public method '" + Signature(method, wanted) + "'.",
        "method");
  }
  calls_.push_back(std::move(call));
}

void InspectorEventBase::InvokePersistent(std::span<const Any> arguments) const {
  const std::vector<Call> calls = calls_;  // a call may change this event
  for (const Call& call : calls) {
    Object* target = call.target.Get();
    if (target == nullptr) continue;
    auto self = Base::Reflection::ObjectRef::Of(target);
    switch (call.mode) {
      case PersistentListenerMode::Void:
        call.method->Invoke(self, std::span<const Any>());
        break;
      case PersistentListenerMode::EventDefined:
        call.method->Invoke(self, arguments);
        break;
      default:
        call.method->Invoke(self, std::span<const Any>(&call.argument, 1));
        break;
    }
  }
}

void InspectorEventBase::RemapTargets(Base::Reflection::FunctionRef<Object*(Object*)> map) {
  for (Call& call : calls_) {
    if (Object* target = call.target.Get()) {
      if (Object* replacement = map(target)) call.target = Ref<Object>(replacement);
    }
    if (call.mode == PersistentListenerMode::Object && call.argument.HasValue()) {
      if (Object* value = detail::HandleTarget(call.argument.Data())) {
        if (Object* replacement = map(value))
          detail::SetHandleTarget(call.argument.Data(), replacement);
      }
    }
  }
}

}  // namespace Platform

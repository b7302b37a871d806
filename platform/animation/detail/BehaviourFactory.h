#pragma once
// Making the state behaviours of controller documents through the reflection registry.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Base::Reflection {
class Type;
}

namespace Platform {
class StateMachineBehaviour;
}

namespace Platform::detail {

// A registered concrete StateMachineBehaviour type with a default constructor, by full name or,
// when unique, simple name; null when there is none.
const Base::Reflection::Type* FindBehaviourType(std::string_view name);

// A new instance with the registered fields (public or not, declared anywhere up the class
// chain) set from `fields`; an unknown field or a value that does not fit is a
// Base::FormatException starting with `where`. Awake and OnEnable are not run.
std::shared_ptr<StateMachineBehaviour> CreateBehaviour(const Base::Reflection::Type* type,
                                                       const nlohmann::json& fields,
                                                       const std::string& where);

}  // namespace Platform::detail

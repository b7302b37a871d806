/*
 * Fills a table from description type to state type out of the reflection registry and serves
 * requests from it. The constructor scans once; CreateState then finds the state type and calls
 * the creation function attached to it as an attribute. The level context is kept as a plain
 * pointer, so it has to outlive the factory.
 */
#include "edition/core/level/MarwenActivityStateFactory.h"

#include <string>
#include <typeinfo>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/core/types/TypeUtil.h"

namespace Velmoor::Marwen::Core {

namespace {

using Base::Reflection::Type;

constexpr const char* StateBaseDefinition = "Velmoor.Marwen.Core.MarwenActivityStateBase`1";

}  // namespace

MarwenActivityStateFactory::MarwenActivityStateFactory(LevelMarwenStateContext& levelContext)
    : _levelContext(&levelContext) {
  const Type* definition = Base::Reflection::Registry::Global().FindType(StateBaseDefinition);
  // Without the registered base the table stays empty, and each CreateState call then ends in the
  // unknown-type error.
  if (definition == nullptr) return;
  const auto isActivityState = [definition](const Type* type) {
    const Type* base = type->BaseType();
    return base != nullptr && base->GenericTypeDefinition() == definition;
  };
  for (const Type* state : Quarn::TypeUtil::GetAllRealTypes(isActivityState)) {
    // The filter let through only types whose base is an instance of the one-parameter definition,
    // so argument 0 exists.
    const Type* description = state->BaseType()->GenericArguments()[0];
    if (!_activityToStateDictionary.emplace(description, state).second)
      throw Base::ArgumentException("An item with the same key has already been added. Key: " +
                                    description->FullName());
  }
}

std::shared_ptr<Quarn::States::ISimpleState> MarwenActivityStateFactory::CreateState(
    const ActivityRef& activity) const {
  // The exact run-time type: a description class without a state of its own is unknown, also
  // when its base has one.
  const Type* type =
      activity ? Base::Reflection::Registry::Global().TypeOf(typeid(*activity.Get())) : nullptr;
  // A null activity has no type and skips the lookup, which makes the message below end in "null".
  const auto found =
      type ? _activityToStateDictionary.find(type) : _activityToStateDictionary.end();
  if (found == _activityToStateDictionary.end())
    throw Base::ArgumentException(Base::Format("Unknown marwen activity type {0}",
                                               type ? type->Name() : std::string("null")));
  const auto* create = found->second->GetAttribute<MarwenActivityStateConstructor>(false);
  if (create == nullptr)
    throw Base::ArgumentException(Base::Format("Unknown marwen activity type {0}", type->Name()));
  return (*create)(activity, *_levelContext);
}

}  // namespace Velmoor::Marwen::Core

#pragma once
// Declares an activity state for the activity state factory: the class, its direct base
// MarwenActivityStateBase<its description type> (what the factory reads) and the constructor the
// factory calls, carried as the class's MarwenActivityStateConstructor attribute (our registry
// cannot hand a description to a constructor typed for the derived description). Only
// registration files include this header.
//
//   DeclareMarwenActivityState<MarwenVideoActivityState>(m,
//   "Velmoor.Marwen.Core.MarwenVideoActivityState");

#include <memory>
#include <string>
#include <utility>

#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateBase.h"

namespace Velmoor::Marwen::Core {

class MarwenActivityStateConstructor final : public Base::Reflection::Attribute {
 public:
  using Create = std::shared_ptr<Quarn::States::ISimpleState> (*)(const ActivityRef& description,
                                                                  LevelMarwenStateContext& context);
  explicit MarwenActivityStateConstructor(Create create) : create_(create) {}

  std::shared_ptr<Quarn::States::ISimpleState> operator()(const ActivityRef& description,
                                                          LevelMarwenStateContext& context) const {
    return create_(description, context);
  }

 private:
  Create create_;
};

template <class TState>
Base::Reflection::TypeBuilder<TState> DeclareMarwenActivityState(Base::Reflection::ModuleBuilder& m,
                                                                 std::string fullName) {
  using Description = typename TState::DescriptionType;
  static_assert(std::is_base_of_v<MarwenActivityStateBase<Description>, TState>,
                "an activity state derives from MarwenActivityStateBase<its description>");
  static_assert(
      std::is_constructible_v<TState, Platform::Ref<Description>, LevelMarwenStateContext&>,
      "an activity state is made over (its description, the level context)");
  auto builder = m.Class<TState>(std::move(fullName));
  builder.template Base<MarwenActivityStateBase<Description>>();
  builder.template Attr<MarwenActivityStateConstructor>(
      +[](const ActivityRef& description,
          LevelMarwenStateContext& context) -> std::shared_ptr<Quarn::States::ISimpleState> {
        return std::make_shared<TState>(description.template As<Description>(), context);
      });
  return builder;
}

}  // namespace Velmoor::Marwen::Core

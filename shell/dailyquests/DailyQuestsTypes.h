#pragma once
// The daily quests' types (in the module "App_Assembly", which RegisterShellTypes makes): the
// saved record, the settings and item assets, and the components of the dress-up window.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::DailyQuests {

void RegisterDailyQuestsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App::DailyQuests

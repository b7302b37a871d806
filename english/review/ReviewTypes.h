#pragma once
// The recognition review tool's scene components, for the English game's module registration.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Wordvale {

void RegisterReviewTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Wordvale

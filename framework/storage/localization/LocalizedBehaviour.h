#pragma once
// The base of the components that show a localisation key: the key and its positional and named
// parameters, as authors set them.

#include <string>
#include <vector>

#include "framework/storage/localization/NameValuePair.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {

class LocalizedBehaviour : public Platform::MonoBehaviour {
 protected:
  LocalizedBehaviour() = default;

  std::string key_;
  std::vector<std::string> parameters_;
  std::vector<NameValuePair> namedParameters_;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
};

}  // namespace Quarn::Engine::Localization

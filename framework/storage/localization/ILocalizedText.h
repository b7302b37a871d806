#pragma once
// A label that shows a localisation key with its parameters; views, controllers and bindings
// drive it.

#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/localization/NameValuePair.h"

namespace Quarn::Engine::Localization {

class ILocalizedText {
 public:
  virtual ~ILocalizedText() = default;

  virtual const std::string& Key() const = 0;
  virtual void SetKey(std::string key) = 0;
  virtual void OnEditorButtonClicked() = 0;
  virtual void SetParameters(std::vector<std::string> newParameters,
                             bool immediateUpdate = false) = 0;
  virtual void SetParameter(std::string name, std::string value, bool immediateUpdate = false) = 0;
  virtual void AddParameter(std::string_view name, std::string value,
                            bool immediateUpdate = false) = 0;
  virtual void SetParameters(std::vector<NameValuePair> nameValue) = 0;
  virtual void Hide() = 0;
};

}  // namespace Quarn::Engine::Localization

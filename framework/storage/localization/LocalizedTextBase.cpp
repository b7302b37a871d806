#include "framework/storage/localization/LocalizedTextBase.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/PositionalParameters.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Engine::Localization {

void LocalizedTextBase::SetKey(std::string key) {
  key_ = std::move(key);
  forceUpdate_ = true;
}

void LocalizedTextBase::OnEditorButtonClicked() { RenderForced(); }

void LocalizedTextBase::SetParameters(std::vector<std::string> newParameters,
                                      bool immediateUpdate) {
  parameters_ = std::move(newParameters);
  forceUpdate_ = true;
  if (immediateUpdate) UpdateText(true);
}

void LocalizedTextBase::SetParameter(std::string name, std::string value, bool immediateUpdate) {
  namedParameters_ = {NameValuePair{std::move(name), std::move(value)}};
  forceUpdate_ = true;
  if (immediateUpdate) UpdateText(true);
}

void LocalizedTextBase::AddParameter(std::string_view name, std::string value,
                                     bool immediateUpdate) {
  forceUpdate_ = true;
  bool found = false;
  for (NameValuePair& pair : namedParameters_) {
    if (pair.Name == name) {
      pair.Value = std::move(value);
      found = true;
      break;
    }
  }
  if (!found) namedParameters_.push_back({std::string(name), std::move(value)});
  if (immediateUpdate) UpdateText(true);
}

void LocalizedTextBase::SetParameters(std::vector<NameValuePair> nameValue) {
  namedParameters_ = std::move(nameValue);
  forceUpdate_ = true;
}

void LocalizedTextBase::Hide() { GameObject()->SetActive(false); }

void LocalizedTextBase::Awake() { RenderForced(); }
void LocalizedTextBase::OnEnable() { UpdateText(false); }
void LocalizedTextBase::Update() { RenderForced(); }

void LocalizedTextBase::RenderForced() {
  UpdateText(forceUpdate_);
  forceUpdate_ = false;
}

std::optional<std::string> LocalizedTextBase::FillParameters(std::string text) const {
  if (!parameters_.empty()) {
    try {
      text = PositionalParameters::Fill(text, parameters_);
    } catch (const Base::FormatException& e) {
      Quarn::LogUtil::LogError(
          *this, "The text of \"" + key_ + "\" cannot take its parameters: " + e.Message());
      return std::nullopt;
    }
  }
  return NameValuePair::InsertParameters(text, namedParameters_);
}

}  // namespace Quarn::Engine::Localization

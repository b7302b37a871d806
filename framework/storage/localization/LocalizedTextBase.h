#pragma once
// The localized labels' common life: a label renders when it wakes, when it is enabled and in
// each frame after its key or parameters changed or the localiser's current language did
// (compared by identity, so a reload of the languages renders again). Setting the key or a
// parameter forces the next render; an immediate update renders at once and still leaves the
// next frame forced. A translation that cannot take the positional parameters logs an error and
// the label keeps its previous text.

#include <optional>
#include <string>

#include "framework/storage/localization/ILocalizedText.h"
#include "framework/storage/localization/LocalizedBehaviour.h"

namespace Quarn::Engine::Localization {

class LocalizedTextBase : public LocalizedBehaviour, public ILocalizedText {
 public:
  const std::string& Key() const override { return key_; }
  void SetKey(std::string key) override;
  void OnEditorButtonClicked() override;
  void SetParameters(std::vector<std::string> newParameters, bool immediateUpdate = false) override;
  // Replaces every named parameter by this one.
  void SetParameter(std::string name, std::string value, bool immediateUpdate = false) override;
  // Changes the value of the parameter of that name, or adds it.
  void AddParameter(std::string_view name, std::string value,
                    bool immediateUpdate = false) override;
  void SetParameters(std::vector<NameValuePair> nameValue) override;
  // Deactivates the label's object.
  void Hide() override;

  const std::vector<std::string>& Parameters() const noexcept { return parameters_; }
  const std::vector<NameValuePair>& NamedParameters() const noexcept { return namedParameters_; }

 protected:
  LocalizedTextBase() = default;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  virtual void UpdateText(bool forceUpdate) = 0;

  // Positional, then named parameters filled into the text; none, with an error logged, when the
  // text does not take the positional parameters (a named placeholder, a lone brace).
  std::optional<std::string> FillParameters(std::string text) const;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
  void RenderForced();

  bool forceUpdate_ = false;
};

}  // namespace Quarn::Engine::Localization

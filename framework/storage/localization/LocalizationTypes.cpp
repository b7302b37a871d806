/*
 * Describes the localisation types to the reflection module in one pass: data structs, provider
 * and verifier interfaces, the configuration assets, the text and layout components, and the
 * services. Each entry ties a dotted type name and field names to C++ types and member pointers.
 * The strings are independent of the C++ identifiers, so renaming a member leaves its registered
 * name alone, while editing a string changes that name and still compiles.
 */
#include "framework/storage/localization/LocalizationTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/ILocalizatorTextsVerifier.h"
#include "framework/storage/localization/LanguageService.h"
#include "framework/storage/localization/LocalizationConfigBase.h"
#include "framework/storage/localization/LocalizationUpdateDetails.h"
#include "framework/storage/localization/LocalizationsService.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "framework/storage/localization/LocalizatorTidDetectiveAttribute.h"
#include "framework/storage/localization/LocalizedDropDownRichText.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/storage/localization/LocalizedRtlAnchorToCameraChanger.h"
#include "framework/storage/localization/LocalizedRtlHorizontalLayoutGroupChanger.h"
#include "framework/storage/localization/LocalizedRtlRectTransformChanger.h"
#include "framework/storage/localization/LocalizedRtlRichTextChanger.h"
#include "framework/storage/localization/LocalizedSiblingOrderSwitcher.h"
#include "framework/storage/localization/LocalizedText.h"
#include "framework/storage/localization/LocalizedTextIdPropertyAttribute.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/Label.h"

namespace Quarn::Engine::Localization {

// CsvLocalizatorTextsProvider names this function as a friend, which is what lets
// &CsvLocalizatorTextsProvider::id_ compile; a change of its signature or namespace has to be made
// in that friend declaration too. Among the types registered here, a base or interface comes
// before the types that name it, and new entries fit in best the same way.
void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m) {
  using Platform::MonoBehaviour;
  using Platform::ScriptableObject;

  // ---- the localiser and its providers ----
  m.Struct<NameValuePair>("Quarn.Engine.Localization.NameValuePair")
      .DefaultConstructor()
      .Field("Name", &NameValuePair::Name)
      .Field("Value", &NameValuePair::Value);
  // These two structs register public members under their own names, such as "Id". The classes
  // further down register private-style members with the underscore moved to the front: id_
  // becomes "_id".
  m.Struct<LocalizationUpdateDetails>("Quarn.Engine.Localization.LocalizationUpdateDetails")
      .DefaultConstructor()
      .Field("Id", &LocalizationUpdateDetails::Id)
      .Field("Url", &LocalizationUpdateDetails::Url)
      .Field("DateLong", &LocalizationUpdateDetails::DateLong);
  // The interfaces get a name only, with no constructor or fields, since their pure virtual
  // methods make them impossible to create.
  m.Interface<ILocalizatorTextsProvider>("Quarn.Engine.Localization.ILocalizatorTextsProvider");
  m.Interface<ILocalizatorTextsVerifier>("Quarn.Engine.Localization.ILocalizatorTextsVerifier");
  m.Interface<ILocalizatorVerifierCallback>(
      "Quarn.Engine.Localization.ILocalizatorVerifierCallback");
  // Covers AssetReference<TextAsset>, the type of the CSV provider's textAssetReference_. The call
  // is per asset type, so it does nothing for a reference to another type.
  RegisterAssetReference<Platform::TextAsset>(m);
  RegisterChildAssetProperty<ILocalizatorTextsProvider>(m);
  RegisterChildAssetProperty<ILocalizatorTextsVerifier>(m);
  // The attribute takes its file name and menu name from the class's own constants, so the two
  // cannot drift apart from the code that uses them.
  m.Class<LocalizatorConfig>("Quarn.Engine.Localization.LocalizatorConfig")
      .Base<ScriptableObject>()
      .Attr<CreateAssetMenuAttribute>(std::string(LocalizatorConfig::FileName),
                                      std::string(LocalizatorConfig::MenuName))
      .DefaultConstructor()
      .Field("_isDisabled", &LocalizatorConfig::isDisabled_)
      .Field("_isLogging", &LocalizatorConfig::isLogging_)
      .Field("_localizatorTextsProviders", &LocalizatorConfig::localizatorTextsProviders_)
      .Field("_localizatorTextsVerifiers", &LocalizatorConfig::localizatorTextsVerifiers_);
  // kept_ is left out: it is run-time state, a mutex and a table shared with workers, and its
  // initialiser gives each new provider its own. A default-constructed provider has the id
  // "Local", the key column "Key" and the streaming asset "Local", so IsStreaming() is true until
  // that last name is emptied. The date is registered as the stored text, not as a DateTime.
  m.Class<CsvLocalizatorTextsProvider>("Quarn.Engine.Localization.CsvLocalizatorTextsProvider")
      .Base<ScriptableObject>()
      .Interface<ILocalizatorTextsProvider>()
      .DefaultConstructor()
      .Field("_id", &CsvLocalizatorTextsProvider::id_)
      .Field("_updateDate", &CsvLocalizatorTextsProvider::updateDate_)
      .Field("_keyColumnName", &CsvLocalizatorTextsProvider::keyColumnName_)
      .Field("_textAssetReference", &CsvLocalizatorTextsProvider::textAssetReference_)
      .Field("_streamingAssetName", &CsvLocalizatorTextsProvider::streamingAssetName_)
      .Field("_downloadUrl", &CsvLocalizatorTextsProvider::downloadUrl_)
      .Field("_isLoaded", &CsvLocalizatorTextsProvider::isLoaded_);

  // ---- tool annotations ----
  m.AttributeClass<LocalizedTextIdPropertyAttribute>(
      "Quarn.Engine.Localization.LocalizedTextIdPropertyAttribute");
  m.AttributeClass<LocalizatorTidDetectiveAttribute>(
      "Quarn.Engine.Localization.LocalizatorTidDetectiveAttribute");
  // The "+" joins a nested type to its outer class, as in .NET reflection names. Enumerators are
  // listed by hand, so a new one is unknown to reflection until it is added here.
  m.Enum<LocalizatorTidDetectiveAttribute::PatternType>(
       "Quarn.Engine.Localization.LocalizatorTidDetectiveAttribute+PatternType")
      .Value(LocalizatorTidDetectiveAttribute::PatternType::Auto, "Auto")
      .Value(LocalizatorTidDetectiveAttribute::PatternType::OnlyPattern, "OnlyPattern")
      .Value(LocalizatorTidDetectiveAttribute::PatternType::ForceNoPattern, "ForceNoPattern");

  // ---- localized texts ----
  m.Interface<ILocalizedText>("Quarn.Engine.Localization.ILocalizedText");
  // Holds the key and parameter fields for the localised components derived from it; their entries
  // name it as base and list only what they add.
  m.Class<LocalizedBehaviour>("Quarn.Engine.Localization.LocalizedBehaviour")
      .Base<MonoBehaviour>()
      .Abstract()
      .Field("_key", &LocalizedBehaviour::key_)
      .Field("_parameters", &LocalizedBehaviour::parameters_)
      .Field("_namedParameters", &LocalizedBehaviour::namedParameters_);
  // ILocalizedText is declared at this level, so LocalizedText and LocalizedRichText do not repeat
  // it.
  m.Class<LocalizedTextBase>("Quarn.Engine.Localization.LocalizedTextBase")
      .Base<LocalizedBehaviour>()
      .Interface<ILocalizedText>()
      .Abstract()
      .Field("_forceUpdate", &LocalizedTextBase::forceUpdate_);
  m.Class<LocalizedText>("Quarn.Engine.Localization.LocalizedText")
      .Base<LocalizedTextBase>()
      .DefaultConstructor()
      .Field("_targetText", &LocalizedText::targetText_);
  // "_targetText" is registered for LocalizedText as well. The two are siblings, each with its own
  // member, so neither name hides the other.
  m.Class<LocalizedRichText>("Quarn.Engine.Localization.LocalizedRichText")
      .Base<LocalizedTextBase>()
      .DefaultConstructor()
      .Field("_targetText", &LocalizedRichText::targetText_)
      .Field("_overrideText", &LocalizedRichText::overrideText_)
      .Field("_removeTags", &LocalizedRichText::removeTags_)
      .Field("_showTid", &LocalizedRichText::showTid_);
  // Derives from MonoBehaviour directly and has a "_keys" field of its own, so it is neither a
  // LocalizedBehaviour nor an ILocalizedText; code that walks those types does not reach it.
  m.Class<LocalizedDropDownRichText>("Quarn.Engine.Localization.LocalizedDropDownRichText")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_keys", &LocalizedDropDownRichText::keys_)
      .Field("_removeTags", &LocalizedDropDownRichText::removeTags_)
      .Field("_dropdown", &LocalizedDropDownRichText::dropdown_);

  // ---- right-to-left layout ----
  m.Class<LocalizedRtlChanger>("Quarn.Engine.Localization.LocalizedRtlChanger")
      .Base<MonoBehaviour>()
      .Abstract();
  // LocalizedRtlChanger registers no fields, so each changer lists its own target and switches,
  // even where names such as "_flipHorizontalAnchors" recur.
  m.Class<LocalizedRtlAnchorToCameraChanger>(
       "Quarn.Engine.Localization.LocalizedRtlAnchorToCameraChanger")
      .Base<LocalizedRtlChanger>()
      .DefaultConstructor()
      .Field("_anchor2Camera", &LocalizedRtlAnchorToCameraChanger::anchor2Camera_)
      .Field("_flipHorizontalAnchors", &LocalizedRtlAnchorToCameraChanger::flipHorizontalAnchors_);
  using GroupChanger = LocalizedRtlHorizontalLayoutGroupChanger;
  // The alias only shortens the member pointers; the registered name is still the full class name.
  m.Class<GroupChanger>("Quarn.Engine.Localization.LocalizedRtlHorizontalLayoutGroupChanger")
      .Base<LocalizedRtlChanger>()
      .DefaultConstructor()
      .Field("_targetHorizontalLayoutGroup", &GroupChanger::targetHorizontalLayoutGroup_)
      .Field("_flipHorizontalChildren", &GroupChanger::flipHorizontalChildren_)
      .Field("_flipHorizontalPadding", &GroupChanger::flipHorizontalPadding_)
      .Field("_flipHorizontalChildAligment", &GroupChanger::flipHorizontalChildAligment_);
  using RectChanger = LocalizedRtlRectTransformChanger;
  // Position and anchored position are separate switches with similar names. Pairing a string with
  // the wrong member of the same type would compile without a complaint, so check each pair when
  // editing.
  m.Class<RectChanger>("Quarn.Engine.Localization.LocalizedRtlRectTransformChanger")
      .Base<LocalizedRtlChanger>()
      .DefaultConstructor()
      .Field("_targetRectTransform", &RectChanger::targetRectTransform_)
      .Field("_flipHorizontalScale", &RectChanger::flipHorizontalScale_)
      .Field("_flipHorizontalPosition", &RectChanger::flipHorizontalPosition_)
      .Field("_flipHorizontalAnchors", &RectChanger::flipHorizontalAnchors_)
      .Field("_flipHorizontalPivot", &RectChanger::flipHorizontalPivot_)
      .Field("_flipHorizontalAnchoredPosition", &RectChanger::flipHorizontalAnchoredPosition_)
      .Field("_flipZRotation", &RectChanger::flipZRotation_);
  m.Class<LocalizedRtlRichTextChanger>("Quarn.Engine.Localization.LocalizedRtlRichTextChanger")
      .Base<LocalizedRtlChanger>()
      .DefaultConstructor()
      .Field("_targetText", &LocalizedRtlRichTextChanger::targetText_)
      .Field("_flipHorizontalTextAllignment",
             &LocalizedRtlRichTextChanger::flipHorizontalTextAllignment_)
      .Field("_forceSetRtl", &LocalizedRtlRichTextChanger::forceSetRtl_);
  // Unlike the changers above, its base is LocalizedBehaviour, so it also carries the key and
  // parameter fields.
  m.Class<LocalizedSiblingOrderSwitcher>("Quarn.Engine.Localization.LocalizedSiblingOrderSwitcher")
      .Base<LocalizedBehaviour>()
      .DefaultConstructor()
      .Field("_sibling1", &LocalizedSiblingOrderSwitcher::sibling1_)
      .Field("_sibling2", &LocalizedSiblingOrderSwitcher::sibling2_)
      .Field("_languages", &LocalizedSiblingOrderSwitcher::languages_);

  // ---- update and language services ----
  m.Class<RareRar::Code::Localizations::LocalizationsService>(
       "RareRar.Code.Localizations.LocalizationsService")
      .Interface<Service::IService>();
  // Abstract in C++ as well, with pure virtual methods and a protected constructor, so no default
  // constructor can be registered. The name mirrors the C++ namespace, with dots for "::".
  m.Class<Brisola::Lib::Localization::LanguageService>("Brisola.Lib.Localization.LanguageService")
      .Base<Service::ServiceBase>()
      .Abstract();
  // Has no asset menu attribute, unlike LocalizatorConfig: an abstract asset cannot be created
  // itself, only a concrete class derived from it.
  m.Class<Brisola::Lib::Localization::LocalizationConfigBase>(
       "Brisola.Lib.Localization.LocalizationConfigBase")
      .Base<ScriptableObject>()
      .Abstract();
}

}  // namespace Quarn::Engine::Localization

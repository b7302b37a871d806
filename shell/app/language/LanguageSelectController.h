#pragma once
// Fills and drives a language list: one entry per language (a language given twice gets one),
// sorted by the localiser's weight (the "Empty" entry of a second language first, then the
// device's language) and then by displayed name; the selected language coloured and, on the
// third frame once the layout has settled, scrolled into view when it reaches past the view's
// right edge. A tap raises LanguageSelected and reports the choice to analytics; the list
// changes no language itself.

#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "shell/app/language/LanguageSelectViews.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

class ILanguageSelectController {
 public:
  virtual ~ILanguageSelectController() = default;
  virtual void Initialize(GameContentId contentId, const std::string& selectedLanguage,
                          std::vector<std::string> languages, bool isSecondLanguage) = 0;
  virtual void Close() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual Base::Event<>& BackButtonClicked() = 0;
  virtual Base::Event<const std::string&>& LanguageSelected() = 0;
};

class LanguageSelectController final : public ControllerBase<LanguageSelectViewInformer>,
                                       public ILanguageSelectController {
 public:
  static constexpr const char* SecondLanguageTitleTid = "LanguageSelect_Title_Secondary";
  static constexpr const char* LanguageTitleTid = "Settings_PlaygroundLanguage_Select";

  explicit LanguageSelectController(Platform::Ref<LanguageSelectViewInformer> informer)
      : ControllerBase(std::move(informer)) {}
  ~LanguageSelectController() override;

  using ControllerBase::Initialize;
  void Initialize(GameContentId contentId, const std::string& selectedLanguage,
                  std::vector<std::string> languages, bool isSecondLanguage) override;
  void Close() override;
  void Hide() override;
  void Show() override;
  Base::Event<>& BackButtonClicked() override { return backButtonClicked_; }
  Base::Event<const std::string&>& LanguageSelected() override { return languageSelected_; }

  // The languages in list order, "Empty" first for a second language, each once.
  static std::vector<std::string> SortedLanguages(std::vector<std::string> languages);
  const std::map<std::string, Platform::Ref<LanguageSelectItemInformer>>& Items() const noexcept {
    return _items;
  }
  // Moves the items panel so that the entry's right edge plus 15 % of its width meets the
  // view's right edge, when it reaches past it.
  void FocusOn(const Platform::Ref<LanguageSelectItemInformer>& entry);

 private:
  void InformerOnUpdate();
  void OnLanguageSelected(const std::string& language);

  std::map<std::string, Platform::Ref<LanguageSelectItemInformer>> _items;
  GameContentId _contentId = GameContentId::Unknown;
  bool _isSecondLanguage = false;
  int _updateCounter = 0;
  Platform::Ref<LanguageSelectItemInformer> _focusLanguageSelectInformer;
  Base::Subscription update_;
  Base::Event<> backButtonClicked_;
  Base::Event<const std::string&> languageSelected_;
};

}  // namespace Velmoor::App

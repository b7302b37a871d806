#pragma once
// The classroom's content descriptor (content id 16, "Classroom"). Its bundles are looked up by
// name (the main bundles, then each section's), so it answers the bundle queries of a bundled
// content but hands out no bundle checker of its own: the checkers it is asked for accept
// nothing. Its saved results are the classroom service's, so the saved-data questions go there.

#include <memory>

#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Classroom {

class ClassroomGameContent final : public BundledGameContent {
 public:
  using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;

  ClassroomGameContent() = default;

  // The account's controller registered for the classroom service.
  std::shared_ptr<Rarerar::Data::IDataController> GetContentData(FunvaleAccount& account) override;
  // The service's answer; false without a service.
  bool HasSavedData() override;
  // The service's progress reset.
  void ClearSavedData(FunvaleAccount& account) override;

  bool LoadLevelsWithGame() const override { return false; }
  BundleChecker GetBundleCheckerForLevel(const SelectableLevel& level) override;
  BundleChecker GetDefaultBundleChecker() override;
  BundleChecker GetBundleChecker(bool loadLevelContents) override;
  BundleChecker GetBundleChecker(bool loadLevelContents,
                                 const ContentLanguageList* languages) override;

  // The document's fields: the view templates of the classroom's screens.
  TemplateReference LevelView;
  TemplateReference LevelResultView;
  TemplateReference PreassesmentResultView;
  TemplateReference LevelContinueView;
  TemplateReference SectionMapView;
  TemplateReference SectionsListView;
};

}  // namespace Velmoor::App::Classroom

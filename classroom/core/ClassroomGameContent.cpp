/*
 * Answers the shell's questions about the classroom as a content: saved-data calls go to the
 * registered IClassroomService, looked up afresh on each call, and bundle-checker requests get a
 * predicate that rejects whatever id it is given. No state is kept here, so a missing or replaced
 * service takes effect at the next call.
 */
#include "classroom/core/ClassroomGameContent.h"

#include <typeindex>

#include "classroom/core/ClassroomService.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Velmoor::App::Classroom {

namespace {

// The classroom's bundles are found by name; a checker asked for all the same takes none.
BundleChecker AcceptsNoBundle() {
  return [](const Brisola::Funvale::AssetBundles::BundleInstanceId&) { return false; };
}

std::shared_ptr<IClassroomService> ClassroomServiceOrNull() {
  return Quarn::Service::IService::GetOrNull<IClassroomService>();
}

}  // namespace

std::shared_ptr<Rarerar::Data::IDataController> ClassroomGameContent::GetContentData(
    FunvaleAccount& account) {
  // The key is the concrete service class, while the lookup above goes by interface; the
  // controller is found under this type.
  return account.GetContentData(std::type_index(typeid(ClassroomService)));
}

bool ClassroomGameContent::HasSavedData() {
  const std::shared_ptr<IClassroomService> service = ClassroomServiceOrNull();
  return service && service->HasSavedData();
}

// The account is ignored: the reset acts on whichever service is registered, and does nothing
// without one.
void ClassroomGameContent::ClearSavedData(FunvaleAccount& /*account*/) {
  if (const std::shared_ptr<IClassroomService> service = ClassroomServiceOrNull())
    service->ResetProgress();
}

BundleChecker ClassroomGameContent::GetBundleCheckerForLevel(const SelectableLevel& /*level*/) {
  return AcceptsNoBundle();
}
BundleChecker ClassroomGameContent::GetDefaultBundleChecker() { return AcceptsNoBundle(); }
BundleChecker ClassroomGameContent::GetBundleChecker(bool /*loadLevelContents*/) {
  return AcceptsNoBundle();
}
BundleChecker ClassroomGameContent::GetBundleChecker(bool /*loadLevelContents*/,
                                                     const ContentLanguageList* /*languages*/) {
  return AcceptsNoBundle();
}

}  // namespace Velmoor::App::Classroom

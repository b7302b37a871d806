/*
 * Registers a data controller for the learning plan's state data with the account, passing the
 * content class's own type index and the path from SaveFilePath.
 */
#include "games/learningplan/LearningPlanGameContent.h"

#include <typeindex>

#include "games/learningplan/LearningPlanStateData.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::LearningPlan {

void LearningPlanGameContent::RegisterContentData(FunvaleAccount& account) {
  account.RegisterContentData<Rarerar::Data::ContentDataController<LearningPlanStateData>>(
      std::type_index(typeid(LearningPlanGameContent)), SaveFilePath());
}

}  // namespace Velmoor::App::LearningPlan

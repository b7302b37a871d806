/*
 * Registers the controller that keeps a VideoStateData record at the content's save path;
 * VideoGameState::OnStart casts its storage to this same type, so the two must change together.
 */
#include "shell/content/video/VideoGameContent.h"

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/content/video/VideoStateData.h"

namespace Velmoor::App {

void VideoGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<Rarerar::Data::ContentDataController<VideoStateData>>(account,
                                                                                    SaveFilePath());
}

}  // namespace Velmoor::App

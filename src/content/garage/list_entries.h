// The templates of the shop lists' entries.
#pragma once

#include "engine/ui/screen_kit.h"

namespace palun {

// `palette` is the rim panel's colour buttons, which every entry listens to.
Template PartEntryTemplate(std::vector<Handle<Button>> palette = {});
Template CostumeEntryTemplate();
Template EnginePartEntryTemplate();

}  // namespace palun

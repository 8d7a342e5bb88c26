/*
 * Ties a system to its app and tracks the app's handles from construction on.
 */
#include "engine/system.h"

#include "engine/app.h"

namespace palun {

System::System(App& app) : app_(app) { Track(app.Handles()); }

}  // namespace palun

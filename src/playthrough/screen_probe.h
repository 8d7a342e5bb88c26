// Looks at a game as a player does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/scene.h"

namespace palun {

// By name, "Parent/Descendant" or "tag:TAG". Active ones come first.
std::vector<Object*> FindObjects(Scene& scene, std::string_view query);

// Scrolls the control into view and returns its centre, if a finger there would reach it.
Result<Vec2> ReachControl(Object& control);

std::vector<std::string> VisibleTexts(App& app);
// The controls that a finger can reach without scrolling.
std::vector<Object*> ReachableControls(App& app);
// Controls that overlap, are off screen or too small, and texts that are cut off.
std::vector<std::string> LayoutFaults(App& app);

}  // namespace palun

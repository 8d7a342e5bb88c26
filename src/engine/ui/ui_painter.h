#pragma once

#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/layout_pass.h"

namespace palun {

class Fonts;

// Turns laid-out images and texts into triangles, nearly all of them in one batch per scrolling list.
void PaintUi(std::span<const PlacedRect> rects, Fonts& fonts, float canvasScale, Overlay& overlay);

}  // namespace palun

/*
 * Turns text like "1280x720" into a size, or a Failure that quotes the text.
 */
#pragma once

#include <cstdio>
#include <string>

#include "engine/core/result.h"
#include "engine/math/math.h"

namespace palun {

// "1280x720"
inline Result<glm::ivec2> ParseScreenSize(const std::string& text) {
  glm::ivec2 size(0);
  int used = 0;
  // For "1280x720" %n stores 8, where the text must end, so "1280x720p" fails. Five digits a side
  // cannot overflow int.
  const bool whole =
      std::sscanf(text.c_str(), "%5dx%5d%n", &size.x, &size.y, &used) == 2 && text[used] == '\0';
  if (whole && size.x >= 320 && size.y >= 180 && size.x <= 8192 && size.y <= 8192) return size;
  return Failure{"'" + text + "' is no screen size. Give one from 320x180 to 8192x8192, such as 1280x720."};
}

}  // namespace palun

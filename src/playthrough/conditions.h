#pragma once

#include <functional>

#include "playthrough/script_line.h"

namespace palun {

class App;

struct Finding {
  bool holds;
  std::string found;  // what is the case
};

using Condition = std::function<Finding(App&)>;

// Takes a condition from the line.
Condition ParseCondition(ScriptLine& line);

}  // namespace palun

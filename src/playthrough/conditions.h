#pragma once

#include <functional>

#include "playthrough/script_line.h"

namespace palun {

class App;

struct Finding {
  bool holds;
  std::string found;  // what is the case
  // False when what the condition asks about is not there: then neither it nor its opposite holds.
  bool answerable = true;
};

using Condition = std::function<Finding(App&)>;

// Takes a condition from the line.
Condition ParseCondition(ScriptLine& line);

}  // namespace palun

#pragma once

#include "catalogue/costume.h"
#include "catalogue/motor.h"

namespace palun {

// A service of the App: the records of the garage last opened, which outlive it. Elsewhere only their
// IDs and names mean anything.
struct LastCatalogue {
  std::vector<Motor> motors;
  CostumeLists costumes;
};

}  // namespace palun

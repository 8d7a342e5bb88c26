#pragma once

#include "catalogue/costume.h"
#include "catalogue/motor.h"

namespace palun {

// Everything on sale, for those who need its IDs and names but not its objects, such as the save.
struct ShopCatalogue {
  std::vector<Motor> motors;
  CostumeLists costumes;
};

}  // namespace palun

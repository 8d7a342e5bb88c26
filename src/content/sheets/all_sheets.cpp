#include "content/sheets/sheet.h"

namespace palun {

// Each topic's sheets are made in a file of its own.

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  return sheets;
}

}  // namespace palun

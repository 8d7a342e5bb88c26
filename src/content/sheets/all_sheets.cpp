#include "content/sheets/sheet.h"

namespace palun {

// Each topic's sheets are made in a file of its own.
void AddBikeSheets(std::vector<Sheet>& sheets);
void AddMaterialSheets(std::vector<Sheet>& sheets);
void AddPeopleSheets(std::vector<Sheet>& sheets);
void AddPlaceSheets(std::vector<Sheet>& sheets);

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  AddMaterialSheets(sheets);
  AddBikeSheets(sheets);
  AddPlaceSheets(sheets);
  AddPeopleSheets(sheets);
  return sheets;
}

}  // namespace palun

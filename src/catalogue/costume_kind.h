/*
 * Lists the kinds of clothing and gives each its word, which becomes part of the settings keys.
 */
#pragma once

#include <array>
#include <string_view>

namespace palun {

enum class CostumeKind { Helm, Jacket, Boncengan, Ransel, Hoodie, Celana, Rambut, Sepatu };

inline constexpr std::array kCostumeKinds{CostumeKind::Helm,   CostumeKind::Jacket, CostumeKind::Boncengan,
                                          CostumeKind::Ransel, CostumeKind::Hoodie, CostumeKind::Celana,
                                          CostumeKind::Rambut, CostumeKind::Sepatu};

constexpr std::string_view CostumeWord(CostumeKind kind) {
  // Must keep the enum's order, as the kind's value is the index: Hoodie is 4 and gives the fifth
  // word.
  constexpr std::array kWords{"Helm",   "Jacket", "Boncengan", "Ransel",
                              "Hoodie", "Celana", "Rambut",    "Sepatu"};
  return kWords[static_cast<size_t>(kind)];
}

}  // namespace palun

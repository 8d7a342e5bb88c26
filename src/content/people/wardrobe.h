// The clothes on sale. A position in a table is an ID in saved games, so new rows go at the end.
#pragma once

#include <span>

#include "catalogue/costume_kind.h"
#include "content/people/fabrics.h"
#include "engine/modelling/shape.h"
#include "engine/render/material.h"

namespace palun {

// Something worn on one bone, and modelled about its joint. `make` is null for "none".
struct Accessory {
  const char* name;
  int price;
  Shape (*make)();
  Shape (*makeUnderHelmet)() = nullptr;  // hair only
};

// Something that bends with the body.
struct Clothing {
  const char* name;
  int price;
  MeshPtr (*make)();
};

struct JacketDesign {
  const char* name;
  int price;
  Color trousers;
  JacketCloth fabric;
};

// Helm, Rambut, Ransel or Sepatu.
std::span<const Accessory> Accessories(CostumeKind kind);
// Hoodie or Celana.
std::span<const Clothing> Clothes(CostumeKind kind);
std::span<const JacketDesign> Jackets();
Material JacketMaterial(const JacketDesign& design);

}  // namespace palun

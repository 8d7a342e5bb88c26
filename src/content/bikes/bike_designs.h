// The bikes and parts on sale, as plain tables. A position in a table is an ID in saved games, so
// new rows go at the end.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/bike_slot.h"
#include "engine/math/color.h"

namespace palun {

enum class BikeFamily { Street, Underbone, Sport, Trail, CityScooter, MaxiScooter, RetroScooter };
inline constexpr int kBikeFamilyCount = 7;

// Picks a family's nose and trim.
enum class BikeStyle { Classic, Square, Sharp };

// The face of the headlamp, in a housing of its own or let into the nose as the family has it. Of a pair,
// one sits each side of the middle.
enum class Headlamp { Round, Block, Trapezoid, Slim, Twin, TwinSlant, TwinRound, Stacked };

struct BikeDesign {
  std::string_view name;
  int price = 0;
  BikeFamily family = BikeFamily::Street;
  Color paint, secondPaint;  // the two paint slots as the bike leaves the factory
  Color stripe;
  BikeStyle style = BikeStyle::Classic;
  float bulk = 1;       // scales the width of the bodywork
  float tailRise = 0;   // metres
  float seatStep = 0;   // metres that the pillion's half of the seat stands above the family's
  float tailReach = 0;  // metres that the tail's tip runs on behind the family's; less is stubbier
  Headlamp headlamp = Headlamp::Round;

  constexpr bool IsAutomatic() const { return family >= BikeFamily::CityScooter; }
};

struct PartDesign {
  std::string_view name;
  int price = 0;
};

struct RimColor {
  std::string_view name;
  Color color;
};

std::span<const BikeDesign> BikeDesigns();
// Every bike offers the same entries, each fitted to its own frame.
std::span<const PartDesign> PartDesigns(BikeSlot slot);
std::span<const RimColor> RimColors();

}  // namespace palun

/*
 * Fills the engine-tuning puzzle for one bike and writes the notes that hint at its solution.
 * EngineOptions and EngineNotes both ask RightOption, which works the answer out from the bike and
 * category alone, so the two agree without anything being stored. The rows of kOptions, the cases
 * of DrawPart and kEngineCategories are matched by position, so a change of order in one has to be
 * made in all three.
 */
#include "content/garage/engine_parts.h"

#include "catalogue/motor.h"
#include "content/bikes/bike_designs.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"

namespace palun {
namespace {

struct Option {
  const char* name;
  int price;
  const char* suits;    // on its button
  const char* symptom;  // in the notes, when it is the right one
};

// Also the bound of the draw in RightOption, so changing it can change the right answers of
// existing bikes. The rows of kOptions and the tints in Picture have to keep up with it.
constexpr int kOptionCount = 3;

// In the order of kEngineCategories.
constexpr Option kOptions[kEngineCategories.size()][kOptionCount] = {
    {{"Koil Torsi", 600, "Api tebal di putaran bawah.", "tarikan bawah loyo"},
     {"Koil Harian", 800, "Api rata di putaran tengah.", "brebet di tengah"},
     {"Koil Racing", 1100, "Api tak putus di putaran atas.", "napas atas pendek"}},
    {{"Busi Panas", 300, "Tetap kering di mesin yang basah.", "busi selalu basah"},
     {"Busi Iridium", 700, "Mesin susah hidup langsung menyala.", "susah dihidupkan"},
     {"Busi Dingin", 500, "Menahan mesin yang ngelitik.", "sering ngelitik"}},
    {{"ECU Dataran", 1200, "Peta untuk udara pantai.", "dipakai di pantai"},
     {"ECU Gunung", 1300, "Peta untuk udara tipis pegunungan.", "dipakai di gunung"},
     {"ECU Kota", 1000, "Peta untuk jalan kota yang macet.", "dipakai di kota"}},
    {{"Oli Encer", 300, "Untuk mesin baru yang masih rapat.", "mesin masih baru"},
     {"Oli Kental", 300, "Untuk mesin tua yang sudah longgar.", "mesin sudah tua"},
     {"Oli Sintetis", 600, "Untuk mesin yang cepat panas.", "cepat panas"}},
    {{"Roller 8 gram", 400, "Ringan, kuat membawa beban berat.", "bebannya berat"},
     {"Roller 11 gram", 400, "Sedang, untuk jalan berkelok.", "rutenya berkelok"},
     {"Roller 14 gram", 400, "Berat, untuk trek lurus panjang.", "treknya lurus"}},
    {{"Piston Datar", 900, "Aman dengan bensin eceran.", "minum bensin eceran"},
     {"Piston Jenong", 1300, "Butuh bensin oktan tinggi.", "minum oktan tinggi"},
     {"Piston Tempa", 1500, "Tahan campuran etanol.", "minum etanol"}},
    {{"Karbu 24 mm", 800, "Pas dengan klep kecil.", "klepnya kecil"},
     {"Karbu 28 mm", 1100, "Pas dengan klep sedang.", "klepnya sedang"},
     {"Karbu 34 mm", 1500, "Pas dengan klep besar.", "klepnya besar"}},
};

// Fixed for good: players remember their mixes.
int RightOption(int bike, size_t category) { return Random(bike * 31 + category + 7).Int(0, kOptionCount); }

// Coordinates are for the 96 by 96 image that Picture makes. Later shapes cover earlier ones, so
// the order of the calls matters.
void DrawPart(Painter& paint, size_t category, Color tint) {
  constexpr Color kSteel = Color::Hex(0xC9CED8), kDark = Color::Hex(0x3A4050);
  switch (category) {
    case 0:
      paint.Line({60, 34}, {78, 20}, 7, kSteel)
          .Line({78, 20}, {84, 52}, 7, kSteel)
          .Rect({18, 30}, {46, 50}, tint, 10)
          .Rect({10, 50}, {62, 9}, kDark, 3);
      break;
    case 1:
      paint.Rect({44, 6}, {8, 14}, kSteel, 3)
          .Rect({38, 18}, {20, 34}, kWhite, 6)
          .Rect({38, 30}, {20, 7}, tint)
          .Rect({31, 50}, {34, 14}, kSteel, 3)
          .Rect({39, 64}, {18, 18}, tint)
          .Line({53, 84}, {46, 90}, 4, kSteel);
      break;
    case 2:
      // Draws five pins, at x 24 to 72. They start at y 68 and the case reaches down to 22 + 48 =
      // 70, so painting them first tucks their tops under it.
      for (float x = 24; x < 76; x += 12) paint.Line({x, 68}, {x, 80}, 5, kSteel);
      paint.Rect({12, 22}, {72, 48}, tint, 8).Rect({34, 34}, {28, 24}, kDark, 4);
      break;
    case 3:
      paint.Rect({28, 8}, {18, 14}, kSteel, 3)
          .Polygon({{24, 22}, {52, 22}, {74, 42}, {74, 88}, {22, 88}}, tint)
          .Circle({47, 62}, 14, kWhite);
      break;
    case 4:
      for (Vec2 centre : {Vec2(48, 28), Vec2(28, 64), Vec2(68, 64)})
        paint.Circle(centre, 19, tint).Circle(centre, 11, kSteel).Circle(centre, 5, kDark);
      break;
    case 5:
      // The rod starts at y 46, inside the piston that ends at 50, and is painted first so that
      // the piston hides the joint.
      paint.Line({48, 46}, {48, 74}, 12, kSteel)
          .Ring({48, 80}, 10, 6, kSteel)
          .Rect({22, 8}, {52, 42}, tint, 6)
          .Rect({22, 17}, {52, 4}, kDark)
          .Rect({22, 25}, {52, 4}, kDark);
      break;
    default:
      paint.Rect({36, 8}, {24, 26}, tint, 4)
          .Rect({28, 62}, {40, 26}, tint, 8)
          .Rect({8, 34}, {80, 28}, kSteel, 6)
          .Circle({48, 48}, 10, kDark);
  }
}

TexturePtr Picture(App& app, size_t category, int option) {
  // The option's name is the key of its texture, so two options with the same name would share one
  // picture.
  return app.Assets().Get<Texture>(kOptions[category][option].name, [&] {
    constexpr std::array kTints{Color::Hex(0x38A8F0), Color::Hex(0xF5B82E), Color::Hex(0xF0503C)};
    // The empty background has the tint's colour at zero alpha. Linear filtering blends
    // neighbouring pixels, and a background of another colour would show as a fringe round the
    // drawing.
    Image image(96, 96, kTints[option].WithAlpha(0));
    Painter paint(image);
    DrawPart(paint, category, kTints[option]);
    return Texture{.image = image, .filter = TextureFilter::Linear, .repeat = false};
  });
}

}  // namespace

RacikanMotor EngineOptions(App& app, int bike) {
  RacikanMotor motor{.automatic = BikeDesigns()[bike].IsAutomatic()};
  for (size_t category = 0; category < kEngineCategories.size(); ++category) {
    // The draw is seeded with bike * 31 + category + 7, so bike 2 in category 3 uses 62 + 3 + 7 =
    // 72 each time. Changing the seed, or the order of rows or options, would change answers that
    // players already know.
    motor.*kEngineCategories[category].correctIndex = RightOption(bike, category);
    for (int id = 0; id < kOptionCount; ++id) {
      // The id is the option's place in its row, the same numbering that RightOption returns. The
      // table's member pointers let one loop fill the fields of each category.
      const Option& option = kOptions[category][id];
      (motor.*kEngineCategories[category].options)
          .push_back({option.name, Picture(app, category, id), nullptr, option.price, option.suits, id});
    }
  }
  return motor;
}

std::string EngineNotes(int bike) {
  std::string notes = "Catatan montir: ";
  for (size_t category = 0; category < kEngineCategories.size(); ++category) {
    // EngineOptions fills these categories for each bike, but the notes pass over them on one that
    // is not automatic.
    if (kEngineCategories[category].automaticOnly && !BikeDesigns()[bike].IsAutomatic()) continue;
    notes += kOptions[category][RightOption(bike, category)].symptom;
    // The last category writes the full stop, so it must not be an automaticOnly one, or the notes
    // of other bikes would end in a comma.
    notes += category + 1 < kEngineCategories.size() ? ", " : ".";
  }
  return notes;
}

}  // namespace palun

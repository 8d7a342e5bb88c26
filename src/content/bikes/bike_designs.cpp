/*
 * Holds the bikes, parts and rim colours as constexpr arrays and hands them out as spans, which
 * stay valid for the whole run since the arrays are static. Rows are filled by position, so their
 * values follow the field order of the structs in the header. Parts are reached through kSlots,
 * which leads from a slot to its table. The entry number found there also picks the shape when a
 * model is built, so the tables and the modelling code have to agree on the order. The names
 * brought in by using enum share one scope and must not collide.
 */
#include "content/bikes/bike_designs.h"

namespace palun {
namespace {

using enum BikeFamily;
using enum BikeStyle;
using enum Headlamp;

// One palette for bikes and rims, so a change to kRed alters the bikes that wear it and a rim
// colour as well. A bike's row gives its colours in the order paint, second paint, stripe, and
// after the style come bulk, tail rise, seat step and tail reach. Badai 150 is thus lime with ink
// as its second paint and a pearl stripe, its bodywork at 0.95 of the family's width and its tail
// 0.02 m higher.
constexpr Color kRed = Color::Hex(0xD4141C), kMaroon = Color::Hex(0x7A1226), kOrange = Color::Hex(0xF56A0C),
                kYellow = Color::Hex(0xF7C312), kGold = Color::Hex(0xD9A93C), kLime = Color::Hex(0x6CC417),
                kForest = Color::Hex(0x14573A), kOlive = Color::Hex(0x667040), kMint = Color::Hex(0x86D6BC),
                kTeal = Color::Hex(0x0A9AA3), kSky = Color::Hex(0x5AB2EC), kBlue = Color::Hex(0x1450CC),
                kNavy = Color::Hex(0x16275E), kViolet = Color::Hex(0x6A2CB8), kPink = Color::Hex(0xF0649C),
                kBrown = Color::Hex(0x74452A), kCream = Color::Hex(0xF2E6C8), kPearl = Color::Hex(0xF1F2F4),
                kSilver = Color::Hex(0xAEB4BC), kSlate = Color::Hex(0x4A505A), kInk = Color::Hex(0x1A1B20);

// A race pays up to 3500: a first win buys a part, three buy a second bike.
// clang-format off
constexpr BikeDesign kBikes[] = {
    {"Rajawali 150",      0, Street,       kRed,    kInk,    kPearl,  Classic, 1.00f,  0.02f, 0.00f,  0.00f, Round},
    {"Kancil 110",     8000, Underbone,    kBlue,   kPearl,  kSky,    Square,  0.95f,  0.00f, 0.00f,  0.00f, Block},
    {"Badai 150",     16000, Sport,        kLime,   kInk,    kPearl,  Sharp,   0.95f,  0.02f, 0.00f,  0.00f, TwinSlant},
    {"Rimba 150",     12000, Trail,        kOrange, kPearl,  kNavy,   Sharp,   1.00f,  0.03f, 0.00f,  0.00f, Trapezoid},
    {"Lincah 110",     8500, CityScooter,  kSky,    kPearl,  kNavy,   Sharp,   0.95f,  0.03f, 0.00f,  0.03f, TwinSlant},
    {"Samudra 155",   18000, MaxiScooter,  kNavy,   kSilver, kGold,   Sharp,   1.00f,  0.02f, 0.04f,  0.00f, TwinSlant},
    {"Kenanga 125",   11000, RetroScooter, kMint,   kCream,  kPearl,  Classic, 1.00f,  0.00f, 0.00f,  0.00f, Round},
    {"Tangkas 125",   10000, CityScooter,  kRed,    kInk,    kPearl,  Square,  1.00f,  0.08f, 0.05f,  0.04f, Twin},
    {"Jawara 135",    14000, Street,       kInk,    kSlate,  kGold,   Square,  0.92f,  0.00f, 0.05f,  0.00f, Block},
    {"Melati 110",     9500, RetroScooter, kCream,  kMaroon, kMaroon, Sharp,   0.94f,  0.00f, 0.05f, -0.03f, TwinRound},
    {"Bangau 70",      9000, Underbone,    kForest, kCream,  kCream,  Classic, 0.90f, -0.03f, 0.05f, -0.03f, Round},
    {"Petir 250",     32000, Sport,        kRed,    kPearl,  kInk,    Square,  1.05f,  0.04f, 0.04f, -0.06f, Twin},
    {"Pipit 110",      9000, CityScooter,  kPink,   kPearl,  kViolet, Classic, 0.92f, -0.04f, 0.00f, -0.03f, Trapezoid},
    {"Belalang 125",  13000, Trail,        kLime,   kInk,    kPearl,  Square,  0.92f,  0.00f, 0.05f, -0.05f, Block},
    {"Musang 150",    15000, Underbone,    kYellow, kInk,    kInk,    Sharp,   1.02f,  0.07f, 0.00f,  0.07f, Trapezoid},
    {"Senopati 200",  20000, Street,       kBlue,   kSilver, kPearl,  Sharp,   1.12f,  0.08f, 0.00f,  0.08f, Trapezoid},
    {"Bahtera 160",   21000, MaxiScooter,  kPearl,  kSlate,  kRed,    Classic, 0.96f,  0.00f, 0.00f, -0.04f, Trapezoid},
    {"Kilat 150",     14500, CityScooter,  kYellow, kSlate,  kInk,    Sharp,   1.08f,  0.09f, 0.00f,  0.08f, Slim},
    {"Topan 250",     36000, Sport,        kBlue,   kSilver, kYellow, Sharp,   1.08f,  0.12f, 0.00f,  0.06f, Slim},
    {"Pusaka 100",    10500, Street,       kForest, kCream,  kCream,  Classic, 0.86f, -0.03f, 0.00f,  0.06f, TwinRound},
    {"Cempaka 150",   17000, RetroScooter, kYellow, kInk,    kInk,    Square,  1.06f,  0.05f, 0.10f,  0.04f, Stacked},
    {"Lereng 230",    22000, Trail,        kBlue,   kYellow, kPearl,  Sharp,   1.10f,  0.10f, 0.00f,  0.08f, Stacked},
    {"Nusa 250",      34000, MaxiScooter,  kMaroon, kInk,    kGold,   Square,  1.08f,  0.03f, 0.09f,  0.03f, Twin},
    {"Camar 125",     11500, Underbone,    kInk,    kRed,    kRed,    Sharp,   0.96f,  0.02f, 0.10f,  0.02f, TwinSlant},
    {"Pendekar 200",  28000, Sport,        kPearl,  kNavy,   kRed,    Classic, 0.96f,  0.00f, 0.10f, -0.03f, Round},
    {"Walet 125",     12500, CityScooter,  kViolet, kInk,    kLime,   Square,  1.04f, -0.02f, 0.14f, -0.02f, TwinRound},
    {"Kamboja 125",   13500, RetroScooter, kRed,    kPearl,  kPearl,  Classic, 1.05f,  0.05f, 0.00f,  0.06f, Round},
    {"Warok 225",     24000, Street,       kOrange, kInk,    kInk,    Square,  1.10f,  0.04f, 0.10f,  0.02f, Stacked},
    {"Jelajah 160",   26000, MaxiScooter,  kOlive,  kInk,    kOrange, Sharp,   0.94f,  0.08f, 0.00f,  0.06f, Slim},
    {"Capung 115",    10800, CityScooter,  kPearl,  kTeal,   kTeal,   Classic, 1.02f, -0.02f, 0.05f, -0.03f, Round},
    {"Gelatik 125",   12800, Underbone,    kViolet, kSilver, kPink,   Square,  1.05f,  0.04f, 0.05f,  0.08f, Slim},
    {"Seroja 150",    19000, RetroScooter, kSky,    kNavy,   kPearl,  Sharp,   1.02f, -0.03f, 0.13f, -0.04f, TwinRound},
    {"Maharaja 300",  45000, MaxiScooter,  kInk,    kGold,   kGold,   Classic, 1.10f,  0.00f, 0.14f,  0.00f, TwinRound},
    {"Sriti 160",     16500, CityScooter,  kSlate,  kOrange, kOrange, Sharp,   1.10f,  0.07f, 0.10f,  0.06f, Stacked},
    {"Perintis 175",  19500, Trail,        kCream,  kBrown,  kRed,    Classic, 1.04f, -0.02f, 0.10f, -0.02f, Round},
    {"Halilintar 600", 60000, Sport,       kInk,    kOrange, kOrange, Square,  1.12f,  0.12f, 0.08f,  0.08f, TwinRound},
    {"Anggrek 150",   23000, RetroScooter, kPink,   kCream,  kCream,  Square,  0.97f,  0.06f, 0.05f,  0.05f, Stacked},
};

// Entry 0 of each part table costs nothing and is the one a new model shows, so the first row has
// to stay the standard fitting, which here is no box at all.
constexpr PartDesign kBoxes[] = {
    {"Tanpa Box", 0}, {"Box Bulat", 900}, {"Box Aluminium", 1800}, {"Box Kurir", 1200}, {"Tas Gulung", 600}};
// The entries do not share one place on the bike: AddOnSteers is asked, by entry number, whether
// each goes on the steering or on the frame.
constexpr PartDesign kAddOns[] = {
    {"Behel", 0}, {"Visor", 500}, {"Pelindung Tangan", 600}, {"Crash Bar", 900}, {"Lampu Kabut", 1100},
    {"Tas Samping", 1500}};
// Serves both the front and the rear slot, so a row added here goes on sale for both wheels, as
// two separate parts.
constexpr PartDesign kRims[] = {
    {"Velg Standar", 0}, {"Jari-Jari Rapat", 900}, {"Palang Lima", 1300}, {"Palang Y", 1900},
    {"Palang Tiga", 2300}, {"Velg Dop", 2800}};
constexpr PartDesign kExhausts[] = {
    {"Knalpot Standar", 0}, {"Megafon", 1000}, {"Racing Pendek", 1600}, {"Kolong Dua Tak", 2400},
    {"Laras Ganda", 3200}};
// An entry is built from the lens of the bike's own bodywork, so one row can look different from
// bike to bike.
constexpr PartDesign kHeadlights[] = {
    {"Lampu Standar", 0}, {"Biled Cincin Biru", 800}, {"Biled Mata Merah", 1200}, {"Biled Ganda", 1700},
    {"Biled Garis", 2200}};
// A row says nothing of size: the model builder sets every entry on a strut from the bike's
// shockTop to its shockBottom.
constexpr PartDesign kShocks[] = {
    {"Shock Standar", 0}, {"Shock Selongsong", 500}, {"Shock Tabung Atas", 1200}, {"Shock Tabung Bawah", 1800},
    {"Shock Udara", 2600}};
constexpr PartDesign kDiscs[] = {
    {"Cakram Standar", 0}, {"Cakram Gelombang", 600}, {"Cakram Apung", 1200}, {"Cakram Gerigi", 1900}};
// Calipers hang on the fork sliders and not on the wheel, so they stay still while the disc turns.
constexpr PartDesign kCalipers[] = {
    {"Kaliper Standar", 0}, {"Kaliper 2 Piston", 500}, {"Kaliper 4 Piston", 1100}, {"Kaliper 6 Piston", 2000}};
constexpr PartDesign kArms[] = {
    {"Arm Standar", 0}, {"Arm Stabilizer", 1000}, {"Arm Pisang", 1800}, {"Arm Teralis", 2600}};
// One entry becomes two objects on the model, one on the front panel and one on the rear, which
// are shown and hidden together.
constexpr PartDesign kDecals[] = {
    {"Striping Standar", 0}, {"Garis Balap", 400}, {"Lidah Api", 900}, {"Bendera Finis", 1200}, {"Loreng Macan", 1600}};
// The entry number also picks the colour of the cover, through SeatColor.
constexpr PartDesign kSeats[] = {
    {"Jok Standar", 0}, {"Jok Papas", 500}, {"Jok Roti", 900}, {"Jok Tawon", 1400}, {"Jok Sandaran", 2000}};

// Leads from a slot's number to its table, so the rows must stand in the order of BikeSlot. A row
// too many does not compile, but a row missing at the end would leave an empty span, and that slot
// would have no parts and nothing to show as entry 0.
constexpr struct {
  std::string_view word;
  std::span<const PartDesign> entries;
} kSlots[kBikeSlotCount] = {
    {"Box", kBoxes}, {"Parts", kAddOns}, {"VelgFront", kRims}, {"VelgRear", kRims},
    {"Knalpot", kExhausts}, {"Biled", kHeadlights}, {"Shock", kShocks}, {"Piringan", kDiscs},
    {"Kaliper", kCalipers}, {"Arm", kArms}, {"Decal", kDecals}, {"Jok", kSeats}};

// Position 0 is the colour that the rims of a newly built model wear. RimMaterials turns the rows
// into materials in this same order, so a position finds both the name and the material.
constexpr RimColor kRimColors[] = {
    {"Merah", kRed}, {"Putih", kPearl}, {"Abu-abu", Color::Hex(0x8A8F96)}, {"Biru", kBlue},
    {"Sian", Color::Hex(0x14D2E6)}, {"Hijau", Color::Hex(0x14A038)}, {"Kuning", Color::Hex(0xFADC14)},
    {"Magenta", Color::Hex(0xE01CC8)}, {"Hitam", kInk}, {"Hijau Limau", Color::Hex(0x7FE80A)},
    {"Cokelat", Color::Hex(0x8A4A1E)}, {"Emas", kGold}, {"Hijau Kuning", Color::Hex(0xBEF03C)},
    {"Oranye", kOrange}, {"Merah Muda", Color::Hex(0xFF9CBE)}, {"Hijau Laut", Color::Hex(0x2E8B62)},
    {"Biru Baja", Color::Hex(0x4682B4)}, {"Ungu", kViolet}};
// clang-format on

}  // namespace

std::span<const BikeDesign> BikeDesigns() { return kBikes; }
// The slot is used directly as an index, so it must be a real slot and not the count. VelgRear,
// for instance, gives the six entries of kRims.
std::span<const PartDesign> PartDesigns(BikeSlot slot) { return kSlots[int(slot)].entries; }
std::span<const RimColor> RimColors() { return kRimColors; }
}  // namespace palun

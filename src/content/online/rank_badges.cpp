/*
 * Draws the rank medals and the card that shows the player's own. AddRankBadges stacks one hidden
 * badge per entry of kRankSteps, taking its look from the same index of kMedals. AddRankCard puts
 * that stack beside two empty labels and stores all three in the RankedManager, which has to fill
 * them.
 */
#include "content/online/rank_badges.h"

#include "modes/online/ranked/rank.h"
#include "modes/online/ranked/ranked_manager.h"

namespace palun {
namespace {

// The face shades from `top` to `bottom`; `rim` colours both its border and the pips.
struct Medal {
  // Each row of kMedals gives these in this order, then the icon.
  Color top, bottom, rim;
  Icon icon;
};

// From bronze up to a red-hot crown, in the order of the titles.
constexpr std::array<Medal, kRankSteps.size()> kMedals{{
    {Color::Hex(0xE0A56A), Color::Hex(0x7A4522), Color::Hex(0xF6C99A), Icon::Helmet},
    {Color::Hex(0xEEF2F7), Color::Hex(0x7D889C), Color::Hex(0xFFFFFF), Icon::Bike},
    {Color::Hex(0xFFE08A), Color::Hex(0xC7860E), Color::Hex(0xFFF2C4), Icon::Speed},
    {Color::Hex(0x7CF0BC), Color::Hex(0x137250), Color::Hex(0xC8FFE6), Icon::Star},
    {Color::Hex(0xCDA8FF), Color::Hex(0x5B2DB0), Color::Hex(0xEBDDFF), Icon::Wheelie},
    {Color::Hex(0xFF8A5C), Color::Hex(0xA8141F), Color::Hex(0xFFD0A8), Icon::Trophy},
}};

// The badge's object takes the title as its name, which is how the right one is found, so the two
// must match exactly.
void AddBadge(ScreenKit& ui, const Medal& medal, std::string_view title, int tier, float diameter) {
  const Widget badge = ui.Group(std::string(title), [&] {
    // A rim, a face that shades from the top like struck metal, and the tier's pips along its foot.
    const Widget face = ui.Box("Face", medal.top, UiImage::kRound).Size(diameter, diameter);
    auto& image = face.As<UiImage>();
    image.bottomColor = medal.bottom;
    // The floor of 3 takes over below a diameter of about 67; at the result card's 92 the border
    // is 4.14.
    image.borderWidth = std::max(3.0f, diameter * 0.045f);
    image.borderColor = medal.rim;
    ui.Box("Inner", kBlack.WithAlpha(0.22f), UiImage::kRound).Size(diameter * 0.66f, diameter * 0.66f);
    ui.Symbol(medal.icon, diameter * 0.4f, kWhite).At(Anchor::Centre, {0, diameter * 0.03f});
    // Its floor of 4 sets in at the same diameter as the border's. At 92 a pip is 5.52 wide, and
    // six with their gaps take about 50, which fits across the foot.
    const float pip = std::max(4.0f, diameter * 0.06f);
    ui.Row("Pips",
           [&] {
             // The lowest tier is 0 and still shows one pip; tier 5 shows six.
             for (int i = 0; i <= tier; ++i) ui.Box("Pip", medal.rim, UiImage::kRound).Size(pip, pip);
           })
        .Spacing(pip * 0.6f)
        .At(Anchor::Bottom, {0, diameter * 0.1f});
  });
  badge.Size(diameter, diameter).Hidden();
  for (Object* part : badge.Self().Children()) {
    // A child without a picture gives null here and is passed over.
    if (auto* picture = part->Get<UiImage>()) picture->blocksTouches = false;
  }
}

}  // namespace

Widget AddRankBadges(ScreenKit& ui, std::string name, float diameter) {
  const Widget badges = ui.Group(std::move(name), [&] {
    // Both tables are read with one index, so a title inserted into kRankSteps needs its medal at
    // the same place in kMedals.
    for (size_t tier = 0; tier < kRankSteps.size(); ++tier)
      AddBadge(ui, kMedals[tier], kRankSteps[tier].title, static_cast<int>(tier), diameter);
  });
  return badges.Size(diameter, diameter);
}

// Until `rank` fills it in, the card shows the caption alone: the badges are hidden and both
// labels empty.
Widget AddRankCard(ScreenKit& ui, RankedManager& rank, float badgeDiameter) {
  using namespace theme;
  return ui
      .Row("RankCard",
           [&] {
             rank.rankImagesParent = AddRankBadges(ui, "RankImages", badgeDiameter);
             ui.Column("Words", [&] {
                 ui.Label("Caption", "Peringkatmu").Style(Font::Regular, 16, kFaintText).Left();
                 rank.currentRankText = ui.Label("CurrentRank", "").Style(Font::Display, 28).Left();
                 rank.currentExpText = ui.Label("CurrentExp", "").Style(Font::Bold, 18, kAccent).Left();
               }).Spacing(2);
           })
      .Backed(kCard)
      .Padding(16, 12)
      .Spacing(18)
      .Aligned(Align::Start, Align::Centre);
}

}  // namespace palun

/*
 * Builds the free-ride panel for changing the bike and playing music, then wires it to a bike in a
 * second step. AddPitPanel lays out the canvas without needing a bike. LinkPitPanel later finds
 * the buttons on that canvas by name and hands them to controllers that work on the bike's parts.
 * The names are thus the contract between the two steps, and kTweakRows feeds both so that the
 * tuning buttons can't drift apart. The opener shows and hides the panel, and gives way to the
 * riding screen's drawer.
 */
#include "content/screens/pit_panel.h"

#include "appearance/accessories/accessory_toggles.h"
#include "appearance/accessories/tweak_panel.h"
#include "engine/ui/world_text.h"
#include "shell/ui_services/music_players.h"
#include "shell/ui_services/screen_services.h"

namespace palun {
namespace {

using Tweaks = SliderPositionControl;

// Ties one tuning row to the two fields of the control that take its buttons. As pointers to
// members they need no control yet, so the table can serve AddTweakCard, which runs before a
// control exists.
struct TweakRow {
  const char *name, *text;
  Handle<Button> Tweaks::*less, Tweaks::*more;
};

// The first string becomes part of two button names: "Roda" gives "KurangRoda" and "TambahRoda".
// Adding a row here creates its buttons and links them with no other change, as long as its name
// is new.
constexpr TweakRow kTweakRows[] = {
    {"Roda", "Posisi roda", &Tweaks::buttonMinus, &Tweaks::buttonPlus},
    {"LebarBan", "Lebar ban", &Tweaks::buttonScaleDownBan, &Tweaks::buttonScaleUpBan},
    {"UkuranBan", "Ukuran ban", &Tweaks::buttonGedeinDownBan, &Tweaks::buttonGedeinUpBan},
    {"MajuStang", "Maju stang", &Tweaks::buttonMinusPosXStang, &Tweaks::buttonPlusPosXStang},
    {"TinggiStang", "Tinggi stang", &Tweaks::buttonMinusPosYStang, &Tweaks::buttonPlusPosYStang},
};

// A button whose icon is a picture, which can be swapped.
Widget PictureButton(ScreenKit& ui, std::string name, Icon icon) {
  // The value of an Icon is its code point in the icon font, so it is encoded as a string of one
  // character and drawn as text.
  const auto code = static_cast<char32_t>(icon);
  Image image = RasterizeText(ui.Root().GetApp(), EncodeUtf8({&code, 1}), 72, theme::kText, Font::Icons);
  // The picture is shown at half its pixel size, so an image 72 pixels wide takes 36 units and
  // stays sharp on dense screens. The size has to be read here, before the image is moved into the
  // texture.
  const Vec2 size = Vec2(image.width, image.height) / 2.0f;
  const Widget button = ui.Button(std::move(name), Icon::None);
  ui.Inside(button.Self(), [&] {
    ui.Picture("Icon", std::make_shared<Texture>(Texture{.image = std::move(image), .repeat = false}), size);
  });
  return button;
}

// The names made here are the ones LinkPitPanel looks up, so a button renamed here must be renamed
// there too. The captions of the two lower buttons are starting texts; the one on "Spion" is later
// handed to the control as its status text.
void AddTweakCard(ScreenKit& ui) {
  ui.Panel("KartuSetel",
           [&] {
             for (const TweakRow& row : kTweakRows) {
               ui.Row(row.name, [&] {
                 ui.Label("Nama", row.text).Style(Font::Bold, 18).Left().Flex();
                 ui.Button(fmt::format("Kurang{}", row.name), Icon::Remove);
                 ui.Button(fmt::format("Tambah{}", row.name), Icon::Add);
               });
             }
             ui.Row("Lain", [&] {
               ui.Button("ResetBan", Icon::None, "Lebar Asli").Flex();
               ui.Button("Spion", Icon::None, "Spion Nonaktif ").Flex();
             });
           })
      .Size(350, 0)
      .At(Anchor::TopLeft, {186, 82});
}

// Two players share the card: one picks a file through a browser, the other takes a typed path.
// Their components live on children of the canvas root and not in the card, which starts hidden,
// so showing or hiding the card doesn't switch the players themselves.
void AddMusicPlayers(ScreenKit& ui) {
  auto& picked = ui.Root().AddChild("PemutarPilih").Add<MusicPlayerWithFileBrowser>();
  ui.Row("Musik", [&] {
    picked.loadButton = ui.Button("PilihMusik", Icon::Music, "Pilih Musik").Flex();
    const Widget play = ui.Button("PutarMusik", Icon::Play);
    picked.playPauseButton = play;
    // The kit names a button's symbol "Icon". The pause symbol goes into the same button, so the
    // player holds both and can show one in place of the other.
    picked.playIconObject = play.Self().FindChild("Icon");
    ui.Inside(play.Self(), [&] { picked.pauseIconObject = ui.Symbol(Icon::Pause, 30); });
  });
  picked.filePathText = ui.Note("");

  auto& typed = ui.Root().AddChild("PemutarKetik").Add<MusicPlayerUI>();
  typed.filePathInput = ui.Field("LokasiMusik", "atau ketik lokasi berkasnya");
  ui.Row("MusikKetik", [&] {
    typed.loadButton = ui.Button("MuatLokasi", Icon::Folder, "Muat").Flex();
    typed.playButton = ui.Button("PutarLokasi", Icon::Play);
    typed.pauseButton = ui.Button("JedaLokasi", Icon::Pause);
  });
}

// The panel and the riding screen's drawer share the top right corner, so opening one closes the other.
void ShareTheCornerWithTheDrawer(Scene& scene, TombolGame& opener) {
  // The drawer is built hidden, so a plain search would miss it.
  Object* drawer = scene.Find("Laci", Include::Hidden);
  const Object* menu = scene.Find("Menu");
  // Without a drawer or a menu button there is no corner to share, and the panel works on its own.
  if (!drawer || !menu) return;
  opener.Self().Get<Button>()->onClick.Add(*drawer, [drawer] { drawer->SetActive(false); });
  menu->Get<Button>()->onClick.Add(opener, [&opener] {
    // The call is a toggle, so without the check a press on the menu would open a closed panel
    // instead of leaving it alone.
    if (opener.isCanvasActive) opener.ToggleCanvasAndElements();
  });
}

// The seat lifts into whoever sits on it: it opens only with the rider off the bike, and closes as they get
// back on.
class SeatClearOfRider : public Component {
 public:
  // Runs on each update instead of on mounting, so it also catches a seat that was still open when
  // the rider got on. An active riding screen counts as seated: the button is locked and the seat
  // is told to close. Once that screen goes, the button works again.
  void OnUpdate(float /*dt*/) override {
    const bool seated = riding && riding->IsActive();
    if (seat->toggleButton) seat->toggleButton->interactable = !seated;
    if (seated) seat->Close();
  }

  Handle<ToggleJok> seat;
  Handle<Object> riding;
};

}  // namespace

// Call it after the riding screen is built: the drawer, the menu button and the speedometer are
// looked up here once, and a piece that isn't there yet is left unlinked without an error.
Object& AddPitPanel(Scene& scene) {
  ScreenKit ui(scene, "CanvasModif", 3);
  auto& opener = PictureButton(ui, "Modif", Icon::Wrench)
                     .At(Anchor::Top, {144, theme::kMargin})
                     .Self()
                     .Add<TombolGame>();
  // The opener lies outside this group, so it stays on screen to be pressed while the group is
  // hidden.
  opener.canvasToToggle = ui.Group("PanelModif").Fill();
  ui.Inside(*opener.canvasToToggle, [&] {
    // The music card is made before the main one because the "BukaMusik" button below needs it as
    // the thing to toggle.
    const Widget music = ui.Panel("KartuMusik", [&] { AddMusicPlayers(ui); })
                             .Size(350, 0)
                             .At(Anchor::TopRight, {374, 82})
                             .Hidden();
    ui.Panel("KartuModif",
             [&] {
               ui.Row("Judul", [&] {
                 ui.Title("Modif").Left().Flex();
                 // The close picture is built inside the panel but belongs to the opener, which
                 // takes it as its new icon.
                 opener.newIconObject = PictureButton(ui, "TutupModif", Icon::Close);
               });
               ui.Button("Spakbor", Icon::None, "Spakbor");
               ui.Button("TombolRadiator", Icon::None, "Radiator");
               ui.Row("Lain", [&] {
                 ui.Button("BukaJok", Icon::None, "Jok").Flex();
                 ui.Button("Setel", Icon::None, "Setel").Flex();
                 ui.Button("BukaMusik", Icon::Music).Toggles(music.Self());
               });
             })
        .Size(350, 0)
        .At(Anchor::TopRight, {theme::kMargin, 82});
    AddTweakCard(ui);
  });
  // A room's riding screen has no speedometer, so the link is optional. The text is taken from the
  // row's first child, so nothing may be put before the label in that row.
  if (const Object* speedometer = scene.Find("Spidometer")) {
    opener.imagesToToggle = {speedometer->Get<UiImage>()};
    opener.textsToToggle = {speedometer->Children().front()->Get<Text>()};
  }
  ShareTheCornerWithTheDrawer(scene, opener);
  return ui.Root();
}

// Expects the canvas that AddPitPanel returned, and a model whose parts are already built. The
// controllers go on one new object under the bike's root, which keeps them with the bike they
// change and not with the canvas.
void LinkPitPanel(const Object& canvas, const BikeModel& model, Object& riding) {
  // The result is used without a check, so each name asked for below must exist on the canvas and
  // belong to a button. FindDescendant takes a bare name, so these names must also be unique
  // across the cards.
  const auto button = [&](const std::string& name) { return canvas.FindDescendant(name)->Get<Button>(); };
  Object& holder = model.root->Root().AddChild("Aksesori Motor");
  auto& fenders = holder.Add<SpakborController>();
  fenders.spakborMotorArray = model.fenders;
  fenders.tombolSpakbor = button("Spakbor");
  // Label handles come from the buttons themselves, so a controller that changes its text writes
  // on the very button the player pressed.
  fenders.tombolLabel = fenders.tombolSpakbor->label;

  auto& seat = holder.Add<ToggleJok>();
  seat.jok = model.seatHinge;
  seat.toggleButton = button("BukaJok");
  seat.buttonText = seat.toggleButton->label;
  // This guard acts on the seat controller made just above: it locks its button and closes it
  // while `riding` is active.
  auto& clear = holder.Add<SeatClearOfRider>();
  clear.seat = seat;
  clear.riding = riding;

  auto& radiator = holder.Add<ToggleRadiator>();
  radiator.radiator = model.radiator;
  radiator.spinner = model.fan;
  radiator.bodyMesh = model.body;
  radiator.toggleButton = button("TombolRadiator");
  radiator.buttonText = radiator.toggleButton->label;

  auto& tweaks = holder.Add<Tweaks>();
  tweaks.scaleStep = 0.05f;
  // The card itself is given to the control as its pop-up, with "Setel" from the main card as the
  // button that goes with it.
  tweaks.Popup = canvas.FindDescendant("KartuSetel");
  tweaks.costumButton = button("Setel");
  tweaks.buttonResetBanScale = button("ResetBan");
  tweaks.spionAktifNonAktifButton = button("Spion");
  tweaks.TextStatusSpion = tweaks.spionAktifNonAktifButton->label;
  for (const TweakRow& row : kTweakRows) {
    // The member pointer selects which field to fill. For "Roda" this sets buttonMinus to
    // "KurangRoda", and the next line sets buttonPlus to "TambahRoda".
    tweaks.*row.less = button(fmt::format("Kurang{}", row.name));
    tweaks.*row.more = button(fmt::format("Tambah{}", row.name));
  }
}

}  // namespace palun

// "Sarvo-Launcher": the server list, and behind it the lobby.
#include "appearance/loading/motor_modifan_load.h"
#include "catalogue/keys.h"
#include "content/bikes/bike_catalogue.h"
#include "content/online/servers.h"
#include "content/places/garage_room.h"
#include "content/scenes/scenes.h"
#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "modes/online/lobby/create_and_join.h"
#include "modes/online/lobby/room_list.h"
#include "modes/online/lobby/server_choice.h"

namespace palun {
namespace {

using namespace theme;

// The page below starts at this height, which leaves room for one touch-sized row with a margin on
// either side.
constexpr float kBarHeight = kTouchSize + 2 * kMargin;
// The space the page leaves free at the bottom. The bar that Foot() puts there is 48 high, so
// check one when changing the other.
constexpr float kFootHeight = 76;
constexpr float kSideWidth = 400;
constexpr size_t kLongestRoomName = 16;  // characters; of any width they fit the service's limit

// Builder for one server's button. The label starts empty and is reached through button.label.
void BuildServerButton(Object& root) {
  ScreenKit ui(root);
  auto& button = root.Add<Button>();
  ui.RootAs(Layout::Flow::Column).Backed(kControl, 20).Aligned(Align::Centre, Align::Centre).Size(190, 170);
  ui.Symbol(Icon::Globe, 64, kAccent);
  button.label = ui.Label("Label", "").Style(Font::Display, 26);
}

// Builder for one line of the room list. The button sits on the root, so a tap anywhere on the
// line calls JoinRoom on the Room beside it.
void BuildRoomEntry(Object& root) {
  ScreenKit ui(root);
  auto& room = root.Add<Room>();
  root.Add<Button>().onClick.Add(room, &Room::JoinRoom);
  ui.RootAs(Layout::Flow::Row).Backed(kControl).Padding(18, 0).Spacing(14).Size(0, 64);
  ui.Symbol(Icon::Group, 30, kAccent);
  room.Name = ui.Label("Name", "").Style(Font::Bold, 22).Left().Flex();
  ui.Label("Action", "Gabung").Style(Font::Bold, 18, kAccent);
  ui.Symbol(Icon::Right, 28, kAccent);
}

// The player's bike on the turntable behind the cards, with the parts it was given in the garage.
class ShowroomBike : public Component {
 public:
  void OnCreate() override {
    const int chosen = Store().GetInt(keys::kSelectedMotor);
    // A stored choice that is no valid index falls back to the first bike: with five designs, a
    // stored 7 or -1 becomes 0.
    const int bike = InRange(chosen, BikeDesigns()) ? chosen : 0;
    const BikeModel model = BuildBikeModel(Self(), bike);
    auto& fitter = model.root->Add<MotorModifanLoad>();
    // The record carries the same index as the model built above, so that the parts fitted next
    // belong to the bike on show.
    fitter.motor = MotorRecord(bike, model);
    fitter.ActivateModificationsForMotor(*model.root, fitter.motor);
  }
};

// Keeps out of sight what would be untrue or useless before there is a connection.
class ShowWhileConnected : public Component {
 public:
  // The connection is asked for each frame, so losing it hides the objects again without any
  // event. Visibility that other code sets on a listed object lasts no longer than the next late
  // update.
  void OnLateUpdate(float /*dt*/) override {
    for (Object* object : objects) SetActive(object, Net(*this).IsConnected());
  }

  std::vector<Handle<Object>> objects;
};

// Builds the launcher's canvas and hands its widgets to the three components that run it. The
// object is a temporary that is gone once Build() returns, so a click handler may capture
// components or the App, but not `this` or the `ui` member. The layout bodies may capture by
// reference because they run during the build.
class LauncherScreen {
 public:
  explicit LauncherScreen(Scene& scene)
      : ui(scene, "CanvasLauncher"),
        servers(scene.AddObject("ServerSwitcher").Add<PhotonAPPIDSwitcher>()),
        lobby(scene.AddObject("CreateAndJoin").Add<CreateAndJoin>()),
        rooms(scene.AddObject("RoomList").Add<RoomListUI>()),
        connectedOnly(ui.Root().Add<ShowWhileConnected>().objects) {}

  void Build() {
    ui.Box("Shade", kVeil.WithAlpha(0.45f)).Fill();
    TopBar();
    // Both share the page's area. The lobby is shown by connection state, while the server list is
    // handed to `servers` as its ListServer.
    ui.Group("Page", [&] { LobbyPage(), ServerList(); }).Fill(kMargin, kBarHeight, kMargin, kFootHeight);
    Foot();
    lobby.notificationPanel = ui.Toast("NotificationPanel", Icon::Gift, "Terima kasih sudah menonton!");
  }

 private:
  // The title takes up the spare width, so whatever `extras` adds ends up at the right end of the
  // row. By default it adds nothing.
  void Heading(
      Icon icon, std::string_view text, const ScreenKit::Body& extras = [] {}) {
    ui.Row("Heading", [&] {
      ui.Symbol(icon, 26, kAccent);
      ui.Title(text).Style(Font::Display, 22).Left().Flex();
      extras();
    });
  }
  // Returns the widget so that the caller can still size it before storing it in a component.
  Widget Field(std::string name, std::string_view placeholder, size_t characters) {
    const Widget field = ui.Field(std::move(name), placeholder);
    field.As<TextField>().characterLimit = characters;
    return field;
  }

  void TopBar() {
    const Widget topBar = ui.Row("TopBar", [&] {
      // The connection is closed before the garage is loaded, so it is not carried into that
      // scene. The handler holds the App, which outlasts both this screen and the scene.
      ui.Button("Garage", Icon::Back, "Garasi").OnClick(servers, [&app = servers.GetApp()] {
        app.Service<NetClient>().Disconnect();
        app.LoadScene("GameShop");
      });
      ui.Title("Main Bareng").Shadowed();
      ui.Spacer();
      servers.statusText = ui.Chip("Status", Icon::Globe, "").Style(Font::Bold, 18);
      connectedOnly.push_back(ui.Button("GantiServer", Icon::Link, "Ganti Server")
                                  .OnClick(servers, &PhotonAPPIDSwitcher::GantiServer));
    });
    topBar.Spacing(14).Along(Anchor::Top, kTouchSize, kMargin, kMargin);
  }

  void LobbyPage() {
    const Widget page = ui.Group("Lobby", [&] {
      const Widget cards = ui.Row("Cards", [&] {
        const Widget side = ui.Column("Side", [&] { ProfileCard(), CreateCard(), CodeCard(); });
        // The side column keeps its fixed width, and the rooms card beside it stretches over the
        // rest.
        side.Spacing(12).Size(kSideWidth, 0);
        RoomsCard();
      });
      cards.Spacing(12).Aligned(Align::Start, Align::Stretch).Fill();
      // Has to come after the cards: the dialogs are attached to the name tile that ProfileCard()
      // stores in lobby.cname.
      NicknameDialogs();
    });
    // One entry for the whole page is enough to hide all of its cards while there is no
    // connection.
    connectedOnly.push_back(page.Fill());
  }

  void ProfileCard() {
    ui.Panel("Profile", [&] {
      ui.Row("Who", [&] {
          ui.Symbol(Icon::Helmet, 40, kAccent);
          lobby.NicknameUser = ui.Label("Welcome", "").Style(Font::Bold, 18).Left().Flex();
          lobby.cname = ui.Tile("ChangeName", Icon::Edit, "Nama");
        }).Spacing(12);
      ui.Button("Ranked", Icon::Trophy, "Balap Ranked 1 vs 1")
          .OnClick(lobby, &CreateAndJoin::LoadSceneRanked);
    });
  }

  void CreateCard() {
    ui.Panel("Create", [&] {
      Heading(Icon::Add, "Buat Room");
      // The join field below has the same limit, so a name that can be entered here can also be
      // typed there in full.
      lobby.input_Create = Field("RoomName", "Nama room", kLongestRoomName);
      ui.Row("Capacity", [&] {
        ui.Label("Caption", "Maks. pemain (1-10)").Style(Font::Regular, 18, kFaintText).Left().Flex();
        lobby.inputMaxRoom = Field("MaxPlayers", "1-10", 3).Size(90, kTouchSize);
        // Prefilled with the largest number the caption allows, so a player who leaves the field
        // alone asks for a room of ten.
        lobby.inputMaxRoom->SetText("10");
      });
      ui.Row("Kinds", [&] {
        lobby.createButton = ui.Button("CreateRoom", Icon::Globe, "Buat Publik")
                                 .Accent()
                                 .Flex()
                                 .OnClick(lobby, &CreateAndJoin::CreateRoom);
        lobby.createPrivateRoomButton = ui.Button("CreatePrivateRoom", Icon::Lock, "Buat Privat")
                                            .Flex()
                                            .OnClick(lobby, &CreateAndJoin::CreatePrivateRoom);
      });
    });
  }

  void CodeCard() {
    const Widget code = ui.Panel("Code", [&] {
      ui.Row("Line", [&] {
        ui.Note("Room privat hanya bisa dimasuki dengan kodenya. Bagikan ke temanmu.").Flex();
        lobby.input_PrivateRoomCode = Field("PrivateCode", "Kode", 5).Size(120, kTouchSize);
        // The field only shows the code, and the player cannot type in it. Its five characters
        // match the limit of the field where a friend enters the code, so change both together.
        lobby.input_PrivateRoomCode->interactable = false;
      });
    });
    code.Aligned(Align::Centre, Align::Stretch).Flex();
  }

  void RoomsCard() {
    ui.Panel("Rooms", [&] {
        Heading(Icon::Group, "Daftar Room", [&] {
          ui.Button("RefreshRooms", Icon::Replay, "Segarkan").OnClick(rooms, &RoomListUI::RefreshRoomList);
          ui.Button("ReloadLobby", Icon::Sync, "Muat Ulang").OnClick(rooms, &RoomListUI::ReloadSceneWithSync);
        });
        // The hint and the list lie in the same group, so the hint can stand in the list's place
        // while there are no rooms.
        const Widget listing = ui.Group("Listing", [&] {
          rooms.emptyHint = ui.Column("NoRooms", [&] {
                                ui.Symbol(Icon::Bike, 72, kFaintText.WithAlpha(0.5f));
                                ui.Label("Hint", "Belum ada room. Buat satu dan ajak temanmu!")
                                    .Style(Font::Regular, 20, kFaintText);
                              }).Aligned(Align::Centre, Align::Centre);
          // The component is given the object inside the scroll view, not the view itself, so that
          // entries added to it scroll.
          rooms.content = ui.List("RoomEntries").Fill(8, 8, 8, 8).As<ScrollView>().content->Self();
        });
        listing.Backed(kBlack.WithAlpha(0.25f)).Flex();
        rooms.RoomPrefab = {"Room", BuildRoomEntry};
        rooms.feedbackText = ui.Label("ListFeedback", "").Style(Font::Regular, 15, kFaintText).Left();
        JoinRow();
      }).Flex();
  }

  // Offers two ways in, each with its own field and button: a room's name, or the code of a
  // private room.
  void JoinRow() {
    ui.Row("Join", [&] {
        lobby.input_Join = Field("JoinName", "Nama room", kLongestRoomName).Flex();
        lobby.joinButton =
            ui.Button("JoinRoom", Icon::Play, "Gabung").OnClick(lobby, &CreateAndJoin::JoinRoom);
        ui.Box("Divider", kEdge).Size(2, 40);
        lobby.input_JoinPrivateRoomCode = Field("JoinCode", "Kode privat", 5).Size(150, kTouchSize);
        lobby.joinPrivateRoomButton =
            ui.Button("JoinPrivateRoom", Icon::Lock, "Masuk").OnClick(lobby, &CreateAndJoin::JoinPrivateRoom);
      }).Spacing(10);
    // Codes are in capitals, whichever way they are typed.
    TextField& code = *lobby.input_JoinPrivateRoomCode;
    // The whole text is converted at each change, so pasted text is covered as well: "ab3de"
    // becomes "AB3DE", and digits stay as they are.
    code.onValueChanged.Add(code, [&code](std::string text) {
      // toupper is undefined for negative values other than EOF, and a plain char can be negative
      // for bytes outside ASCII, hence the cast to unsigned char first.
      for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      code.SetText(text);
    });
  }

  void NicknameDialogs() {
    constexpr size_t kRoomToType = 20;  // more than is allowed, so that the refusal can explain
    constexpr char kRule[] =
        "Paling banyak 10 huruf. Pemain lain melihatnya di atas kepalamu dan di obrolan.";
    lobby.PopupNickname = ui.Dialog("PopupNickname", "Siapa namamu?", 480, "", [&] {
      ui.Note(kRule);
      lobby.input_NickName = Field("NickName", "Nama panggilan", kRoomToType);
      lobby.saveNickNameButton = ui.Button("SaveNickName", Icon::Check, "Simpan")
                                     .Accent()
                                     .OnClick(lobby, &CreateAndJoin::SaveNickName);
    });
    // The first name and a later change have separate fields and separate save methods, so a new
    // rule for one has to be added to the other as well.
    const Widget change = ui.Dialog("ChangeNamePanel", "Ganti nama", 480, "CloseChangeName", [&] {
      ui.Note(kRule);
      lobby.input_NickName2 = Field("NewNickName", "Nama baru", kRoomToType);
      ui.Button("SaveNewNickName", Icon::Check, "Simpan")
          .Accent()
          .OnClick(lobby, &CreateAndJoin::GantiSaveNickName);
    });
    // The tile is wrapped as a Widget again to give it the toggle, so the same tile both opens and
    // closes the panel.
    Widget(lobby.cname->Self()).Toggles(change.Self());
    for (Object* veil : {lobby.PopupNickname.Get(), &change.Self()})
      veil->Get<UiImage>()->cornerRadius = kRadius + 4;
  }

  // Gives the server component its ids, the builder for its buttons and an empty row to hold them.
  // No button is made here, so a new server needs an entry in kServerIds and no change to the
  // layout.
  void ServerList() {
    servers.appIDs.assign(kServerIds.begin(), kServerIds.end());
    servers.appIDButtonPrefab = {"Server", BuildServerButton};
    const Widget listServer = ui.Column("ListServer", [&] {
      ui.Title("Pilih Server").Style(Font::Display, 40);
      ui.Label("Hint", "Kamu dan temanmu harus memilih server yang sama.")
          .Style(Font::Regular, 20, kFaintText);
      servers.appIDButtonContainer = ui.Row("Servers").Spacing(18).Padding(0, 22);
      servers.reasonText = ui.Label("Reason", "").Style(Font::Bold, 20, kBad);
    });
    // High on the page, so that the bike on the turntable shows beneath.
    servers.ListServer = listServer.Backed(kPanel.WithAlpha(0.6f), kRadius + 4)
                             .Aligned(Align::Start, Align::Centre)
                             .Padding(0, 20)
                             .Fill();
  }

  void Foot() {
    const Widget foot = ui.Row("Foot", [&] {
      ui.Symbol(Icon::Info, 24, kAccent);
      lobby.feedbackText2 = ui.Label("Feedback", "").Style(Font::Bold, 19, kAccent).Left().Flex();
      // The lobby's feedback is hidden until there is a connection, while the connection text
      // beside it is not on the list and stays readable during connecting.
      connectedOnly.emplace_back(lobby.feedbackText2->Self());
      lobby.feedbackText = ui.Label("Connection", "").Style(Font::Regular, 16, kFaintText);
    });
    foot.Backed().Padding(16, 0).Spacing(10).Along(Anchor::Bottom, 48, kMargin, kMargin);
  }

  // Members are initialised in the order of declaration, and connectedOnly is obtained through
  // ui.Root(), so `ui` has to stay above it.
  ScreenKit ui;
  PhotonAPPIDSwitcher& servers;
  CreateAndJoin& lobby;
  RoomListUI& rooms;
  // Refers to the list inside the ShowWhileConnected component, so what is pushed during the build
  // takes effect there and outlives this object.
  std::vector<Handle<Object>>& connectedOnly;
};

}  // namespace

void BuildLauncherScene(Scene& scene) {
  // The lit end of the workshop, with its sign and tool wall, behind the cards, and the player's bike
  // going round beneath them.
  Object& turntable = BuildGarageRoom(scene).SetRotation(Euler(0, -55, 0));
  // The turning begins from the angle set above, which decides the side of the bike that is seen
  // first.
  TurnSlowly(turntable);
  // The component builds the bike on its own object, so putting it on the turntable makes the bike
  // turn along.
  turntable.Add<ShowroomBike>();
  // The camera looks back along -z and down by 21 degrees. Its line of sight crosses z = 0 at
  // about 3.0 - 4.4 × tan 21°, or 1.3 above the ground, so what stands lower there appears in the
  // bottom half of the picture.
  scene.AddObject("Main Camera", {0, 3.0f, 4.4f}, Euler(21, 180, 0)).Add<Camera>().fieldOfView = 50;
  LauncherScreen(scene).Build();
}

}  // namespace palun

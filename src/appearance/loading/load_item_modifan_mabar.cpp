/*
 * Makes the local player's bike in an online room and tells the other players how it looks.
 * OnCreate publishes the stored choices as player properties, then InstantiateMotor creates the
 * bike through the network, finds its fitter and view, and has Fit put on the parts and send them.
 * Players who join later are answered one by one. A routine may shift the bike to a free place
 * just after the start, and another waits for the room to be left before the shop scene loads.
 */
#include "appearance/loading/load_item_modifan_mabar.h"

#include "appearance/loading/motor_modifan_load_mabar.h"
#include "appearance/paint/stored_color.h"
#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/physics/rigid_body.h"

namespace palun {
namespace {

constexpr float kBacklogArrives = 1;  // seconds after the bike is made
constexpr float kSetOff = 0.5f;       // metres from where the bike was made

}  // namespace
namespace {

using enum BikeSlot;

}  // namespace

void LoadItemModifanMabar::OnCreate() {
  currentMotorIndex = Store().GetInt(keys::kSelectedMotor);
  NetClient& net = Net(*this);
  // Leaves before any handler is added or any bike is made, as everything below needs the
  // connection.
  if (!net.IsConnected()) return GetApp().LoadScene("Sarvo-Launcher");
  net.playerEntered.Add(*this, [this](const NetPlayer& newcomer) { Answer(newcomer); });
  net.playerLeft.Add(*this, [this](const NetPlayer& leaver) { Farewell(leaver); });
  // The chosen motor's scene object is spared, because TemplateName still reads its name. It is
  // hidden further down, and the networked copy takes its place.
  for (int i = 0; i < std::ssize(listMotors); ++i) {
    if (i != currentMotorIndex && listMotors[i].GameObjekMotor) listMotors[i].GameObjekMotor->Destroy();
  }
  LoadLocalData();
  UpdatePlayerProperties();
  for (const Motor& record : listMotors) SetActive(record.GameObjekMotor.Get(), false);
  InstantiateMotor(Store().GetInt(keys::kSelectedMotor));
}

// These are the values as stored. Fit later replaces the six part indices with ones checked
// against the bike's record, so they should not be used to index part lists before that.
void LoadItemModifanMabar::LoadLocalData() {
  const SettingsStore& store = Store();
  selectedKnalpotIndex = store.GetInt(keys::PartSelected(Knalpot));
  selectedItemShockIndex = store.GetInt(keys::PartSelected(Shock));
  selectedItemKaliperIndex = store.GetInt(keys::PartSelected(Kaliper));
  selectedVelgRearIndex = store.GetInt(keys::PartSelected(VelgRear));
  selectedVelgFrontIndex = store.GetInt(keys::PartSelected(VelgFront));
  selectedPiringanIndex = store.GetInt(keys::PartSelected(Piringan));
  selectedVelgColorIndex = store.GetInt(keys::RimColor(VelgFront));
  selectedVelgRearColorIndex = store.GetInt(keys::RimColor(VelgRear));
  currentHelmIndex = store.GetInt(keys::CostumeSelected(CostumeKind::Helm));
  currentJacketIndex = store.GetInt(keys::CostumeSelected(CostumeKind::Jacket));
}

void LoadItemModifanMabar::UpdatePlayerProperties() {
  const SettingsStore& store = Store();
  NetProperties properties{{keys::kSelectedMotor, store.GetInt(keys::kSelectedMotor)},
                           {"selectedVelgColorIndex", store.GetInt(keys::RimColor(VelgFront))},
                           {"selectedVelgRearColorIndex", store.GetInt(keys::RimColor(VelgRear))},
                           // The property's name has no "Item" in it.
                           {"selectedPiringanIndex", store.GetInt(keys::PartSelected(Piringan))}};
  // For these slots the property has the same name as the store's key; the ones above are spelled
  // out by hand.
  for (BikeSlot slot : {Knalpot, Shock, Kaliper, VelgRear, VelgFront}) {
    properties[keys::PartSelected(slot)] = store.GetInt(keys::PartSelected(slot));
  }
  Net(*this).SetPlayerProperties(properties);
}

Vec3 LoadItemModifanMabar::GetSpawnPosition() const { return RowPosition(SpawnPlace()); }

long LoadItemModifanMabar::SpawnPlace() const {
  const NetClient& net = Net(*this);
  const int actor = net.LocalPlayer().actor;
  // Counts the players with a lower actor number. In a room with actors 2, 5 and 9, actor 9 gets
  // place 2 this way, and place 8 by its number alone.
  return spawnByPlaceInRoom ? std::ranges::count_if(net.CurrentRoom().players,
                                                    [actor](const NetPlayer& p) { return p.actor < actor; })
                            : actor - 1;
}

// Wraps round the row: with 8 places, place 11 stands at row 3, three offsets along x from the
// base. When spawnPlaces is 0 the row has no end.
Vec3 LoadItemModifanMabar::RowPosition(long place) const {
  const Vec3 base = spawnPosition ? spawnPosition->Position() : kZero;
  // Actor numbers are not reused, so in a room that has seen many players they run past any row.
  const long row = spawnPlaces > 0 ? place % spawnPlaces : place;
  return base + Vec3(spawnOffset * static_cast<float>(row), 0, 0);
}

// The others' bikes come with the room's backlog, after this one has been made, and one of them may
// stand in its place: parked there, or not yet ridden off by a player who came before the row started
// again. Until its rider sets off, the bike then takes the row's next free place instead.
Routine LoadItemModifanMabar::StepAside(Handle<Object> bike, long place) {
  const Vec3 given = RowPosition(place);
  // Looks at the ground distance alone, without height, and leaves out the bike itself. With an
  // offset of 4 m, another bike nearer than 3 m takes the spot.
  const auto taken = [&](Vec3 spot) {
    return std::ranges::any_of(GetScene().FindAllWithTag("PlayerMotor"), [&](const Object* other) {
      const Vec3 apart = other->Position() - spot;
      return other != bike.Get() && Length(Vec2(apart.x, apart.z)) < spawnOffset * 0.75f;
    });
  };
  const double until = GetApp().GetClock().time + kBacklogArrives;
  while (GetApp().GetClock().time < until) {
    co_await NextFrame();
    // Checked after each wait, since the bike may have been destroyed or ridden off in the
    // meantime. A bike on its way must not be pulled back into the row.
    if (!bike || Distance(bike->Position(), given) > kSetOff) co_return;
    // A free spot now may be filled by a bike that arrives a moment later, so the watch goes on
    // until the time is up.
    if (!taken(given)) continue;
    // Visits each other place of the row once, as RowPosition wraps the sum: from row 2 of 4 it
    // tries 3, 0 and 1.
    for (long step = 1; step < spawnPlaces; ++step) {
      const Vec3 spot = RowPosition(place + step);
      if (taken(spot)) continue;
      GetLog().Info("Tempat motor sudah terisi, pindah {} tempat.", step);
      bike->SetWorldPose({spot, kIdentity});
      if (auto* body = bike->Get<RigidBody>()) body->Stop();
      co_return;
    }
    // With the whole row taken, the bike stays where it is.
    co_return;
  }
}

std::string LoadItemModifanMabar::TemplateName(const Motor& record) const {
  // The scene object's name comes first and the template's name is the fallback. The network
  // creates the bike by this name.
  return record.GameObjekMotor ? record.GameObjekMotor->Name() : record.motorTemplate.name;
}

void LoadItemModifanMabar::InstantiateMotor(int motorIndex) {
  // The index comes straight from the store, so it is checked before the list is read.
  if (!InRange(motorIndex, listMotors) || TemplateName(listMotors[motorIndex]).empty()) {
    return GetLog().Error("Selected motor or GameObjekMotor is null!");
  }
  const Vec3 position = GetSpawnPosition();
  Object* bike =
      Net(*this).Objects().Instantiate(TemplateName(listMotors[motorIndex]), {position, kIdentity});
  if (!bike) return GetLog().Error("Failed to instantiate motor!");
  bike->SetPosition(position).SetRotation(kIdentity).SetActive(true);
  pv = bike->Get<NetworkView>();
  motorModifanLoad = bike->GetInChildren<MotorModifanLoadMabar>(Include::Hidden);
  // Has to follow the search for the fitter, whose record it prefers. It runs before the check for
  // a missing fitter, so the colour can be sent even without one.
  LogAndSyncMotorMaterial();
  if (!motorModifanLoad)
    return GetLog().Error("MotorModifanLoadMabar component not found on instantiated motor!");
  Fit(*bike);
  // Without a fixed number of places there is no other place to move to.
  if (spawnPlaces > 0) StartRoutine(StepAside(bike, SpawnPlace()));
}

// With the bike's own record, which names the bike's own objects, and the parts that this bike owns.
void LoadItemModifanMabar::Fit(Object& bike) {
  MotorModifanLoadMabar& fitter = *motorModifanLoad;
  Motor& record = fitter.motor;
  // The pointers write the checked indices back into the members, so the fitter, the message to
  // the others and the later answers to newcomers all use the same numbers.
  for (const auto& [slot, index] : {std::pair<BikeSlot, int*>{Knalpot, &selectedKnalpotIndex},
                                    {Shock, &selectedItemShockIndex},
                                    {Kaliper, &selectedItemKaliperIndex},
                                    {VelgRear, &selectedVelgRearIndex},
                                    {VelgFront, &selectedVelgFrontIndex},
                                    {Piringan, &selectedPiringanIndex}}) {
    *index = FittedPart(Store(), slot, record.IDMotor, record.Parts(slot).size());
  }
  fitter.ActivateModificationsForMotor(bike, record, selectedKnalpotIndex, selectedItemShockIndex,
                                       selectedItemKaliperIndex, selectedVelgRearIndex,
                                       selectedVelgFrontIndex, selectedVelgColorIndex,
                                       selectedVelgRearColorIndex, selectedPiringanIndex);
  // The parts are on the local copy by now; only the owner of the bike reports them.
  if (!pv || !pv->IsMine()) return;
  fitter.SendMotorMaterialColorToOthers();
  fitter.SendModificationsToOthers(currentMotorIndex, selectedKnalpotIndex, selectedItemShockIndex,
                                   selectedItemKaliperIndex, selectedVelgRearIndex, selectedVelgFrontIndex,
                                   selectedVelgColorIndex, selectedVelgRearColorIndex, selectedPiringanIndex);
}

void LoadItemModifanMabar::LogAndSyncMotorMaterial() {
  const int bike = Store().GetInt(keys::kSelectedMotor);
  if (!InRange(bike, listMotors))
    return GetLog().Error("[LogAndSyncMotorMaterial] Motor index out of range!");
  // The bike's own record holds the paint it wears; the scene's may hold none.
  const Motor& record = motorModifanLoad ? motorModifanLoad->motor : listMotors[bike];
  if (record.ModifanWarnas.empty() || !record.ModifanWarnas[0].material) {
    return GetLog().Error("[LogAndSyncMotorMaterial] No material found for this motor!");
  }
  const MaterialPtr& material = record.ModifanWarnas[0].material;
  GetLog().Info("[LogAndSyncMotorMaterial] Material: {} for Motor: {}", material->name, record.NamaMotor);
  SendMotorColorToOthers(material->color);
}

void LoadItemModifanMabar::SendMotorColorToOthers(Color color) {
  // This view belongs to the object that carries this component, whereas pv belongs to the bike.
  NetworkView* view = Self().Get<NetworkView>();
  if (!view) return;
  // Buffered, so players who join later receive it as well. The colour travels as four separate
  // numbers.
  view->Call("SyncMotorMaterialColor", Receivers::OthersBuffered, color.r, color.g, color.b, color.a);
  GetLog().Info("[SendMotorColorToOthers] Sent color: {}", RgbaHex(color));
}

// Tells a newcomer how this player's bike looks: its body colour, and its rims' colours.
void LoadItemModifanMabar::Answer(const NetPlayer& newcomer) {
  if (!pv || !pv->IsMine()) return;
  const int bike = Store().GetInt(keys::kSelectedMotor);
  // Stays null when the index is out of range or there is no fitter. The body colour is then left
  // out, but the rims are still sent.
  const MaterialPtr body =
      InRange(bike, listMotors) && motorModifanLoad ? motorModifanLoad->GetCurrentMotorMaterial() : nullptr;
  if (body) {
    motorModifanLoad->SendMotorColorToOthers(body->color);
    motorModifanLoad->SendBedaMotorColorToOthers(bike, body->color);
  }
  // The rim indices are the ones fitted at the start, while the rim colours are read afresh from
  // the store and so include a choice made during the ride.
  pv->Call("SyncVelgColorsForPlayer", newcomer, selectedVelgFrontIndex, selectedVelgRearIndex,
           Store().GetInt(keys::RimColor(VelgFront)), Store().GetInt(keys::RimColor(VelgRear)));
}

void LoadItemModifanMabar::Farewell(const NetPlayer& leaver) {
  GetLog().Info("Player left the room: {}", leaver.nickname);
  if (Net(*this).IsMasterClient()) GetLog().Info("This client is the master client now.");
}

void LoadItemModifanMabar::ExitRoomAndLoadGameShop() {
  // The flag is set and tested in one step, so a second press does not leave the room twice or
  // start a second routine.
  if (std::exchange(leaving_, true)) return;
  if (Net(*this).InRoom()) Net(*this).LeaveRoom();  // the rider may have left it already
  StartRoutine(LeaveThenGoHome());
}

// The choices made during the ride are already stored, so nothing read at the start is written back.
Routine LoadItemModifanMabar::LeaveThenGoHome() {
  // Waits until the room is left and the client is ready again. A lost connection also ends the
  // wait, so the player is not held here.
  const NetClient& net = Net(*this);
  while (net.InRoom() || (net.IsConnected() && !net.IsReady())) co_await NextFrame();
  // Read for the log alone; the scene loads whether or not a colour is stored.
  if (const std::optional<Color> color = ReadStoredColor(Store(), colorKey)) {
    GetLog().Info("[SavePlayerColorData] Saved color: {}", RgbaHex(*color));
  }
  GetApp().LoadScene("GameShop");
}

}  // namespace palun

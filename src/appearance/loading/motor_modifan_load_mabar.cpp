/*
 * Keeps all clients' copies of an online bike looking alike. On creation each copy takes its own
 * body materials; the owner's copy then paints itself from the settings store and, inside a room,
 * sends its body colour. The Send methods make buffered calls by name through the network view,
 * and the Sync methods answer them on the other copies. Both the owner's fitting and a received
 * one end in Fit, which shows the chosen parts and then paints the rims. Receivers work from the
 * values sent, never from their own store, which holds another player's choices.
 */
#include "appearance/loading/motor_modifan_load_mabar.h"

#include "appearance/paint/stored_color.h"
#include "engine/net/net_client.h"
#include "engine/render/renderers.h"

namespace palun {
namespace {

using enum BikeSlot;

// A stored channel that is missing counts as full.
Color ReadBodyColor(const SettingsStore& store, const std::string& stem) {
  // Stored colours go through SoundColor just as received ones do in the Sync methods. With only R
  // stored, as 0.2, it is given 0.2, 1, 1, 1.
  return SoundColor(store.GetFloat(stem + "R", 1), store.GetFloat(stem + "G", 1),
                    store.GetFloat(stem + "B", 1), store.GetFloat(stem + "A", 1));
}

}  // namespace

std::string RgbaHex(Color color) {
  // Converting to bytes first gives two digits per channel: opaque red, 1, 0, 0, 1, reads
  // FF0000FF.
  const Color32 bytes(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

// Goes through the scene's bikes, hidden ones included, at each call. Bikes without a view or an
// owner are passed over, so a null result can also mean that the player's bike is not there yet.
MotorModifanLoadMabar* MotorModifanLoadMabar::OfPlayer(Scene& scene, int actor) {
  for (MotorModifanLoadMabar* bike : scene.FindAllOfType<MotorModifanLoadMabar>(Include::Hidden)) {
    const NetPlayer* owner = bike->View() ? bike->View()->Owner() : nullptr;
    if (owner && owner->actor == actor) return bike;
  }
  return nullptr;
}

void MotorModifanLoadMabar::DeclareCalls(NetworkView& view) {
  using Self = MotorModifanLoadMabar;
  // These strings are what the Send methods pass to Call, so a name has to change in both places.
  // The arguments must also keep the order of the method's parameters.
  view.OnCall("SyncMotorMaterialColor", *this, &Self::SyncMotorMaterialColor);
  view.OnCall("SyncBedaMotorMaterialColor", *this, &Self::SyncBedaMotorMaterialColor);
  view.OnCall("SyncVelgColorsForPlayer", *this, &Self::SyncVelgColorsForPlayer);
  view.OnCall("SyncAllModifications", *this, &Self::SyncAllModifications);
}

// Runs inside the creation of the copy, before anything is told to it.
void MotorModifanLoadMabar::OnCreate() {
  // Comes first, and on every copy: painting before this would colour the catalogue's material and
  // with it other bikes of the model.
  OwnMaterials();
  // Other players' copies stop here, since the store on this client describes the local player's
  // bike. They keep the template's look until their owner's calls arrive.
  if (!IsMine()) return;
  LoadMotorBodyColor();
  LoadColor();
  LoadColorRear();
  // The saved indices go in as they are, so the store ends up with the same values; what matters
  // here is the painting.
  ChangeVelgColors(Store().GetInt(keys::RimColor(VelgFront)), Store().GetInt(keys::RimColor(VelgRear)));
}

// The body paint is the catalogue's, shared by every bike of the model until this copy takes its own.
void MotorModifanLoadMabar::OwnMaterials() {
  if (motor.ModifanWarnas.empty() || !motor.ModifanWarnas[0].material) return;
  // Held in a pointer of its own because the record's entry is replaced below, while the loop
  // needs the original to compare with.
  const MaterialPtr shared = motor.ModifanWarnas[0].material;
  for (MeshRenderer* renderer : Self().GetAllInChildren<MeshRenderer>(Include::Hidden)) {
    for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
      // Compares the material itself, not its name or colour, so slots showing anything but the
      // body paint stay shared.
      if (renderer->materials[slot] != shared) continue;
      bodyMaterials_.push_back(renderer->OwnMaterial(slot));
      GetLog().Info("[Material Clone] Created unique material for renderer: {}", renderer->Self().Name());
    }
  }
  // From here on the record's first entry belongs to this copy. With three painted slots it is the
  // first of the three; with none it is a plain copy, so that SetBodyColor still cannot reach the
  // catalogue.
  motor.ModifanWarnas[0].material =
      bodyMaterials_.empty() ? std::make_shared<Material>(*shared) : bodyMaterials_[0];
  GetLog().Info("[Material Clone] Created {} unique body materials for '{}'.", bodyMaterials_.size(),
                Self().Name());
}

void MotorModifanLoadMabar::SetBodyColor(Color color) {
  if (!motor.ModifanWarnas.empty() && motor.ModifanWarnas[0].material)
    motor.ModifanWarnas[0].material->color = color;
  // The record's entry is normally the first of these and just gets the same colour twice. The
  // write above counts when the list is empty.
  for (const MaterialPtr& material : bodyMaterials_) material->color = color;
}

void MotorModifanLoadMabar::LoadMotorBodyColor() {
  // The red channel alone decides whether a colour was saved. Without it the method ends before
  // the sending too, so the other copies keep their default as well.
  if (!Store().HasKey(colorKey + "R")) {
    return GetLog().Warning("[LoadMotorBodyColor] No saved color found, using default.");
  }
  const Color color = ReadBodyColor(Store(), colorKey);
  if (GetCurrentMotorMaterial()) {
    SetBodyColor(color);
    GetLog().Info("[LoadMotorBodyColor] Applied saved color: {}", RgbaHex(color));
  }
  // Has to follow SetBodyColor, because the colour sent is read from the material and not from the
  // store.
  if (Net(*this).InRoom()) SendMotorMaterialColorToOthers();
}

// Saves and paints on this client only. The other copies learn of rim colours through
// SyncAllModifications or SyncVelgColorsForPlayer.
void MotorModifanLoadMabar::ChangeVelgColors(int frontColorIndex, int rearColorIndex) {
  Store().SetInt(keys::RimColor(VelgFront), frontColorIndex);
  Store().SetInt(keys::RimColor(VelgRear), rearColorIndex);
  Store().Save();
  ApplyFrontColor(frontColorIndex);
  ApplyRearColor(rearColorIndex);
  GetLog().Info("[ChangeVelgColors] FrontColorIndex: {}, RearColorIndex: {}", frontColorIndex,
                rearColorIndex);
}

void MotorModifanLoadMabar::ApplyFrontColor(int colorIndex) {
  // The rim comes from this client's store, which fits the owner's copy only. Receivers call
  // PaintRim with the index they were sent.
  const int rim = FittedPart(Store(), VelgFront, motor.IDMotor, motor.Parts(VelgFront).size());
  if (PaintRim(VelgFront, rim, colorIndex)) {
    GetLog().Info("[ApplyFrontColor] Front Velg Index: {}, Color: {}", rim, colorIndex);
  }
}

void MotorModifanLoadMabar::ApplyRearColor(int colorIndex) {
  const int rim = FittedPart(Store(), VelgRear, motor.IDMotor, motor.Parts(VelgRear).size());
  if (PaintRim(VelgRear, rim, colorIndex)) {
    GetLog().Info("[ApplyRearColor] Rear Velg Index: {}, Color: {}", rim, colorIndex);
  }
}

// False when there is no such rim. A front rim that cannot take the colour says nothing; a rear one does.
bool MotorModifanLoadMabar::PaintRim(BikeSlot rim, int rimIndex, int colorIndex) {
  const std::vector<PartEntry> rims = motor.Parts(rim);
  if (!InRange(rimIndex, rims)) return false;
  const PartEntry& entry = rims[rimIndex];
  const bool paintable =
      entry.FirstObject() && InRange(colorIndex, entry.colors) && entry.FirstObject()->Get<MeshRenderer>();
  // The result says that the rim exists, not that it was painted. Colour 6 on a front rim with
  // four colours skips SetColor and still returns true; on a rear rim SetColor is called all the
  // same, with the log to report to.
  if (paintable || rim == VelgRear) entry.SetColor(colorIndex, GetLog());
  return true;
}

MaterialPtr MotorModifanLoadMabar::GetCurrentMotorMaterial() const {
  if (motor.ModifanWarnas.empty()) {
    GetLog().Error("[GetCurrentMotorMaterial] No material found for Motor: {}", motor.NamaMotor);
    return nullptr;
  }
  // One entry is enough to read the colour from, as SetBodyColor gives all body materials the same
  // one.
  const MaterialPtr& material = motor.ModifanWarnas[0].material;
  if (material) {
    GetLog().Info("[GetCurrentMotorMaterial] Retrieved Material: {} for Motor: {}", material->name,
                  motor.NamaMotor);
  }
  return material;
}

void MotorModifanLoadMabar::ActivateModificationsForMotor(
    Object& instantiatedMotor, Motor& motorComponent, int selectedKnalpotIndex, int selectedItemShockIndex,
    int selectedItemKaliperIndex, int selectedVelgRearIndex, int selectedVelgFrontIndex,
    int selectedVelgColorIndex, int selectedVelgRearColorIndex, int selectedPiringanIndex) {
  // Fitting is filled by position, in the order of its fields, with rear rim before front. All are
  // int, so the compiler would accept two swapped values without a word.
  Fit(instantiatedMotor, motorComponent,
      {selectedKnalpotIndex, selectedItemShockIndex, selectedItemKaliperIndex, selectedVelgRearIndex,
       selectedVelgFrontIndex, selectedVelgColorIndex, selectedVelgRearColorIndex, selectedPiringanIndex});
}

void MotorModifanLoadMabar::ApplyModifications(Motor& motorComponent, int selectedKnalpotIndex,
                                               int selectedItemShockIndex, int selectedItemKaliperIndex,
                                               int selectedVelgRearIndex, int selectedVelgFrontIndex,
                                               int selectedVelgColorIndex, int selectedVelgRearColorIndex,
                                               int selectedPiringanIndex) {
  Object* parent = motorComponent.GameObjekMotor;
  // The record must already point at an object of the created bike, as the search starts from that
  // object's root.
  if (!parent) return GetLog().Error("Motor instance is null. Cannot apply modifications.");
  GetLog().Info("Applying modifications for motor: {}", motorComponent.NamaMotor);
  // From the top of the bike: a rider's bike keeps its rear wheel outside the model.
  Fit(parent->Root(), motorComponent,
      {selectedKnalpotIndex, selectedItemShockIndex, selectedItemKaliperIndex, selectedVelgRearIndex,
       selectedVelgFrontIndex, selectedVelgColorIndex, selectedVelgRearColorIndex, selectedPiringanIndex});
}

// Online bikes carry only these slots; the others stay as the template has them.
void MotorModifanLoadMabar::Fit(Object& bike, Motor& record, const Fitting& fitting) {
  const std::pair<BikeSlot, int> shown[] = {{VelgFront, fitting.velgFront}, {VelgRear, fitting.velgRear},
                                            {Knalpot, fitting.knalpot},     {Kaliper, fitting.kaliper},
                                            {Shock, fitting.shock},         {Piringan, fitting.piringan}};
  // A part is represented by its first object here, unlike in the base class, which goes through
  // all objects of a part.
  const auto find = [&bike](const PartEntry& part) {
    return part.FirstObject() ? FindChildObject(&bike, part.FirstObject()->Name()) : nullptr;
  };
  // Everything is hidden before anything is shown. In a single pass, a later part that names the
  // same object as the chosen one would hide it again.
  for (const auto& [slot, index] : shown) {
    for (const PartEntry& part : record.Parts(slot)) SetActive(find(part), false);
  }
  for (const auto& [slot, index] : shown) {
    const std::vector<PartEntry> parts = record.Parts(slot);
    // An index outside the list leaves the slot bare: with three parts, 0 to 2 show one and 3
    // shows none.
    if (!InRange(index, parts)) continue;
    if (slot == Knalpot) GetLog().Info("Knalpot '{}' dipasang, indeks {}.", parts[index].name, index);
    Object* found = find(parts[index]);
    // Only rims and Knalpot are reported when missing from the bike; the other slots pass in
    // silence.
    const bool warns = slot == VelgFront || slot == VelgRear || slot == Knalpot;
    if (!found && warns && parts[index].FirstObject()) {
      GetLog().Warning("{} '{}' was not found on the motor.", SlotWord(slot),
                       parts[index].FirstObject()->Name());
    }
    SetActive(found, true);
  }
  // PaintRim looks the rims up in this component's motor, not in the record passed in, so both
  // must describe the same bike.
  PaintRim(VelgFront, fitting.velgFront, fitting.velgColor);
  PaintRim(VelgRear, fitting.velgRear, fitting.velgRearColor);
  GetLog().Info("Warna VELG DEPAN ID: {}", fitting.velgColor);
}

void MotorModifanLoadMabar::SendMotorMaterialColorToOthers() {
  const MaterialPtr material = GetCurrentMotorMaterial();
  if (!material) return GetLog().Error("[SendMotorMaterialColorToOthers] Motor material tidak ditemukan!");
  NetworkView* view = View();
  // Only the owner may speak for the bike. On another player's copy this ends without a message.
  if (!view || !view->IsMine()) return;
  const Color color = material->color;
  view->Call("SyncMotorMaterialColor", Receivers::OthersBuffered, color.r, color.g, color.b, color.a);
  // Carries the same colour with the selected bike's number. Receivers compare that number with
  // their own record and refuse it if it differs, whereas the call before it paints regardless.
  view->Call("SyncBedaMotorMaterialColor", Receivers::OthersBuffered, Store().GetInt(keys::kSelectedMotor),
             color.r, color.g, color.b, color.a);
  GetLog().Info("[SendMotorMaterialColorToOthers] Warna {} dikirim oleh Player '{}'", RgbaHex(color),
                Net(*this).LocalPlayer().nickname);
}

// The bike's number is not sent: the call arrives at the copies of this very bike, which have its
// record already.
void MotorModifanLoadMabar::SendModificationsToOthers(int /*selectedMotor*/, int knalpotIndex, int shockIndex,
                                                      int kaliperIndex, int rearVelgIndex, int frontVelgIndex,
                                                      int velgColorIndex, int velgRearColorIndex,
                                                      int piringanIndex) {
  if (NetworkView* view = View()) {
    GetLog().Info("Sending modifications to others");
    // Eight integers in the order of SyncAllModifications, rear rim before front. A change on one
    // side only would fit the wrong parts without an error.
    view->Call("SyncAllModifications", Receivers::OthersBuffered, knalpotIndex, shockIndex, kaliperIndex,
               rearVelgIndex, frontVelgIndex, velgColorIndex, velgRearColorIndex, piringanIndex);
  } else {
    GetLog().Error("Motor '{}' has no network view: its modifications are not sent.", Self().Name());
  }
  // Takes front before rear, the reverse of the call above. It is logged even when there was no
  // view to send through.
  DebugLogVelgDetails(Net(*this).LocalPlayer(), frontVelgIndex, rearVelgIndex, velgColorIndex,
                      velgRearColorIndex);
}

void MotorModifanLoadMabar::SendMotorColorToOthers(Color color) {
  NetworkView* view = View();
  if (!view) return GetLog().Error("[SendMotorColorToOthers] No network view on '{}'.", Self().Name());
  // Sends the colour it is given and does not paint this copy, so a caller who wants both also
  // needs SetBodyColor.
  view->Call("SyncMotorMaterialColor", Receivers::OthersBuffered, color.r, color.g, color.b, color.a);
  GetLog().Info("[SendMotorColorToOthers] Sent color: {}", RgbaHex(color));
}

// The index has to equal the IDMotor of this bike's record, or the receivers log an error and keep
// their paint.
void MotorModifanLoadMabar::SendBedaMotorColorToOthers(int motorIndex, Color color) {
  NetworkView* view = View();
  if (!view) return GetLog().Error("[SendBedaMotorColorToOthers] No network view on '{}'.", Self().Name());
  view->Call("SyncBedaMotorMaterialColor", Receivers::OthersBuffered, motorIndex, color.r, color.g, color.b,
             color.a);
  GetLog().Info("[SendBedaMotorColorToOthers] Sent color: {} for Motor Index: {}", RgbaHex(color),
                motorIndex);
}

void MotorModifanLoadMabar::DebugLogVelgDetails(const NetPlayer& player, int frontIndex, int rearIndex,
                                                int frontColor, int rearColor) const {
  GetLog().Info(
      "[DebugVelgDetails] Player: {}, Front Velg Index: {}, Rear Velg Index: {}, Front Velg Color: {}, Rear "
      "Velg Color: {}",
      player.nickname, frontIndex, rearIndex, frontColor, rearColor);
}

std::string MotorModifanLoadMabar::SenderName() const {
  // Falls back to an empty name when there is no view or no sender, so the receivers can log
  // without checking first.
  const NetPlayer* sender = View() ? View()->Sender() : nullptr;
  return sender ? sender->nickname : "";
}

// Only this copy's own materials change.
bool MotorModifanLoadMabar::PaintBody(std::string_view receiver, Color color) {
  // SetBodyColor would skip a missing material silently; these checks put the reason in the log,
  // under the name of the call that came in.
  if (motor.ModifanWarnas.empty()) {
    GetLog().Error("[{}] No materials found for this motor!", receiver);
    return false;
  }
  if (!motor.ModifanWarnas[0].material) {
    GetLog().Error("[{}] Material is null!", receiver);
    return false;
  }
  SetBodyColor(color);
  GetLog().Info("[{}] Applied color {} to motor '{}'.", receiver, RgbaHex(color), motor.NamaMotor);
  return true;
}

void MotorModifanLoadMabar::SyncMotorMaterialColor(float r, float g, float b, float a) {
  // Received channels pass through SoundColor before they are logged or painted.
  const Color color = SoundColor(r, g, b, a);
  GetLog().Info("[SyncMotorMaterialColor] Received color {} from {}.", RgbaHex(color), SenderName());
  PaintBody("SyncMotorMaterialColor", color);
}

void MotorModifanLoadMabar::SyncBedaMotorMaterialColor(int motorIndex, float r, float g, float b, float a) {
  const Color color = SoundColor(r, g, b, a);
  GetLog().Info("[SyncBedaMotorMaterialColor] Received color {} for Motor Index: {} from {}.", RgbaHex(color),
                motorIndex, SenderName());
  // This copy holds the record of its own bike only.
  if (motorIndex != motor.IDMotor) {
    // A copy whose IDMotor is 2 that receives 5 stops here, with its colour unchanged.
    return GetLog().Error("[SyncBedaMotorMaterialColor] Motor index {} is out of range!", motorIndex);
  }
  PaintBody("SyncBedaMotorMaterialColor", color);
}

void MotorModifanLoadMabar::SyncVelgColorsForPlayer(int frontIndex, int rearIndex, int frontColor,
                                                    int rearColor) {
  GetLog().Info(
      "[SyncVelgColorsForPlayer] Player: {} Front Index: {}, Rear Index: {}, Front Color: {}, Rear Color: {}",
      SenderName(), frontIndex, rearIndex, frontColor, rearColor);
  // Paints the rims at the positions sent but does not show or hide any; switching rims takes
  // SyncAllModifications.
  PaintRim(VelgFront, frontIndex, frontColor);
  PaintRim(VelgRear, rearIndex, rearColor);
}

void MotorModifanLoadMabar::SyncAllModifications(int knalpotIndex, int shockIndex, int kaliperIndex,
                                                 int rearVelgIndex, int frontVelgIndex, int velgColorIndex,
                                                 int velgRearColorIndex, int piringanIndex) {
  GetLog().Info("SyncAllModifications called");
  GetLog().Info("SyncAllModifications received: velgColorIndex = {}, velgRearColorIndex = {}", velgColorIndex,
                velgRearColorIndex);
  GetLog().Info("MotorModifanLoadMabar component found on motor object.");  // it is this one, on its bike
  // Passes this copy's own record, which is what Fit needs for its painting step to reach the same
  // rims it has just shown.
  ApplyModifications(motor, knalpotIndex, shockIndex, kaliperIndex, rearVelgIndex, frontVelgIndex,
                     velgColorIndex, velgRearColorIndex, piringanIndex);
  // The sender is needed for the log line only, so the fitting above is done even when it is
  // unknown.
  if (const NetPlayer* sender = View() ? View()->Sender() : nullptr) {
    DebugLogVelgDetails(*sender, frontVelgIndex, rearVelgIndex, velgColorIndex, velgRearColorIndex);
  }
}

}  // namespace palun

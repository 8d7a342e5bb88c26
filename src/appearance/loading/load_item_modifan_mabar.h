#pragma once

#include "catalogue/keys.h"
#include "catalogue/motor.h"
#include "engine/scene/routine.h"

namespace palun {

class MotorModifanLoadMabar;
class NetworkView;
struct NetPlayer;

// Spawns the player's bike in an online riding scene, for every player of the room, with the parts and
// colours saved in the garage. It goes first in its scene, so that the bike is there when the others look
// for it.
class LoadItemModifanMabar : public Component {
 public:
  void LoadLocalData();
  void UpdatePlayerProperties();
  void InstantiateMotor(int motorIndex);
  // Consecutive players stand `spawnOffset` apart along x, in the order of their actor numbers.
  Vec3 GetSpawnPosition() const;
  void LogAndSyncMotorMaterial();
  void SendMotorColorToOthers(Color color);
  // The way home: leaves the room, then opens the garage.
  void ExitRoomAndLoadGameShop();

  void OnCreate() override;

  Handle<MotorModifanLoadMabar> motorModifanLoad;  // on the created bike
  // The scene's bikes, in the garage's order. A bike is created from the template of its object's name,
  // or of its template's name when it has no object.
  std::vector<Motor> listMotors;
  Handle<Object> spawnPosition;
  float spawnOffset = 6;
  // By the player's place among those present, not by actor number, so that on a strip whose start area
  // holds two bikes both stand in it even when someone has come and gone before.
  bool spawnByPlaceInRoom = false;
  // How many places the spawn row has before it would run into something; later players start again
  // from the first. 0: as many as there are players.
  int spawnPlaces = 0;
  Handle<NetworkView> pv;  // the created bike's

  // The saved choices, read at the start.
  int selectedKnalpotIndex = 0, selectedItemShockIndex = 0, selectedItemKaliperIndex = 0,
      selectedVelgRearIndex = 0, selectedVelgFrontIndex = 0, selectedVelgColorIndex = 0,
      selectedVelgRearColorIndex = 0, selectedPiringanIndex = 0;
  int currentHelmIndex = 0, currentJacketIndex = 0;
  int currentMotorIndex = 0;
  std::string colorKey = keys::kPaint;

 private:
  std::string TemplateName(const Motor& record) const;
  void Fit(Object& bike);
  long SpawnPlace() const;
  Vec3 RowPosition(long place) const;
  Routine StepAside(Handle<Object> bike, long place);
  void Answer(const NetPlayer& newcomer);
  void Farewell(const NetPlayer& leaver);
  Routine LeaveThenGoHome();

  bool leaving_ = false;
};

}  // namespace palun

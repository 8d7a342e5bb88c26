#pragma once

#include "engine/net/net_client.h"

namespace palun {

class Text;

// "TemporaryRoom", the ranked room's waiting room: a slot for each player, and the start of the race
// once two are in and all are ready. The master client sends the start; everybody goes to the strip.
class RoomTemporaryManager : public Component {
 public:
  static constexpr uint8_t kStartEvent = 1;
  static constexpr const char* kRaceScene = "InGameMabarRace";
  static constexpr float kSlotSpacing = 150;     // canvas units between the slots
  static constexpr float kNewcomerDelay = 0.2f;  // seconds, before a newcomer's slot is drawn

  void OnReadyButtonClicked();
  void UpdatePlayerSlots();
  void CheckAllPlayersReady();
  void MonitorPlayerReadyStatus();
  // The way home: out of the room, and back to the garage.
  void ExitRoomAndLoadGameShop();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate(float /*dt*/) override { MonitorPlayerReadyStatus(); }

  Template playerSlotPrefab;  // children "Nickname", "Status", "Exp", and "RankImages" with a badge per title
  Handle<Object> playerContainer;
  Handle<Text> statusText;
  bool roomCreated = false;  // the start has been decided

 private:
  void FillSlot(Object& slot, const NetPlayer& player) const;
  void OnPlayerEntered(const NetPlayer& player);
  void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changes);
  void OnPlayerLeft(const NetPlayer& player);
  void OnEvent(const RoomEvent& event);
  Routine UpdateSlotsLater();

  bool loading_ = false;
};

}  // namespace palun

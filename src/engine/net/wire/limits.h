// Every bound of the multiplayer protocol. The relay enforces them; the client checks before it sends.
#pragma once

#include <cstddef>
#include <cstdint>

namespace palun::wire {

// Goes up with every change to the messages.
inline constexpr uint32_t kVersion = 4;
inline constexpr uint16_t kDefaultPort = 24615;  // below the range that systems hand out at random

// Sizes in bytes.
inline constexpr size_t kMaxRequestSize = 4096;
inline constexpr size_t kMaxNoticeSize = 64 * 1024;  // the largest is a full room with all its properties
inline constexpr size_t kMaxNameSize = 64;           // of rooms, lobbies, players, methods, templates, keys
inline constexpr size_t kMaxNicknameLength =
    10;  // in characters, not bytes: what the lobby lets a player type
inline constexpr size_t kMaxTextSize = 1024;
inline constexpr size_t kMaxPropertiesSize = 1024;  // one whole table
inline constexpr size_t kMaxBufferedCallSize = 1024;

inline constexpr size_t kMaxListLength = 512;
inline constexpr size_t kMaxProperties = 48;
inline constexpr size_t kMaxReportsPerNotice = 32;
// A room list names this many rooms at most, those that can be joined first, and shows this many bytes
// of each room's listed properties at most.
inline constexpr size_t kMaxRoomsPerList = 100;
inline constexpr size_t kMaxListedPropertiesSize = 256;
inline constexpr int kMaxRoomPlayers = 20;
inline constexpr size_t kMaxObjectsPerPlayer = 16;
inline constexpr size_t kMaxBufferedCallsPerPlayer = 128;
// Far beyond any world, and small enough that squares and sums stay finite.
inline constexpr float kMaxMagnitude = 1e9f;
// Metres from the world's origin along each axis. Every place of the game lies well inside, so a
// position or velocity beyond it can only be a lie, and the game takes none: far out, floats are too
// coarse to pose a rider.
inline constexpr float kWorldExtent = 5000;

// What one player may send per second, far above what a rider sends: about 13 kB.
inline constexpr double kMessagesPerSecond = 1000;
inline constexpr double kBytesPerSecond = 200'000;
// Unused allowance is kept this long, so that a backlog after a stall gets through.
inline constexpr double kBurstSeconds = 4;
// Asking for a room or a list counts as this many messages, which makes guessing codes slow.
inline constexpr double kMatchmakingCost = 100;
// And creating an object as this many, because every other player has to build it.
inline constexpr double kSpawnCost = 200;
// What the room lists and their changes may add up to for one connection.
inline constexpr double kListBytesPerSecond = 32'000;
// What one player's messages may add up to in a room, counted once for every member that gets them.
inline constexpr double kRoomBytesPerSecond = 600'000;
inline constexpr double kRoomBurstSeconds = 1;

// Seconds.
inline constexpr double kPingInterval = 1;
inline constexpr double kConnectTimeout = 5;
inline constexpr double kListInterval = 1;  // a connection gets the whole room list at most this often
inline constexpr double kRelaySilenceTimeout = 10;
inline constexpr double kPlayerSilenceTimeout = 20;  // longer: a slow phone may be building a scene

}  // namespace palun::wire

// The one look of every screen: dark translucent panels and a warm accent.
#pragma once

#include "engine/math/color.h"

namespace palun {

namespace theme {

// The second argument sets how much of the scene shows through: kPad has the same base colour as
// kPanel, but at 0.45 instead of 0.92.
inline constexpr Color kPanel = Color::Hex(0x11141C, 0.92f);
inline constexpr Color kSolidPanel = Color::Hex(0x171B26);
inline constexpr Color kCard = Color::Hex(0xFFFFFF, 0.07f);
// Widget::Accent(false) puts a control back to this colour.
inline constexpr Color kControl = Color::Hex(0x2A3040, 0.92f);
inline constexpr Color kPad = Color::Hex(0x11141C, 0.45f);
inline constexpr Color kEdge = Color::Hex(0xFFFFFF, 0.14f);
inline constexpr Color kVeil = Color::Hex(0x05060A, 0.72f);
// Widget::Accent(true) uses this as the top of the fill and kAccentDeep as the bottom, and the
// painter blends between them by height.
inline constexpr Color kAccent = Color::Hex(0xFFB52E);
inline constexpr Color kAccentDeep = Color::Hex(0xF58518);
// Widget::Accent gives this to the texts on an accented control and kText to those on a plain one,
// so both sets have to stay readable on their fills.
inline constexpr Color kOnAccent = Color::Hex(0x241400);
inline constexpr Color kText = Color::Hex(0xF5F6FA);
inline constexpr Color kFaintText = Color::Hex(0xA9B1C4);
inline constexpr Color kGood = Color::Hex(0x4CD98A);
inline constexpr Color kBad = Color::Hex(0xFF6B5E);

inline constexpr float kTouchSize = 56;  // the smallest control
// Widget::At without an inset keeps this distance from the edges that its anchor touches.
inline constexpr float kMargin = 16;     // from the edge of the screen
inline constexpr float kGap = 8;
inline constexpr float kRadius = 14;

}  // namespace theme

// Code points of the icon font.
enum class Icon : char32_t {
  // The other values lie in Unicode's private use area, U+E000 to U+F8FF, so they cannot clash
  // with a letter, and they mean something only when drawn in the icon font.
  None = 0,
  Add = 0xE145,
  Back = 0xE5C4,
  Bike = 0xE9F9,
  Camera = 0xE04B,
  CameraSwitch = 0xEFEB,
  Car = 0xE531,
  Chat = 0xE0B7,
  Check = 0xE5CA,
  Close = 0xE5CD,
  Clothes = 0xF19E,
  CloudUpload = 0xE2C3,
  Coin = 0xE263,
  Crouch = 0xE258,
  Dice = 0xEB40,
  Down = 0xE5CF,
  Edit = 0xE3C9,
  Exit = 0xE879,
  Eye = 0xE8F4,
  Finish = 0xF06E,
  Flag = 0xE153,
  Folder = 0xE2C7,
  Gift = 0xE8F6,
  Globe = 0xE80B,
  Group = 0xF233,
  Height = 0xEA16,
  Helmet = 0xEA2D,
  Home = 0xE88A,
  Info = 0xE88E,
  Jump = 0xE25A,
  Left = 0xE5CB,
  Light = 0xE0F0,
  Link = 0xE157,
  Lock = 0xE897,
  Menu = 0xE5D2,
  Moon = 0xE51C,
  Movie = 0xE02C,
  Music = 0xE405,
  NoNetwork = 0xE648,
  Palette = 0xE40A,
  Parking = 0xE54F,
  Pause = 0xE034,
  Photo = 0xE412,
  Play = 0xE037,
  Prone = 0xE630,
  Remove = 0xE15B,
  Reverse = 0xEAD0,
  Replay = 0xE042,
  Right = 0xE5CC,
  Road = 0xEF3B,
  Save = 0xE161,
  Seat = 0xE637,
  Send = 0xE163,
  Settings = 0xE8B8,
  Speed = 0xE9E4,
  Star = 0xE838,
  Sun = 0xE430,
  Sync = 0xE627,
  Throttle = 0xEACF,
  Timer = 0xE425,
  Tools = 0xF10B,
  Trophy = 0xEA23,
  Tune = 0xE429,
  Undo = 0xE166,
  Up = 0xE5CE,
  Video = 0xE63A,
  Walk = 0xE536,
  Wheelie = 0xE8E5,
  Wrench = 0xE869,
  ZoomIn = 0xE8FF,
  ZoomOut = 0xE900,
};

}  // namespace palun

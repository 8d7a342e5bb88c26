/*
 * Turns the protocol's messages into MessagePack bytes and back, refusing input that has the wrong
 * shape or goes past the limits. FieldsOf gives one list of references for a record, and both
 * Writer and Reader walk it, so the two directions cannot drift apart in the order of fields.
 * Encoding writes a variant's index and then the fields; Decode unpacks the bytes, reads the index
 * and lets Reader fill the record it names. IsValidName, further down, also guards the keys of
 * every table that Reader takes.
 */
#include "engine/net/wire/messages.h"

#include <bit>
#include <cstring>
#include <limits>
#include <msgpack.hpp>

#include "engine/net/wire/values.h"

namespace palun {

std::string_view ToString(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::ByClient: return "ByClient";
    case DisconnectCause::Unreachable: return "Unreachable";
    case DisconnectCause::TimedOut: return "TimedOut";
    case DisconnectCause::ConnectionLost: return "ConnectionLost";
    case DisconnectCause::ServerStopped: return "ServerStopped";
    case DisconnectCause::ServerFull: return "ServerFull";
    case DisconnectCause::WrongVersion: return "WrongVersion";
    case DisconnectCause::InvalidApplicationId: return "InvalidApplicationId";
    case DisconnectCause::BrokeLimits: return "BrokeLimits";
  }
  // Reached only by a value outside the enumeration, since each case above returns.
  return "Unknown";
}

namespace wire {
namespace {

// Vectors and rotations are MessagePack extensions that hold their floats as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// These tags are part of the wire format: Reader refuses an extension whose tag does not match the
// type it wants.
constexpr int8_t kVec3Extension = 1;
constexpr int8_t kQuatExtension = 2;
// RoomEntered nests deepest, with five containers: the message, its room, the list of players, one
// player, and that player's properties.
constexpr size_t kMaxDepth = 6;

// The order in each of these lists is the order on the wire, so moving, adding or removing a field
// changes the format for both ends.
auto FieldsOf(NetPlayer& p) { return std::tie(p.actor, p.userId, p.nickname, p.properties); }
auto FieldsOf(NetLobby& l) { return std::tie(l.name, l.kind); }
auto FieldsOf(NetRoom& r) { return std::tie(r.name, r.maxPlayers, r.properties, r.masterActor, r.players); }
auto FieldsOf(RoomOptions& o) {
  return std::tie(o.maxPlayers, o.open, o.visible, o.properties, o.listedProperties);
}
auto FieldsOf(RoomReport& r) {
  return std::tie(r.name, r.removed, r.open, r.visible, r.playerCount, r.maxPlayers, r.properties);
}
// Naming the return type through Fields() takes this overload out of the running for types without
// that method, which lets Record answer false for them instead of failing to compile.
template <class T>
auto FieldsOf(T& record) -> decltype(record.Fields()) {
  return record.Fields();
}
template <class T>
concept Record = requires(T& record) {
  FieldsOf(record);
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

// Good for one message or one measurement: the bytes pile up in a single string, which
// WriteMessage moves out. The packer writes back into this object through write(), so bytes put
// there by hand and bytes from the packer land in one stream, in call order.
class Writer {
 public:
  template <class Message>
  std::string WriteMessage(const Message& message) && {
    // The index comes first in the array, so a Ping sent as a Request, at position 1 and without
    // fields, is an array holding just the number 1. Reordering the variant renumbers the
    // messages.
    std::visit([&](const auto& record) { WriteRecord(record, static_cast<int>(message.index())); }, message);
    return std::move(bytes_);
  }
  // Measures by really writing the table, so the result counts the map's header and the type bytes
  // as well as the contents.
  size_t SizeOf(const NetProperties& table) && {
    Write(table);
    return bytes_.size();
  }
  // The packer's stream.
  void write(const char* data, size_t size) { bytes_.append(data, size); }

 private:
  template <class T, class... Prefix>
  void WriteRecord(const T& record, Prefix... prefix) {
    // One list of fields serves reading and writing; nothing is changed through it here.
    const auto fields = FieldsOf(const_cast<T&>(record));
    // The length has to count the prefix too: a Hello has two fields and is written as an array of
    // three. Nested records have no prefix.
    packer_.pack_array(sizeof...(prefix) + std::tuple_size_v<decltype(fields)>);
    (Write(prefix), ...);
    std::apply([&](const auto&... field) { (Write(field), ...); }, fields);
  }
  template <size_t N>
  void WriteFloats(int8_t extension, std::array<float, N> floats) {
    packer_.pack_ext(sizeof floats, extension);
    write(reinterpret_cast<const char*>(floats.data()), sizeof floats);
  }

  void Write(bool value) { packer_.pack(value); }
  void Write(int value) { packer_.pack(value); }
  void Write(float value) {
    // By hand, because the packer turns whole floats into integers.
    constexpr char kFloat32 = '\xCA';
    // The marker is followed by the bits, highest byte first, as MessagePack wants: 1.0f is
    // 0x3F800000 and becomes CA 3F 80 00 00. Were 2.0f packed as an integer, Reader would refuse
    // it for a float field and take it for an int in a NetValue.
    bytes_ += kFloat32;
    for (int shift = 24; shift >= 0; shift -= 8) {
      bytes_ += static_cast<char>(std::bit_cast<uint32_t>(value) >> shift);
    }
  }
  void Write(const std::string& text) { packer_.pack(text); }
  void Write(Vec3 v) { WriteFloats<3>(kVec3Extension, {v.x, v.y, v.z}); }
  void Write(Quat q) { WriteFloats<4>(kQuatExtension, {q.x, q.y, q.z, q.w}); }
  void Write(Enumeration auto value) { Write(static_cast<int>(value)); }
  void Write(const Record auto& record) { WriteRecord(record); }
  // No tag says which alternative is held; the MessagePack type of the written value is enough for
  // Reader to tell.
  void Write(const NetValue& value) {
    std::visit([&](const auto& held) { Write(held); }, value);
  }
  void Write(const NetProperties& table) {
    packer_.pack_map(table.size());
    for (const auto& [key, value] : table) Write(key), Write(value);
  }
  // Only a state holds a list of streams.
  void Write(const std::vector<NetValues>& streams) {
    const std::string packed = PackStreams(streams);
    packer_.pack_bin(static_cast<uint32_t>(packed.size()));
    write(packed.data(), packed.size());
  }
  // A list of NetValues never comes here, because the overload above is no template and so wins
  // for that type.
  template <class T>
  void Write(const std::vector<T>& list) {
    packer_.pack_array(list.size());
    for (const T& item : list) Write(item);
  }

  std::string bytes_;
  msgpack::packer<Writer> packer_{*this};
};

// Each Read says whether the object had the right shape.
struct Reader {
  using Item = msgpack::object;

  // Steps through the alternatives until kIndex meets the index. A negative index, or one past the
  // end, matches none and gives an empty result, as does a record whose fields do not fit.
  template <class Message, size_t kIndex = 0>
  static std::optional<Message> ReadMessage(int index, std::span<const Item> fields) {
    if constexpr (kIndex < std::variant_size_v<Message>) {
      if (index != kIndex) return ReadMessage<Message, kIndex + 1>(index, fields);
      std::variant_alternative_t<kIndex, Message> record;
      if (ReadFields(fields, record)) return Message(std::move(record));
    }
    return std::nullopt;
  }
  // The count must match exactly, so a missing or an extra field fails the whole record. Reading
  // stops at the first bad field and leaves the record half filled; callers must throw it away on
  // false.
  static bool ReadFields(std::span<const Item> items, Record auto& record) {
    const auto fields = FieldsOf(record);
    if (items.size() != std::tuple_size_v<decltype(fields)>) return false;
    size_t next = 0;
    return std::apply([&](auto&... field) { return (Read(items[next++], field) && ...); }, fields);
  }
  static std::span<const Item> Items(const Item& in) { return {in.via.array.ptr, in.via.array.size}; }
  template <size_t N>
  static bool ReadFloats(const Item& in, int8_t extension, std::array<float, N>& out) {
    // The size has to be checked before the copy, which always takes sizeof out bytes. The copy
    // also spares the input from having to be aligned for floats.
    if (in.type != msgpack::type::EXT || in.via.ext.size != sizeof out) return false;
    std::memcpy(out.data(), in.via.ext.data(), sizeof out);
    return in.via.ext.type() == extension && std::ranges::all_of(out, IsSane);
  }
  // Replaces whatever an earlier attempt left in the variant, so a failed try leaves nothing
  // behind for the next one.
  template <class T>
  static bool ReadAs(const Item& in, NetValue& out) {
    return Read(in, out.emplace<T>());
  }

  static bool Read(const Item& in, bool& out) {
    if (in.type != msgpack::type::BOOLEAN) return false;
    out = in.via.boolean;
    return true;
  }
  // MessagePack keeps the two signs apart, so each is compared with its own end of the range:
  // 2147483647 fits and 2147483648 is refused rather than wrapped.
  static bool Read(const Item& in, int& out) {
    using Range = std::numeric_limits<int>;
    const bool fits = (in.type == msgpack::type::POSITIVE_INTEGER && in.via.u64 <= Range::max()) ||
                      (in.type == msgpack::type::NEGATIVE_INTEGER && in.via.i64 >= Range::min());
    if (fits) out = static_cast<int>(in.via.i64);
    return fits;
  }
  static bool Read(const Item& in, float& out) {
    // Integers and doubles are refused even where a float could hold them, since Writer only ever
    // sends 32-bit floats.
    if (in.type != msgpack::type::FLOAT32 || !IsSane(in.via.f64)) return false;
    out = static_cast<float>(in.via.f64);
    return true;
  }
  static bool Read(const Item& in, std::string& out) {
    if (in.type != msgpack::type::STR) return false;
    out.assign(in.via.str.ptr, in.via.str.size);
    return IsUtf8(out);
  }
  static bool Read(const Item& in, Vec3& out) {
    std::array<float, 3> v{};
    if (!ReadFloats(in, kVec3Extension, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
  static bool Read(const Item& in, Quat& out) {
    std::array<float, 4> q{};
    if (!ReadFloats(in, kQuatExtension, q)) return false;
    // The wire has x, y, z, w, while this constructor takes w first.
    out = AsRotation(Quat(q[3], q[0], q[1], q[2]));
    return true;
  }
  // An enumeration that travels needs a kLast equal to its highest value, and no gaps below it.
  // EnterMode ends at 2, so 3 and -1 are both refused.
  template <Enumeration T>
  static bool Read(const Item& in, T& out) {
    int number = 0;
    if (!Read(in, number) || number < 0 || number > static_cast<int>(T::kLast)) return false;
    out = static_cast<T>(number);
    return true;
  }
  static bool Read(const Item& in, Record auto& out) {
    return in.type == msgpack::type::ARRAY && ReadFields(Items(in), out);
  }
  // At most one attempt can succeed, because each type wants its own MessagePack type, or for the
  // two extensions its own tag and size.
  static bool Read(const Item& in, NetValue& out) {
    return ReadAs<Vec3>(in, out) || ReadAs<Quat>(in, out) || ReadAs<float>(in, out) || ReadAs<int>(in, out) ||
           ReadAs<bool>(in, out) || ReadAs<std::string>(in, out);
  }
  static bool Read(const Item& in, NetProperties& out) {
    if (in.type != msgpack::type::MAP) return false;
    for (const msgpack::object_kv& entry : std::span(in.via.map.ptr, in.via.map.size)) {
      std::string key;
      // When a key comes twice, the later value replaces the earlier one.
      if (!Read(entry.key, key) || !IsValidName(key) || !Read(entry.val, out[key])) return false;
    }
    return true;
  }
  static bool Read(const Item& in, std::vector<NetValues>& out) {
    if (in.type != msgpack::type::BIN) return false;
    std::optional<std::vector<NetValues>> streams = UnpackStreams({in.via.bin.ptr, in.via.bin.size});
    if (streams) out = std::move(*streams);
    return streams.has_value();
  }
  template <class T>
  static bool Read(const Item& in, std::vector<T>& out) {
    if (in.type != msgpack::type::ARRAY) return false;
    // The unpacker has already refused arrays longer than kMaxListLength, which bounds what a
    // sender can make this reserve.
    out.reserve(in.via.array.size);
    return std::ranges::all_of(Items(in), [&](const Item& item) { return Read(item, out.emplace_back()); });
  }
};

template <class Message>
std::optional<Message> Decode(std::string_view bytes, size_t maxSize) {
  if (bytes.empty() || bytes.size() > maxSize) return std::nullopt;
  // The limits are, in order, for arrays, maps, strings, binaries, extensions and depth. An
  // extension's size includes its tag byte, hence the 1 beside the 16 bytes of a rotation.
  const msgpack::unpack_limit limits(kMaxListLength, kMaxProperties, kMaxTextSize, maxSize, 1 + sizeof(Quat),
                                     kMaxDepth);
  // Strings, binaries and extensions then point into the input instead of being copied to the
  // zone. The input must stay alive until Reader has copied what it needs.
  const auto referToInput = [](msgpack::type::object_type, size_t, void*) { return true; };
  // Each message's objects are gone once it is read, so one zone serves every message a thread reads,
  // which saves taking and freeing its memory for each.
  thread_local msgpack::zone zone;
  zone.clear();
  msgpack::object root;
  size_t used = 0;
  try {
    root = msgpack::unpack(zone, bytes.data(), bytes.size(), used, referToInput, nullptr, limits);
  } catch (const msgpack::unpack_error&) {
    return std::nullopt;
  }
  int index = 0;
  // Bytes left over after the first object make the message invalid, and an empty array has no
  // index to read.
  if (used != bytes.size() || root.type != msgpack::type::ARRAY || root.via.array.size == 0 ||
      !Reader::Read(root.via.array.ptr[0], index)) {
    return std::nullopt;
  }
  return Reader::ReadMessage<Message>(index, Reader::Items(root).subspan(1));
}

}  // namespace

std::string EncodeRequest(const Request& request) { return Writer().WriteMessage(request); }
std::string EncodeNotice(const Notice& notice) { return Writer().WriteMessage(notice); }

std::optional<Request> DecodeRequest(std::string_view bytes) {
  return Decode<Request>(bytes, kMaxRequestSize);
}
std::optional<Notice> DecodeNotice(std::string_view bytes) { return Decode<Notice>(bytes, kMaxNoticeSize); }

bool IsValidName(std::string_view name) {
  // Taking the byte as unsigned matters: as a negative char, every byte of a multi-byte character
  // would count as below a space. An empty name passes.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return name.size() <= kMaxNameSize && IsUtf8(name) && std::ranges::none_of(name, isControl);
}

bool IsValidNickname(std::string_view nickname) {
  // Bytes of the form 10xxxxxx continue a character, so only the others are counted: "Zoë" is four
  // bytes but three characters.
  const auto startsCharacter = [](unsigned char c) { return (c & 0xC0) != 0x80; };
  return IsValidName(nickname) &&
         size_t(std::ranges::count_if(nickname, startsCharacter)) <= kMaxNicknameLength;
}

size_t SizeOf(const NetProperties& table) { return Writer().SizeOf(table); }

bool MergeProperties(NetProperties& table, const NetProperties& changes) {
  // Starting from the changes makes them win, because insert skips keys that are already there:
  // {a: 1, b: 2} with the change {b: 3} gives {a: 1, b: 3}. The table stays untouched until both
  // limits have been checked.
  NetProperties merged = changes;
  merged.insert(table.begin(), table.end());
  if (merged.size() > kMaxProperties || SizeOf(merged) > kMaxPropertiesSize) return false;
  table = std::move(merged);
  return true;
}

}  // namespace wire
}  // namespace palun

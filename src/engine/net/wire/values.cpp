/*
 * Packs lists of values into a compact string and unpacks them again, refusing malformed input as
 * a whole. The string holds the number of streams, then for each stream its number of values,
 * their four-bit tags, two to a byte, and the bodies of those values that need one. Vectors far
 * from the origin are written relative to an anchor, and a vector or rotation already written can
 * be named by its place. Packer and Unpacker carry both across all the streams and must update
 * them at the same values, or everything after would be read wrongly.
 */
#include "engine/net/wire/values.h"

#include <bit>
#include <cstring>
#include <map>

namespace palun::wire {
namespace {

// Numbers are copied as they lie in memory, and a close vector takes the first five bytes of a
// 64-bit integer, which are its low ones only in this byte order.
static_assert(std::endian::native == std::endian::little);

// What each value is, in four bits. Booleans need nothing more.
enum class Tag : uint8_t {
  False,
  True,
  Int,
  Float,
  Text,
  Vector,       // whole; the first one that is not small is the anchor
  CloseVector,  // to the anchor, within 4 m, in 13 bits an axis
  NearVector,   // to the anchor, within 32 m, in 16 bits an axis
  SmallVector,  // to the origin, within 32 m
  Rotation,     // the three smallest components
  WholeRotation,
  Repeat  // a vector or rotation of this state once more, by its place among them, in one byte
};
// A tag's position is what gets written, so reordering them changes the format. Four bits reach 15
// and the last tag is 11; Unpacker refuses what lies above.
constexpr int kLastTag = static_cast<int>(Tag::Repeat);
// A rider's poses and the holder of the same poses stream the same transforms, so many vectors and
// rotations of a state are there twice. The first this many can be named again.
constexpr size_t kRepeatable = 256;

constexpr double kMillimetres = 1000;  // per metre
// The most that a signed 16-bit step holds on either side of zero, 32.767 m.
constexpr int kMostMillimetres = 32767;
// With 4095 added, a step runs from 0 to 8190 and fits 13 bits.
constexpr int kMostCloseMillimetres = 4095;
// A rotation's three smallest components lie within this, and go as 10 bits each.
constexpr double kSmallestRange = 0.70710678118654752;
// With 511 added, a step runs from 0 to 1022; the remaining value of the 10 bits, 1023, is never
// written.
constexpr int kRotationSteps = 511;
// Shorter than this, a quaternion has no direction to keep.
constexpr float kShortest = 1e-6f;

// Millimetres on each axis, when they all fit.
std::optional<glm::ivec3> Millimetres(Vec3 v, Vec3 from) {
  // Subtracting in double keeps the millimetres of coordinates that are large but close together.
  // From 0.25 to 1.5 gives 1250 steps.
  glm::ivec3 steps;
  for (int axis = 0; axis < 3; ++axis) {
    const double step = std::round((double{v[axis]} - double{from[axis]}) * kMillimetres);
    // Written as a negation so that NaN, for which the comparison is false, is turned away as
    // well.
    if (!(std::abs(step) <= kMostMillimetres)) return std::nullopt;
    steps[axis] = static_cast<int>(step);
  }
  return steps;
}

Vec3 FromMillimetres(glm::ivec3 steps, Vec3 from) {
  Vec3 v;
  for (int axis = 0; axis < 3; ++axis) v[axis] = static_cast<float>(from[axis] + steps[axis] / kMillimetres);
  return v;
}

// Whether a rotation can go in the packed form, which keeps only a direction. What fails here is
// written as four floats; what passes loses its length, so a quaternion of length 2 comes back
// with length 1.
bool IsWhole(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         glm::length(q) >= kShortest && IsSane(glm::length(q));
}

// The largest component's place in x, y, z, w, made positive, and the other three in 10 bits each.
uint32_t PackRotation(Quat rotation) {
  // A quaternion and its negation are the same rotation, so the largest component can be made
  // positive and left out: the unit length gives it back. Its place ends up in the top two bits.
  // The identity packs as place 3 followed by 511 three times.
  const Quat unit = glm::normalize(rotation);
  std::array<float, 4> q = {unit.x, unit.y, unit.z, unit.w};
  uint32_t largest = 0;
  for (uint32_t i = 1; i < 4; ++i) largest = std::abs(q[i]) > std::abs(q[largest]) ? i : largest;
  const float sign = q[largest] < 0 ? -1.0f : 1.0f;
  uint32_t packed = largest;
  for (uint32_t i = 0; i < 4; ++i) {
    if (i == largest) continue;
    // No component but the largest can exceed the root of one half, as its square and the largest
    // one's add up to at most 1. A component of 0.5 gives 361, stored as 872. The clamp catches
    // rounding just past the end.
    const double step = std::round(sign * q[i] / kSmallestRange * kRotationSteps);
    packed = packed << 10 |
             static_cast<uint32_t>(std::clamp(step, -double{kRotationSteps}, double{kRotationSteps}) +
                                   kRotationSteps);
  }
  return packed;
}

// Goes from w down to x, because the component packed last lies in the lowest bits.
std::optional<Quat> UnpackRotation(uint32_t packed) {
  std::array<float, 4> q{};
  const uint32_t largest = packed >> 30;
  float sum = 0;
  for (int i = 3, shift = 0; i >= 0; --i) {
    if (i == static_cast<int>(largest)) continue;
    const auto step = static_cast<int>(packed >> shift & 0x3FF) - kRotationSteps;
    shift += 10;
    // Only the unused value 1023 gets here, as step 512.
    if (std::abs(step) > kRotationSteps) return std::nullopt;
    q[i] = static_cast<float>(step * kSmallestRange / kRotationSteps);
    sum += q[i] * q[i];
  }
  // Three components near their limit can have squares that add up to 1.5, so the root is kept
  // from a negative number, and the normalizing below restores the length.
  q[largest] = std::sqrt(std::max(0.0f, 1 - sum));
  return glm::normalize(Quat(q[3], q[0], q[1], q[2]));
}

// Good for one Pack, which moves the bytes out; the anchor and the places of earlier values belong
// to that one string.
class Packer {
 public:
  std::string Pack(const std::vector<NetValues>& streams) && {
    Count(streams.size());
    for (const NetValues& stream : streams) PackStream(stream);
    return std::move(bytes_);
  }

 private:
  void PackStream(const NetValues& values) {
    Count(values.size());
    // A tag is known only once its value is written, so room for the tags is left first and filled
    // in afterwards. This is an offset because bytes_ may move as it grows.
    const size_t tags = bytes_.size();
    bytes_.append((values.size() + 1) / 2, '\0');
    for (size_t i = 0; i < values.size(); ++i) {
      const auto tag = static_cast<uint8_t>(std::visit(
          [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Vec3> || std::is_same_v<T, Quat>) return PutOnce(value);
            return Put(value);
          },
          values[i]));
      // Even places take the low four bits and odd ones the high: value 3 goes into the high half
      // of the second byte.
      bytes_[tags + i / 2] = static_cast<char>(bytes_[tags + i / 2] | tag << (i % 2 * 4));
    }
  }

  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02, and 0 is a single zero byte.
  void Count(size_t count) {
    for (; count >= 0x80; count >>= 7) bytes_ += static_cast<char>(count | 0x80);
    bytes_ += static_cast<char>(count);
  }
  template <class T>
  void Raw(const T& value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // Five bytes.
  void CloseSteps(glm::ivec3 steps) {
    // Three times 13 bits is 39, so the low five bytes hold them all, with z lowest.
    uint64_t packed = 0;
    for (int axis = 0; axis < 3; ++axis)
      packed = packed << 13 | static_cast<uint64_t>(steps[axis] + kMostCloseMillimetres);
    bytes_.append(reinterpret_cast<const char*>(&packed), 5);
  }
  void Steps(glm::ivec3 steps) {
    for (int axis = 0; axis < 3; ++axis) Raw(static_cast<int16_t>(steps[axis]));
  }

  Tag Put(bool value) { return value ? Tag::True : Tag::False; }
  Tag Put(int value) {
    // Keeps small negative numbers short too: 2 becomes 4 and -3 becomes 5, one byte each.
    Count(std::bit_cast<uint32_t>(value) << 1 ^ static_cast<uint32_t>(value >> 31));  // zigzag
    return Tag::Int;
  }
  Tag Put(float value) {
    Raw(value);
    return Tag::Float;
  }
  Tag Put(const std::string& text) {
    Count(text.size());
    bytes_ += text;
    return Tag::Text;
  }
  // Writes a vector or rotation, or names the same one written before.
  template <class T>
  Tag PutOnce(const T& value) {
    // Writes the value first and compares what was written, so vectors that round to the same
    // steps count as the same. The tag is part of the key, because near and small vectors are both
    // six bytes that mean different places.
    const size_t start = bytes_.size();
    const Tag tag = Put(value);
    std::string key = static_cast<char>(tag) + bytes_.substr(start);
    if (const auto earlier = seen_.find(key); earlier != seen_.end()) {
      bytes_.resize(start);
      bytes_ += static_cast<char>(earlier->second);
      return Tag::Repeat;
    }
    // A place goes out in one byte, so only the first 256 are kept. Repeats take no place, and
    // Unpacker counts in the same way.
    if (repeatable_ < kRepeatable) seen_.emplace(std::move(key), repeatable_);
    ++repeatable_;
    return tag;
  }

  Tag Put(Vec3 v) {
    // Tries the shortest form first: 5 bytes close to the anchor, 6 near it or near the origin, 12
    // whole. With the anchor at (100, 0, 50), the vector (101.5, 0, 50) is 1500 steps away on x
    // and goes as a close one.
    if (anchor_) {
      if (const auto steps = Millimetres(v, *anchor_)) {
        if (glm::all(glm::lessThanEqual(glm::abs(*steps), glm::ivec3(kMostCloseMillimetres)))) {
          return CloseSteps(*steps), Tag::CloseVector;
        }
        return Steps(*steps), Tag::NearVector;
      }
    }
    if (const auto steps = Millimetres(v, kZero)) return Steps(*steps), Tag::SmallVector;
    // Set once and never moved. It is written as exact floats, so both sides measure from the same
    // point.
    if (!anchor_) anchor_ = v;
    Raw(v.x), Raw(v.y), Raw(v.z);
    return Tag::Vector;
  }
  Tag Put(Quat q) {
    if (!IsWhole(q)) return Raw(q.x), Raw(q.y), Raw(q.z), Raw(q.w), Tag::WholeRotation;
    Raw(PackRotation(q));
    return Tag::Rotation;
  }

  std::string bytes_;
  std::optional<Vec3> anchor_;
  std::map<std::string, size_t> seen_;  // what each vector and rotation was written as, and its place
  size_t repeatable_ = 0;
};

// Once failed_ is set, Take gives nothing more, so the readers can go on with zeros and the
// failure is checked afterwards.
class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::vector<NetValues>> Unpack() && {
    // Each stream takes a byte at least, and each value half of one, which bounds what is made.
    std::vector<NetValues> streams(Count(std::min(kMaxListLength, bytes_.size())));
    for (NetValues& stream : streams) {
      if (!UnpackStream(stream)) return std::nullopt;
    }
    // Bytes left over are refused too. failed_ is asked again because a bad stream count gives 0
    // streams, and the loop above then checks nothing.
    if (failed_ || !bytes_.empty()) return std::nullopt;
    return streams;
  }

 private:
  bool UnpackStream(NetValues& values) {
    values.resize(Count(std::min(kMaxListLength, bytes_.size() * 2)));
    // If the tags are cut short this is empty, and the loop's check of failed_ keeps it from being
    // indexed.
    const std::string_view tags = Take((values.size() + 1) / 2);
    for (size_t i = 0; i < values.size() && !failed_; ++i) {
      const int tag = static_cast<uint8_t>(tags[i / 2]) >> (i % 2 * 4) & 0xF;
      if (tag > kLastTag || !Get(static_cast<Tag>(tag), values[i])) return false;
      const bool repeatable =
          std::holds_alternative<Vec3>(values[i]) || std::holds_alternative<Quat>(values[i]);
      // A repeat must not take a place here, since Packer gives it none; otherwise the later
      // places would be off by one.
      if (repeatable && tag != static_cast<int>(Tag::Repeat) && repeatable_.size() < kRepeatable)
        repeatable_.push_back(values[i]);
    }
    return !failed_;
  }

  std::string_view Take(size_t size) {
    if (failed_ || size > bytes_.size()) {
      failed_ = true;
      return {};
    }
    const std::string_view taken = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return taken;
  }
  // Refuses a number above `most`, or one that has not ended after five bytes, and returns 0 then,
  // so no caller makes room for a length it cannot trust.
  size_t Count(size_t most) {
    uint64_t count = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::string_view byte = Take(1);
      if (failed_) return 0;
      count |= uint64_t{static_cast<uint8_t>(byte[0]) & 0x7Fu} << shift;
      if (!(byte[0] & 0x80)) return count <= most ? count : (failed_ = true, 0);
    }
    failed_ = true;
    return 0;
  }
  template <class T>
  T Raw() {
    T value{};
    const std::string_view bytes = Take(sizeof value);
    if (!failed_) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }
  std::optional<glm::ivec3> CloseSteps() {
    uint64_t packed = 0;
    const std::string_view bytes = Take(5);
    if (failed_) return std::nullopt;
    std::memcpy(&packed, bytes.data(), 5);
    glm::ivec3 steps;
    for (int axis = 2; axis >= 0; --axis, packed >>= 13) {
      steps[axis] = static_cast<int>(packed & 0x1FFF) - kMostCloseMillimetres;
      // The 13 bits can also hold 8191, which would be step 4096 and is never packed.
      if (steps[axis] > kMostCloseMillimetres) return std::nullopt;
    }
    return steps;
  }
  glm::ivec3 Steps() {
    glm::ivec3 steps;
    for (int axis = 0; axis < 3; ++axis) steps[axis] = Raw<int16_t>();
    return steps;
  }

  // Each return assigns `out` and then gives the verdict after the comma. A read that ran out of
  // bytes may still return true here; UnpackStream catches that through failed_.
  bool Get(Tag tag, NetValue& out) {
    switch (tag) {
      case Tag::False: return out = false, true;
      case Tag::True: return out = true, true;
      case Tag::Int: {
        const uint64_t zigzag = Count(UINT32_MAX);
        // Undoes the zigzag: 5 is 2 with all its bits flipped, which is -3.
        return out = static_cast<int>(zigzag >> 1) ^ -static_cast<int>(zigzag & 1), true;
      }
      case Tag::Float: {
        const auto value = Raw<float>();
        return out = value, IsSane(value);
      }
      case Tag::Text: {
        const std::string_view text = Take(Count(kMaxTextSize));
        return out = std::string(text), IsUtf8(text);
      }
      case Tag::Vector: {
        // Read in separate declarators, which run from left to right; the order of a constructor's
        // arguments is not fixed.
        const auto x = Raw<float>(), y = Raw<float>(), z = Raw<float>();
        const Vec3 v(x, y, z);
        if (!anchor_) anchor_ = v;
        return out = v, IsSane(v.x) && IsSane(v.y) && IsSane(v.z);
      }
      case Tag::CloseVector: {
        const std::optional<glm::ivec3> steps = CloseSteps();
        // A close vector before any whole one has nothing to be measured from, so it is refused.
        return out = FromMillimetres(steps.value_or(glm::ivec3(0)), anchor_.value_or(kZero)),
               steps && anchor_;
      }
      case Tag::NearVector: {
        const glm::ivec3 steps = Steps();
        return out = FromMillimetres(steps, anchor_.value_or(kZero)), anchor_.has_value();
      }
      case Tag::SmallVector: return out = FromMillimetres(Steps(), kZero), true;
      case Tag::Rotation: {
        const std::optional<Quat> rotation = UnpackRotation(Raw<uint32_t>());
        return out = rotation.value_or(kIdentity), rotation.has_value();
      }
      case Tag::WholeRotation: {
        const auto x = Raw<float>(), y = Raw<float>(), z = Raw<float>(), w = Raw<float>();
        return out = AsRotation(Quat(w, x, y, z)), IsSane(x) && IsSane(y) && IsSane(z) && IsSane(w);
      }
      case Tag::Repeat: {
        const auto place = Raw<uint8_t>();
        // A failed read leaves place 0, which may exist, so failed_ is asked first. Only values
        // already unpacked can be named.
        if (failed_ || place >= repeatable_.size()) return false;
        return out = repeatable_[place], true;
      }
    }
    return false;
  }

  std::string_view bytes_;
  bool failed_ = false;
  std::optional<Vec3> anchor_;
  std::vector<NetValue> repeatable_;
};

}  // namespace

// Also refuses zero bytes, which UTF-8 itself allows. An empty text passes.
bool IsUtf8(std::string_view text) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length: no overlong forms
  for (size_t i = 0; i < text.size();) {
    // Plain text eight letters at a time: none has its top bit set, and none is zero.
    constexpr uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
    uint64_t eight = 0;
    if (i + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + i, sizeof eight);
      // Taking 1 from a zero byte sets its top bit, while 0x41 becomes 0x40 and leaves it clear.
      // Eight bytes that fail the test are not refused yet, only looked at one character at a
      // time.
      if ((eight & kTops) == 0 && ((eight - kOnes) & ~eight & kTops) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    const auto lead = static_cast<uint8_t>(text[i++]);
    const int length = std::countl_one(lead);
    // The count of leading ones is 0 for plain letters and 2 to 4 for the start of a longer
    // character; 1 marks a byte that can only continue one.
    if (lead == 0 || length == 1 || length > 4) return false;
    // For 0xC3 0xA9 the length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int more = 1; more < length; ++more, ++i) {
      if (i == text.size() || (text[i] & 0xC0) != 0x80) return false;
      code = code << 6 | (text[i] & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  }
  return true;
}

Quat AsRotation(Quat q) {
  constexpr float kLengthTolerance = 0.01f;
  const float length = glm::length(q);
  // Negated so that a NaN length gives the identity too.
  if (!(length >= kShortest)) return kIdentity;
  // Within a hundredth of unit length it stays bit for bit as it was: 1.005 is kept, 1.02 is
  // divided out.
  return std::abs(length - 1) > kLengthTolerance ? q / length : q;
}

std::string PackStreams(const std::vector<NetValues>& streams) { return Packer().Pack(streams); }

std::optional<std::vector<NetValues>> UnpackStreams(std::string_view bytes) {
  return Unpacker(bytes).Unpack();
}

}  // namespace palun::wire

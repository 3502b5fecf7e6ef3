#pragma once
// The binary object-graph format of the save file, as far as the player record uses it: the
// record type codes, the type codes of the members, and the member table (name and type of each
// member in file order) shared by the writer and the reader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/Save.h"

namespace velmora::save_format {

enum class Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, PrimitiveArray = 7 };

enum class PrimitiveType : uint8_t {
    None = 0,  // no additional type information (strings)
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
};

inline constexpr std::string_view kLibraryName =
    "Velmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kClassName = "Save";

// The ids the game's writer hands out; the reader accepts any consistent set.
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr int32_t kFirstObjectId = 3;

struct MemberType {
    BinaryType binary;
    PrimitiveType primitive;
};

template <class T>
struct MemberTypeOf;
template <>
struct MemberTypeOf<bool> {
    static constexpr MemberType value{BinaryType::Primitive, PrimitiveType::Boolean};
};
template <>
struct MemberTypeOf<int32_t> {
    static constexpr MemberType value{BinaryType::Primitive, PrimitiveType::Int32};
};
template <>
struct MemberTypeOf<float> {
    static constexpr MemberType value{BinaryType::Primitive, PrimitiveType::Single};
};
template <>
struct MemberTypeOf<DateTime> {
    static constexpr MemberType value{BinaryType::Primitive, PrimitiveType::DateTime};
};
template <>
struct MemberTypeOf<TimeSpan> {
    static constexpr MemberType value{BinaryType::Primitive, PrimitiveType::TimeSpan};
};
template <>
struct MemberTypeOf<std::optional<std::string>> {
    static constexpr MemberType value{BinaryType::String, PrimitiveType::None};
};
template <>
struct MemberTypeOf<std::optional<std::vector<bool>>> {
    static constexpr MemberType value{BinaryType::PrimitiveArray, PrimitiveType::Boolean};
};
template <>
struct MemberTypeOf<std::optional<std::vector<int32_t>>> {
    static constexpr MemberType value{BinaryType::PrimitiveArray, PrimitiveType::Int32};
};

struct MemberInfo {
    std::string_view name;
    MemberType type;
};

// The 52 members in file order.
const std::vector<MemberInfo>& Members();

// The bytes every save file starts with: header, library record and the class record up to the
// first member value, with the writer's ids.
const std::vector<uint8_t>& Prefix();

}  // namespace velmora::save_format

/*
 * Decodes the bytes of a save file, a .NET binary serialization stream, into a Save, or into a
 * message saying what is wrong and at which byte. DecodeSave drives one Cursor front to back:
 * header and class record, then the member values, then the arrays those values refer to, then the
 * message end. Array members hold only an id at first, so ValueReader notes each one as an
 * ArrayRef and ReadArray fills it in later. The Cursor, the set of used ids and the list of
 * references are shared by all steps, which must run in file order. Malformed input ends in an
 * error result.
 */
#include "game/persistence/SaveReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/persistence/SaveFormat.h"

namespace velmora {

using namespace save_format;

namespace {

// Reads little-endian values from the bytes; every read checks what is left first. The first
// failure is kept, with the offset where the failing item began.
class Cursor {
  public:
    // Keeps a view and copies nothing, so the caller's bytes must outlive the cursor and every
    // string_view it hands out.
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_; }
    // True, and moves past them, when the next bytes are exactly these.
    bool SkipIfNext(std::span<const uint8_t> expected) {
        // A mismatch records no error and moves nothing, so the caller can still read the same
        // bytes another way.
        if (Remaining() < expected.size() ||
            !std::equal(expected.begin(), expected.end(), bytes_.begin() + pos_)) {
            return false;
        }
        pos_ += expected.size();
        return true;
    }
    // Cannot wrap below zero, because pos_ only advances after a check that the bytes are there.
    size_t Remaining() const { return bytes_.size() - pos_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // Always returns false, so a caller can record the error and leave in one statement. Later
    // failures do not replace the first, which is the one nearest the cause.
    bool Fail(size_t at, std::string_view what) {
        if (error_.empty()) error_ = fmt::format("byte {}: {}", at, what);
        return false;
    }

    bool Need(size_t n, std::string_view what) {
        // Compares with what is left instead of adding n to pos_, so a huge n cannot overflow the
        // sum and pass.
        if (Remaining() >= n) return true;
        return Fail(pos_, fmt::format("the file ends inside {} ({} bytes needed, {} left)", what, n,
                                      Remaining()));
    }
    bool Byte(uint8_t& out, std::string_view what) {
        if (!Need(1, what)) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool UInt(uint64_t& out, int size, std::string_view what) {
        if (!Need(static_cast<size_t>(size), what)) return false;
        out = 0;
        // Each byte is widened before the shift so that high bytes are not lost. The bytes 2C 01
        // 00 00 give 0x2C + (0x01 << 8) = 44 + 256 = 300.
        for (int i = 0; i < size; ++i) out |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += static_cast<size_t>(size);
        return true;
    }
    bool Int32(int32_t& out, std::string_view what) {
        uint64_t v = 0;
        if (!UInt(v, 4, what)) return false;
        // Goes through uint32_t so that the 32 bits are taken as a signed number: FF FF FF FF
        // becomes -1, the value ReadHeader expects as the header id.
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
        return true;
    }
    // A length in 7-bit groups (at most five, the value within int32), then that many bytes.
    // The result points into the file's bytes.
    bool String(std::string_view& out, std::string_view what) {
        const size_t start = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b, what)) return false;
            // The fifth byte supplies bits 28 to 30 only. A larger value would either pass the
            // int32 range or ask for a sixth byte, so this check also ends the loop.
            if (shift == 28 && b > 0x07) return Fail(start, fmt::format("{}: bad length", what));
            // Low group first, with the top bit of each byte meaning that another follows. C8 01
            // gives 0x48 | (1 << 7) = 72 + 128 = 200.
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (!Need(length, what)) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }
    // Reads an int32 and checks it against the expected value.
    bool Expect(int32_t expected, std::string_view what) {
        const size_t at = pos_;
        int32_t v = 0;
        if (!Int32(v, what)) return false;
        if (v == expected) return true;
        return Fail(at, fmt::format("{} is {}, expected {}", what, v, expected));
    }
    bool ExpectString(std::string_view expected, std::string_view what) {
        const size_t at = pos_;
        std::string_view s;
        if (!String(s, what)) return false;
        if (s == expected) return true;
        return Fail(at, fmt::format("{} is \"{}\", expected \"{}\"", what, Printable(s), expected));
    }
    bool ExpectRecord(Record expected, std::string_view what) {
        const size_t at = pos_;
        uint8_t type = 0;
        if (!Byte(type, what)) return false;
        if (type == static_cast<uint8_t>(expected)) return true;
        return Fail(at, fmt::format("expected {} (record type {}), found record type {}", what,
                                    static_cast<int>(expected), type));
    }

    // A short, printable form of foreign text for error messages.
    static std::string Printable(std::string_view s) {
        std::string out;
        // Bytes of 0x80 and above become '?' whether char is signed or not: they are either
        // negative or past 0x7f.
        for (char c : s.substr(0, 60)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
        if (s.size() > 60) out += "...";
        return out;
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    std::string error_;
};

// Ids of the objects defined so far; the file may use any positive ids as long as none repeats.
class IdSet {
  public:
    // The id has already been read when this is called, so the caller passes the offset where it
    // began for the error message.
    bool Add(Cursor& c, size_t at, int32_t id, std::string_view what) {
        if (id <= 0) return c.Fail(at, fmt::format("{} has id {}, ids must be positive", what, id));
        for (int32_t seen : ids_) {
            if (seen == id) return c.Fail(at, fmt::format("{} repeats id {}", what, id));
        }
        ids_.push_back(id);
        return true;
    }

  private:
    std::vector<int32_t> ids_;  // a handful: library, record, string, up to three arrays
};

// A member that refers to an array defined after the class record.
struct ArrayRef {
    std::string_view member;
    int32_t id;
    PrimitiveType type;
    // Exactly one of bools and ints is set, matching type. They point into the Save being filled,
    // which must stay where it is until the last array is read.
    std::optional<std::vector<bool>>* bools;
    std::optional<std::vector<int32_t>>* ints;
    // Set by ReadArray. A reference still unresolved at the message end makes DecodeSave refuse
    // the file.
    bool resolved = false;
};

// The visitor that ForEachSaveMember calls with each member; the member's C++ type picks the
// overload and so the layout read. The overloads return nothing and cannot stop the walk, so each
// does nothing once the cursor has failed.
class ValueReader {
  public:
    ValueReader(Cursor& c, IdSet& ids, std::vector<ArrayRef>& refs)
        : c_(c), ids_(ids), refs_(refs) {}

    void operator()(std::string_view name, bool& v) {
        if (c_.Failed()) return;
        ReadBool(v, name);
    }
    void operator()(std::string_view name, int32_t& v) {
        if (!c_.Failed()) c_.Int32(v, name);
    }
    void operator()(std::string_view name, float& v) {
        uint64_t bits = 0;
        if (!c_.Failed() && c_.UInt(bits, 4, name)) {
            const auto word = static_cast<uint32_t>(bits);
            // Copies the bit pattern, so NaN and the infinities come through unchanged; no range
            // is checked here.
            std::memcpy(&v, &word, sizeof v);
        }
    }
    void operator()(std::string_view name, DateTime& v) {
        const size_t at = c_.Offset();
        uint64_t raw = 0;
        if (c_.Failed() || !c_.UInt(raw, 8, name)) return;
        // The low 62 bits are the ticks and the top two the kind, so ticks cannot be negative and
        // only the upper end needs a check. A raw value of (1 << 62) + 5 is 5 ticks of kind 1.
        const auto ticks = static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1));
        if (ticks > DateTime::MaxTicks) {
            c_.Fail(at,
                    fmt::format("{}: {} ticks is past the last representable date", name, ticks));
            return;
        }
        // Both kind bits set is how a local time in the repeated hour of a clock change is
        // stored; it is still a local time.
        const auto kind = static_cast<DateTimeKind>(raw >> 62 == 3 ? 2 : raw >> 62);
        v = DateTime{ticks, kind};
    }
    void operator()(std::string_view name, TimeSpan& v) {
        uint64_t raw = 0;
        // Unlike a date, a duration uses all 64 bits as one signed number, so negative ones are
        // valid.
        if (!c_.Failed() && c_.UInt(raw, 8, name)) v.ticks = static_cast<int64_t>(raw);
    }
    void operator()(std::string_view name, std::optional<std::string>& v) {
        if (c_.Failed()) return;
        const size_t at = c_.Offset();
        uint8_t type = 0;
        if (!c_.Byte(type, name)) return;
        if (type == static_cast<uint8_t>(Record::ObjectNull)) {
            v.reset();
        } else if (type == static_cast<uint8_t>(Record::BinaryObjectString)) {
            int32_t id = 0;
            std::string_view text;
            // Strings draw their ids from the same set as the library, the record and the arrays,
            // so the id is registered even though no member refers back to it.
            if (!c_.Int32(id, name) || !ids_.Add(c_, at, id, name) || !c_.String(text, name)) {
                return;
            }
            // Kept byte for byte: a version string is never judged, so an odd one cannot make a
            // save unreadable.
            v.emplace(text);
        } else {
            c_.Fail(at, fmt::format("{}: expected a string or null record, found record type {}",
                                    name, type));
        }
    }
    void operator()(std::string_view name, std::optional<std::vector<bool>>& v) {
        Reference(name, PrimitiveType::Boolean, &v, nullptr);
    }
    void operator()(std::string_view name, std::optional<std::vector<int32_t>>& v) {
        Reference(name, PrimitiveType::Int32, nullptr, &v);
    }

    bool ReadBool(bool& v, std::string_view what) {
        const size_t at = c_.Offset();
        uint8_t b = 0;
        if (!c_.Byte(b, what)) return false;
        // Both bool members and bool array elements come through here, so the same two byte values
        // are accepted for either.
        if (b > 1) return c_.Fail(at, fmt::format("{}: boolean byte {}, expected 0 or 1", what, b));
        v = b == 1;
        return true;
    }

  private:
    // Reads the place of an array member: null, or the id of an array that comes later. One of b
    // and i is null, as type dictates.
    void Reference(std::string_view name, PrimitiveType type, std::optional<std::vector<bool>>* b,
                   std::optional<std::vector<int32_t>>* i) {
        if (c_.Failed()) return;
        const size_t at = c_.Offset();
        uint8_t record = 0;
        if (!c_.Byte(record, name)) return;
        // Clears whatever the Save was constructed with, so that a null record leaves the member
        // absent.
        if (b) b->reset();
        if (i) i->reset();
        if (record == static_cast<uint8_t>(Record::ObjectNull)) return;
        if (record != static_cast<uint8_t>(Record::MemberReference)) {
            c_.Fail(at, fmt::format("{}: expected an array reference or null record, found "
                                    "record type {}",
                                    name, record));
            return;
        }
        int32_t id = 0;
        // The id is not added to the id set here: it belongs to the array, which registers it when
        // read. Two members may therefore name the same array.
        if (c_.Int32(id, name)) refs_.push_back({name, id, type, b, i});
    }

    Cursor& c_;
    IdSet& ids_;
    std::vector<ArrayRef>& refs_;
};

// Reads the fixed opening records and hands back the two ids chosen by the file. The root id is
// only noted here; ReadClass registers it once the class record has repeated it.
bool ReadHeader(Cursor& c, IdSet& ids, int32_t& rootId, int32_t& libraryId) {
    if (!c.ExpectRecord(Record::SerializedStreamHeader, "the stream header")) return false;
    if (!c.Int32(rootId, "the root id") || !c.Expect(-1, "the header id") ||
        !c.Expect(1, "the major version") || !c.Expect(0, "the minor version")) {
        return false;
    }
    if (!c.ExpectRecord(Record::BinaryLibrary, "the library record")) return false;
    const size_t at = c.Offset();
    if (!c.Int32(libraryId, "the library id") || !ids.Add(c, at, libraryId, "the library")) {
        return false;
    }
    return c.ExpectString(kLibraryName, "the library name");
}

// Checks that the file describes the same members, in the same order and of the same types, as
// Members(). The values that follow carry no names, so any difference here would put them into the
// wrong members.
bool ReadClass(Cursor& c, IdSet& ids, int32_t rootId, int32_t libraryId) {
    if (!c.ExpectRecord(Record::ClassWithMembersAndTypes, "the class record")) return false;
    const size_t at = c.Offset();
    if (!c.Expect(rootId, "the record's object id (the root id)") ||
        !ids.Add(c, at, rootId, "the record") || !c.ExpectString(kClassName, "the class name") ||
        !c.Expect(kSaveMemberCount, "the member count")) {
        return false;
    }
    const std::vector<MemberInfo>& members = Members();
    // The description comes in three passes, not member by member: all names, then all binary
    // types, then the primitive types.
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t nameAt = c.Offset();
        std::string_view name;
        if (!c.String(name, "the member names")) return false;
        if (name != members[i].name) {
            return c.Fail(nameAt, fmt::format("the name of member {} is \"{}\", expected \"{}\"",
                                              i + 1, Cursor::Printable(name), members[i].name));
        }
    }
    for (const MemberInfo& m : members) {
        const size_t typeAt = c.Offset();
        uint8_t t = 0;
        if (!c.Byte(t, "the member types")) return false;
        if (t != static_cast<uint8_t>(m.type.binary)) {
            return c.Fail(typeAt, fmt::format("{} has binary type {}, expected {}", m.name, t,
                                              static_cast<int>(m.type.binary)));
        }
    }
    for (const MemberInfo& m : members) {
        // A string has no entry in this third pass; reading a byte for it would shift every later
        // type by one.
        if (m.type.binary == BinaryType::String) continue;
        const size_t typeAt = c.Offset();
        uint8_t t = 0;
        if (!c.Byte(t, "the member types")) return false;
        if (t != static_cast<uint8_t>(m.type.primitive)) {
            return c.Fail(typeAt, fmt::format("{} has primitive type {}, expected {}", m.name, t,
                                              static_cast<int>(m.type.primitive)));
        }
    }
    return c.Expect(libraryId, "the record's library id");
}

// Reads one array, whose record type byte DecodeSave has already consumed, and stores it in every
// member that refers to it.
bool ReadArray(Cursor& c, IdSet& ids, std::vector<ArrayRef>& refs, ValueReader& values) {
    const size_t at = c.Offset();
    int32_t id = 0;
    if (!c.Int32(id, "an array id") || !ids.Add(c, at, id, "an array")) return false;
    ArrayRef* first = nullptr;
    for (ArrayRef& r : refs) {
        // The first member naming this id decides the element type and is the one named in errors.
        if (r.id == id && !first) first = &r;
    }
    if (!first) return c.Fail(at, fmt::format("array {} is not referred to by any member", id));

    const size_t lengthAt = c.Offset();
    int32_t length = 0;
    uint8_t type = 0;
    if (!c.Int32(length, "an array length") || !c.Byte(type, "an array's element type")) {
        return false;
    }
    if (type != static_cast<uint8_t>(first->type)) {
        return c.Fail(lengthAt, fmt::format("array {} has element type {}, but {} needs {}", id,
                                            type, first->member, static_cast<int>(first->type)));
    }
    // The fill below writes through bools or ints according to the first member alone; a member of
    // the other type has a null pointer there.
    for (const ArrayRef& r : refs) {
        if (r.id == id && r.type != first->type) {
            return c.Fail(at, fmt::format("array {} is referred to by members of different types "
                                          "({} and {})",
                                          id, first->member, r.member));
        }
    }
    const size_t elementSize = first->type == PrimitiveType::Boolean ? 1 : 4;
    // A length is only believed when the file has the bytes for it, so a lying length cannot
    // make the reader allocate.
    if (length < 0 || static_cast<size_t>(length) > c.Remaining() / elementSize) {
        return c.Fail(lengthAt, fmt::format("array {} claims {} elements, the file has room for "
                                            "{}",
                                            id, length, c.Remaining() / elementSize));
    }
    if (first->bools) {
        std::vector<bool> elements(static_cast<size_t>(length));
        for (size_t k = 0; k < elements.size(); ++k) {
            // A vector<bool> packs its elements and cannot give out a bool&, so each goes through
            // a local.
            bool b = false;
            if (!values.ReadBool(b, "an array element")) return false;
            elements[k] = b;
        }
        for (ArrayRef& r : refs) {
            // Copied, not moved, because several members may share this array and each needs its
            // own elements.
            if (r.id == id) *r.bools = elements;
        }
    } else {
        std::vector<int32_t> elements(static_cast<size_t>(length));
        // The results can be ignored: the length check has already shown that the bytes for all
        // elements are there.
        for (int32_t& e : elements) c.Int32(e, "an array element");
        for (ArrayRef& r : refs) {
            if (r.id == id) *r.ints = elements;
        }
    }
    // An array of length 0 counts as found too; its members then hold an empty vector, which is
    // not the same as absent.
    for (ArrayRef& r : refs) {
        if (r.id == id) r.resolved = true;
    }
    return true;
}

}  // namespace

SaveDecodeResult DecodeSave(std::span<const uint8_t> bytes) {
    Cursor c(bytes);
    IdSet ids;
    int32_t rootId = 0;
    int32_t libraryId = 0;
    if (bytes.empty()) return {std::nullopt, "the file is empty"};
    // Files the game wrote itself start with exactly the writer's header and class record; only
    // anything else is taken apart record by record.
    if (c.SkipIfNext(Prefix())) {
        // The prefix was skipped without being parsed, so its ids are registered by hand;
        // otherwise a later string or array could reuse them unnoticed.
        ids.Add(c, 0, kLibraryId, "the library");
        ids.Add(c, 0, kRootId, "the record");
    } else if (!ReadHeader(c, ids, rootId, libraryId) || !ReadClass(c, ids, rootId, libraryId)) {
        return {std::nullopt, c.Error()};
    }

    Save save;
    // Filled by the member walk and used up by ReadArray, so all the values must be read before
    // the first array.
    std::vector<ArrayRef> refs;
    ValueReader values(c, ids, refs);
    ForEachSaveMember(save, values);
    if (c.Failed()) return {std::nullopt, c.Error()};

    // Arrays may come in any order. Every pass consumes at least the type byte or leaves the loop,
    // so it ends on any input.
    for (;;) {
        const size_t at = c.Offset();
        uint8_t type = 0;
        if (!c.Byte(type, "the records after the player record (no message end)")) break;
        if (type == static_cast<uint8_t>(Record::MessageEnd)) break;
        if (type != static_cast<uint8_t>(Record::ArraySinglePrimitive)) {
            c.Fail(at,
                   fmt::format("expected an array or the message end, found record type {}", type));
            break;
        }
        if (!ReadArray(c, ids, refs, values)) break;
    }
    // Tells the failed ways out of the loop from the message end, the only one that leaves no
    // error.
    if (c.Failed()) return {std::nullopt, c.Error()};
    if (c.Remaining() > 0) {
        c.Fail(c.Offset(), fmt::format("data after the message end ({} bytes)", c.Remaining()));
        return {std::nullopt, c.Error()};
    }
    // Runs only after the message end, since until then an array could still turn up for any
    // reference.
    for (const ArrayRef& r : refs) {
        if (!r.resolved) {
            return {std::nullopt, fmt::format("{} refers to object {}, but the file holds no "
                                              "array with that id",
                                              r.member, r.id)};
        }
    }
    // Moving the record is fine at this point because the pointers in refs are no longer used.
    return {std::move(save), {}};
}

}  // namespace velmora

/*
 * Turns a Save into bytes by walking its members twice, in the same order, between a fixed prefix
 * and a closing record. The first walk writes plain values and strings in place but only a
 * numbered reference for an array; the second writes the array bodies those numbers point to. Each
 * walk counts ids on its own, so both must agree on which members take one.
 */
#include "game/persistence/SaveWriter.h"

#include <cstring>
#include <limits>

#include "game/persistence/SaveFormat.h"

namespace velmora {

using namespace save_format;

void ByteWriter::String(std::string_view s) {
    // Lengths beyond int32 cannot be stored; no string of the record comes near that.
    auto length = static_cast<uint32_t>(s.size());
    // Each byte carries seven bits, and its top bit says that more follow. A length of 300 (0x12C)
    // gives 0xAC, then 300 >> 7 = 2 gives 0x02; an empty string is the single byte 0.
    while (length >= 0x80) {
        Byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<uint8_t>(length));
    out_.insert(out_.end(), s.begin(), s.end());
}

namespace {

class ValueWriter {
  public:
    ValueWriter(ByteWriter& w) : w_(w) {}

    void operator()(std::string_view, bool v) { w_.Byte(v ? 1 : 0); }
    void operator()(std::string_view, int32_t v) { w_.Int32(v); }
    void operator()(std::string_view, float v) {
        uint32_t word = 0;
        // Copies the bit pattern rather than converting the number, so 1.0f goes out as 00 00 80
        // 3F.
        std::memcpy(&word, &v, sizeof word);
        w_.UInt(word, 4);
    }
    void operator()(std::string_view, DateTime v) { w_.UInt(v.ToBinary(), 8); }
    void operator()(std::string_view, TimeSpan v) { w_.Int64(v.ticks); }
    void operator()(std::string_view, const std::optional<std::string>& v) {
        if (!v) return Null();
        w_.Byte(static_cast<uint8_t>(Record::BinaryObjectString));
        // Present strings and arrays draw from one id sequence, while a null member takes no id.
        w_.Int32(nextId_++);
        w_.String(*v);
    }
    template <class T>
    void operator()(std::string_view, const std::optional<std::vector<T>>& v) {
        if (!v) return Null();
        // The array itself follows the class record; here only a reference to it.
        w_.Byte(static_cast<uint8_t>(Record::MemberReference));
        w_.Int32(nextId_++);
    }

  private:
    void Null() { w_.Byte(static_cast<uint8_t>(Record::ObjectNull)); }

    ByteWriter& w_;
    int32_t nextId_ = kFirstObjectId;
};

// Writes the arrays in the order the members referred to them, which is the order of their ids.
class ArrayWriter {
  public:
    ArrayWriter(ByteWriter& w) : w_(w) {}

    // Writes nothing, but steps past the id the first walk gave this string; without it every
    // later array would carry a number its reference does not match.
    void operator()(std::string_view, const std::optional<std::string>& v) {
        if (v) ++nextId_;
    }
    void operator()(std::string_view, const std::optional<std::vector<bool>>& v) {
        if (!v) return;
        Header(v->size(), PrimitiveType::Boolean);
        for (bool b : *v) w_.Byte(b ? 1 : 0);
    }
    void operator()(std::string_view, const std::optional<std::vector<int32_t>>& v) {
        if (!v) return;
        Header(v->size(), PrimitiveType::Int32);
        for (int32_t i : *v) w_.Int32(i);
    }
    // Catches the members that took no id. An array with a new element type needs its own overload
    // above, or its reference would have no body.
    template <class T>
    void operator()(std::string_view, const T&) {}

  private:
    void Header(size_t length, PrimitiveType type) {
        w_.Byte(static_cast<uint8_t>(Record::ArraySinglePrimitive));
        w_.Int32(nextId_++);
        w_.Int32(static_cast<int32_t>(length));
        w_.Byte(static_cast<uint8_t>(type));
    }

    ByteWriter& w_;
    int32_t nextId_ = kFirstObjectId;
};

}  // namespace

void EncodeSave(const Save& save, std::vector<uint8_t>& out) {
    const std::vector<uint8_t>& prefix = Prefix();
    out.assign(prefix.begin(), prefix.end());
    ByteWriter w(out);
    ValueWriter values(w);
    ForEachSaveMember(save, values);
    ArrayWriter arrays(w);
    ForEachSaveMember(save, arrays);
    w.Byte(static_cast<uint8_t>(Record::MessageEnd));
}

std::vector<uint8_t> EncodeSave(const Save& save) {
    std::vector<uint8_t> out;
    out.reserve(2048);
    EncodeSave(save, out);
    return out;
}

}  // namespace velmora

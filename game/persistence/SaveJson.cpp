/*
 * Turns a Save into JSON text and back, driven in both directions by ForEachSaveMember. Writing
 * appends each member in file order to one string. Reading first builds a JSON tree through
 * ExactBuilder, then JsonReader looks up each member by name, so the order of keys in the text
 * does not matter. The reader is strict: missing, unknown or repeated keys and values of the wrong
 * type or range end in an error message and no Save.
 */
#include "game/persistence/SaveJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"

namespace velmora {

using nlohmann::json;

namespace {

// ---- Writing ----

std::string FloatText(float f) {
    // JSON has no number form for these three values, so they go out as strings that the float
    // reader accepts by the same spelling.
    if (std::isnan(f)) return "\"NaN\"";
    if (std::isinf(f)) return f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buf[32];
    // The qualified name selects the function declared outside this unnamed namespace. It returns
    // the end of the text, so the string is built from two pointers and needs no terminator.
    char* end = velmora::FloatText(buf, buf + sizeof buf, f);
    std::string s(buf, end);
    // Keep a float looking like one ("1.0", not "1").
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

// A visitor for ForEachSaveMember. The first call opens the brace and later ones put a comma
// before their key; the closing brace is left to SaveToJson. One instance must serve the whole
// record, because first_ carries over between calls.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    template <class T>
    void operator()(std::string_view name, const T& v) {
        out_ += first_ ? "{\n  \"" : ",\n  \"";
        first_ = false;
        out_ += name;
        out_ += "\": ";
        Value(v);
    }

  private:
    void Value(bool v) { out_ += v ? "true" : "false"; }
    void Value(int32_t v) { out_ += std::to_string(v); }
    void Value(float v) { out_ += FloatText(v); }
    void Value(DateTime v) {
        out_ += fmt::format("{{\"ticks\": {}, \"kind\": {}}}", v.ticks, static_cast<int>(v.kind));
    }
    void Value(TimeSpan v) { out_ += fmt::format("{{\"ticks\": {}}}", v.ticks); }
    void Value(const std::optional<std::string>& v) {
        if (!v) {
            out_ += "null";
            return;
        }
        // The library adds the quotes and escapes. With the replace handler, invalid UTF-8 becomes
        // a replacement character instead of throwing.
        out_ += json(*v).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    template <class T>
    void Value(const std::optional<std::vector<T>>& v) {
        if (!v) {
            out_ += "null";
            return;
        }
        out_ += '[';
        for (size_t i = 0; i < v->size(); ++i) {
            if (i) out_ += ", ";
            // The cast settles on the bool or int32_t overload even where vector<bool> hands out a
            // proxy object.
            Value(static_cast<T>((*v)[i]));
        }
        out_ += ']';
    }

    std::string& out_;
    bool first_ = true;
};

// ---- Parsing ----

// Builds the document like nlohmann's own parser, with two differences the record needs:
// numbers with a fraction or exponent are read straight to float (reading them as double first
// could round twice), and a key that appears twice is an error instead of silently winning.
class ExactBuilder {
  public:
    json root;
    std::string error;

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const std::string& text) {
        // Widening a float to double is exact, so the later cast back to float in JsonReader
        // yields the same f.
        float f = 0;
        // Out of float range: keep the double, the member check reports it.
        if (ParseFloat(text, f)) v = f;
        return Put(v);
    }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k) {
        // A key only arrives while an object is open, so the top of the stack is that object. The
        // key waits in key_ until Put stores its value.
        if (stack_.back()->contains(k)) return Fail(fmt::format("key \"{}\" appears twice", k));
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        return Fail(e.what());
    }

  private:
    // Places a value where the parser stands: as the root, at the end of the open array, or under
    // key_ in the open object. last_ is left pointing at the stored value so that Open can push
    // it.
    template <class V>
    bool Put(V&& v) {
        if (stack_.empty()) {
            root = json(std::forward<V>(v));
            last_ = &root;
        } else if (stack_.back()->is_array()) {
            stack_.back()->push_back(json(std::forward<V>(v)));
            last_ = &stack_.back()->back();
        } else {
            last_ = &((*stack_.back())[key_] = json(std::forward<V>(v)));
        }
        return true;
    }
    bool Open(json&& container) {
        // The record nests two levels at most (the record, then a date-time or an array).
        if (stack_.size() >= 2) return Fail("values nest deeper than the record allows");
        Put(std::move(container));
        // These pointers stay valid because only the innermost container receives values: a parent
        // cannot grow, and so cannot move its children, while one of them is open.
        stack_.push_back(last_);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Returning false stops the parser. The first message is kept, since it names the cause.
    bool Fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    std::vector<json*> stack_;
    json* last_ = nullptr;
    std::string key_;
};

// Caps the quoted value at 60 bytes: a 61-byte text becomes its first 57 plus three dots.
std::string Shown(const json& v) {
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// The library keeps non-negative whole numbers as unsigned and negative ones as signed, hence two
// branches. Comparing with hi before the cast stops 9223372036854775808 from wrapping to a
// negative number; hi itself must not be negative. A number written as 1.0 is a float to the
// library and is refused.
bool ReadInt64(const json& v, int64_t lo, int64_t hi, int64_t& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(u);
        return out >= lo;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<int64_t>();
    return out >= lo && out <= hi;
}

// A visitor that fills one member per call. After the first error the remaining calls do nothing,
// so the message names the first bad member in file order. It holds only a reference to the JSON
// object, which must outlive it.
class JsonReader {
  public:
    explicit JsonReader(const json& obj) : obj_(obj) {}
    std::string error;

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (!error.empty()) return;
        const auto it = obj_.find(std::string(name));
        if (it == obj_.end()) {
            error = fmt::format("missing key \"{}\"", name);
            return;
        }
        // An empty string from Read means success; otherwise it says what was expected.
        if (auto why = Read(*it, member); !why.empty()) {
            error = fmt::format("{}: {}, found {}", name, why, Shown(*it));
        }
    }

  private:
    static std::string Read(const json& v, bool& out) {
        if (!v.is_boolean()) return "expected true or false";
        out = v.get<bool>();
        return {};
    }
    static std::string Read(const json& v, int32_t& out) {
        int64_t i = 0;
        if (!ReadInt64(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                       i)) {
            return "expected a whole number from -2147483648 to 2147483647";
        }
        out = static_cast<int32_t>(i);
        return {};
    }
    static std::string Read(const json& v, float& out) {
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if (s == "NaN")
                out = std::numeric_limits<float>::quiet_NaN();
            else if (s == "Infinity")
                out = std::numeric_limits<float>::infinity();
            else if (s == "-Infinity")
                out = -std::numeric_limits<float>::infinity();
            else
                return "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"";
            return {};
        }
        if (!v.is_number()) return "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"";
        const double d = v.get<double>();
        const auto f = static_cast<float>(d);
        // Written as a negated <= so that NaN would fail too. A d of 1e39 exceeds the largest
        // float, and a nonzero d such as 1e-60 that casts to 0 would lose its value, so both are
        // refused.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()) || (d != 0 && f == 0)) {
            return "expected a number within the float range";
        }
        out = f;
        return {};
    }
    static std::string Read(const json& v, DateTime& out) {
        int64_t ticks = 0;
        int64_t kind = 0;
        // Two entries, with both names present, rule out any other key. The contains checks must
        // come before the lookups, because [] on a const object requires the key to exist.
        if (!v.is_object() || v.size() != 2 || !v.contains("ticks") || !v.contains("kind") ||
            !ReadInt64(v["ticks"], 0, DateTime::MaxTicks, ticks) ||
            !ReadInt64(v["kind"], 0, 2, kind)) {
            return fmt::format("expected {{\"ticks\": 0 to {}, \"kind\": 0, 1 or 2}}",
                               DateTime::MaxTicks);
        }
        out = DateTime{ticks, static_cast<DateTimeKind>(kind)};
        return {};
    }
    static std::string Read(const json& v, TimeSpan& out) {
        int64_t ticks = 0;
        if (!v.is_object() || v.size() != 1 || !v.contains("ticks") ||
            !ReadInt64(v["ticks"], std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max(), ticks)) {
            return "expected {\"ticks\": a whole number in the 64-bit range}";
        }
        out = TimeSpan{ticks};
        return {};
    }
    static std::string Read(const json& v, std::optional<std::string>& out) {
        if (v.is_null())
            out.reset();
        else if (v.is_string())
            out = v.get<std::string>();
        else
            return "expected a string or null";
        return {};
    }
    template <class T>
    static std::string Read(const json& v, std::optional<std::vector<T>>& out) {
        if (v.is_null()) {
            // null makes the member absent, whereas [] gives a present but empty array.
            out.reset();
            return {};
        }
        const char* expected = std::is_same_v<T, bool>
                                   ? "expected null or an array of true/false"
                                   : "expected null or an array of whole numbers in the int32 "
                                     "range";
        if (!v.is_array()) return expected;
        std::vector<T> elements;
        elements.reserve(v.size());
        for (const json& e : v) {
            T x{};
            // Reuses the bool or int32_t check for each element. One bad element refuses the whole
            // array, and out is assigned only after all have passed.
            if (!Read(e, x).empty()) return expected;
            elements.push_back(x);
        }
        out = std::move(elements);
        return {};
    }

    const json& obj_;
};

}  // namespace

std::string SaveToJson(const Save& save) {
    std::string out;
    out.reserve(2048);
    JsonWriter writer(out);
    ForEachSaveMember(save, writer);
    out += "\n}\n";
    return out;
}

// Values come back as written: ApplyLoadRules is not called here, so a volume of 0 stays 0.
SaveJsonResult SaveFromJson(std::string_view text) {
    ExactBuilder builder;
    bool parsed = false;
    try {
        // The last two arguments make text after the document an error and disallow comments.
        parsed = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json,
                                 true, false);
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
    if (!parsed) {
        return {std::nullopt, builder.error.empty() ? "not valid JSON" : builder.error};
    }
    // A lone number or array is valid JSON as well, so the shape is checked before any lookup by
    // key.
    if (!builder.root.is_object()) return {std::nullopt, "expected one JSON object"};

    Save save;
    JsonReader reader(builder.root);
    ForEachSaveMember(save, reader);
    if (!reader.error.empty()) return {std::nullopt, reader.error};
    // By now every member has been found and repeated keys were refused, so a different size can
    // only mean extra keys. With 53 keys, the loop looks for the one that matches no member and
    // names it.
    if (builder.root.size() != static_cast<size_t>(kSaveMemberCount)) {
        for (const auto& item : builder.root.items()) {
            const std::string& key = item.key();
            bool known = false;
            ForEachSaveMember(
                save, [&](std::string_view name, const auto&) { known = known || name == key; });
            if (!known) return {std::nullopt, fmt::format("unknown key \"{}\"", key)};
        }
    }
    return {std::move(save), {}};
}

}  // namespace velmora

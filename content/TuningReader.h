#pragma once
// Reads the tuning file (TOML): typed values by table and key, each within the range the game
// can play with, keeping the first problem with the file and line it stands on, so a bad value
// stops the start with a message that says where, which key, and what it may be.
#include <toml++/toml.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace velmora {

// Parses a whole file; false with "path:line: what" (or "path: the file is missing").
bool ParseTuningFile(const std::string& path, toml::table& root, std::string& error);

// Empties every line of the text that holds only a comment, keeping the line breaks, so every
// line keeps its number: the files are three parts comment, and the reader spends as long on a
// comment's character as on a value's.
void BlankCommentLines(std::string& text);

// The values a number may take, both ends included.
struct TuningRange {
    double lo;
    double hi;
};

// Reads the keys of one table, keeping the first problem with its line.
class TuningReader {
  public:
    TuningReader(const std::string& path, const toml::table& root) : path_(path), root_(root) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

    void Number(const char* table, const char* key, float& out, TuningRange range);
    void Whole(const char* table, const char* key, int32_t& out, int32_t lo, int32_t hi);
    // A list of N numbers, each within the range.
    template <size_t N>
    bool Numbers(const char* table, const char* key, std::array<float, N>& out, TuningRange range) {
        std::array<double, N> v{};
        if (!List(table, key, v.data(), N, range)) return false;
        for (size_t i = 0; i < N; ++i) out[i] = static_cast<float>(v[i]);
        return true;
    }
    // A list of exactly N whole numbers, each within lo to hi.
    template <size_t N>
    bool Wholes(const char* table, const char* key, std::array<int32_t, N>& out, int32_t lo,
                int32_t hi) {
        std::array<int64_t, N> v{};
        if (!WholeList(table, key, v.data(), N, lo, hi)) return false;
        for (size_t i = 0; i < N; ++i) out[i] = static_cast<int32_t>(v[i]);
        return true;
    }
    void Pair(const char* table, const char* key, Vec2& out, TuningRange range) {
        std::array<float, 2> v{};
        if (Numbers(table, key, v, range)) out = Vec2(v[0], v[1]);
    }
    void Triple(const char* table, const char* key, Vec3& out, TuningRange range) {
        std::array<float, 3> v{};
        if (Numbers(table, key, v, range)) out = Vec3(v[0], v[1], v[2]);
    }

    // A rule between values that were read and are each within their range.
    void Require(bool holds, const char* table, const char* key, const std::string& what);

  private:
    bool List(const char* table, const char* key, double* out, size_t n, TuningRange range);
    bool WholeList(const char* table, const char* key, int64_t* out, size_t n, int32_t lo,
                   int32_t hi);
    const toml::node* Find(const char* table, const char* key);
    void Fail(const toml::node* n, const std::string& key, const std::string& what);
    void OutOfRange(const toml::node* n, const char* key, double value, TuningRange range);

    const std::string& path_;
    const toml::table& root_;
    std::string error_;
};

}  // namespace velmora

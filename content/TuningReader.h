#pragma once
// Reads the tuning file (TOML): typed values by table and key, keeping the first problem with the
// file and line it stands on, so a bad value stops the start with a message that says where.
#include <toml++/toml.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace velmora {

// Parses a whole file; false with "path:line: what" (or "path: the file is missing").
bool ParseTuningFile(const std::string& path, toml::table& root, std::string& error);

// Reads the keys of one table, keeping the first problem with its line.
class TuningReader {
  public:
    TuningReader(const std::string& path, const toml::table& root) : path_(path), root_(root) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Number(const char* table, const char* key, float& out) {
        const toml::node* n = Find(table, key);
        if (!n) return;
        if (auto v = n->value<double>()) {
            out = static_cast<float>(*v);
            return;
        }
        Fail(n, key, "must be a number");
    }

    void Whole(const char* table, const char* key, int32_t& out) {
        const toml::node* n = Find(table, key);
        if (!n) return;
        if (auto v = n->as_integer()) {
            int64_t x = v->get();
            if (x >= INT32_MIN && x <= INT32_MAX) {
                out = static_cast<int32_t>(x);
                return;
            }
        }
        Fail(n, key, "must be a whole number");
    }

    template <size_t N>
    bool Numbers(const char* table, const char* key, std::array<float, N>& out) {
        const toml::node* n = Find(table, key);
        if (!n) return false;
        const toml::array* a = n->as_array();
        if (!a || a->size() != N) {
            Fail(n, key, "must be a list of " + std::to_string(N) + " numbers");
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            auto v = (*a)[i].value<double>();
            if (!v) {
                Fail(n, key, "must be a list of " + std::to_string(N) + " numbers");
                return false;
            }
            out[i] = static_cast<float>(*v);
        }
        return true;
    }

    // A list of exactly N whole numbers in the 32-bit range.
    template <size_t N>
    bool Wholes(const char* table, const char* key, std::array<int32_t, N>& out) {
        const toml::node* n = Find(table, key);
        if (!n) return false;
        const toml::array* a = n->as_array();
        const std::string what = "must be a list of " + std::to_string(N) + " whole numbers";
        if (!a || a->size() != N) {
            Fail(n, key, what);
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            auto v = (*a)[i].value_exact<int64_t>();
            if (!v || *v < INT32_MIN || *v > INT32_MAX) {
                Fail(n, key, what);
                return false;
            }
            out[i] = static_cast<int32_t>(*v);
        }
        return true;
    }

    void Pair(const char* table, const char* key, Vec2& out) {
        std::array<float, 2> v{};
        if (Numbers(table, key, v)) out = Vec2(v[0], v[1]);
    }

    void Triple(const char* table, const char* key, Vec3& out) {
        std::array<float, 3> v{};
        if (Numbers(table, key, v)) out = Vec3(v[0], v[1], v[2]);
    }

    // A value that was read but is out of its range.
    void Require(bool holds, const char* table, const char* key, const std::string& what) {
        if (!ok() || holds) return;
        Fail(Find(table, key), key, what);
    }

  private:
    const toml::node* Find(const char* table, const char* key) {
        if (!ok()) return nullptr;
        const toml::node* t = root_.get(table);
        if (!t || !t->is_table()) {
            error_ = path_ + ":1: the table [" + table + "] is missing";
            return nullptr;
        }
        const toml::node* n = t->as_table()->get(key);
        if (!n) {
            error_ = path_ + ":" + std::to_string(t->source().begin.line) + ": [" + table +
                     "] has no '" + key + "'";
            return nullptr;
        }
        return n;
    }

    void Fail(const toml::node* n, const std::string& key, const std::string& what) {
        if (!ok()) return;
        unsigned line = n ? n->source().begin.line : 1;
        error_ = path_ + ":" + std::to_string(line) + ": '" + key + "' " + what;
    }

    const std::string& path_;
    const toml::table& root_;
    std::string error_;
};

}  // namespace velmora

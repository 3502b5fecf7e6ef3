#include "platform/settings/ServiceSettings.h"

#include <toml++/toml.h>

#include "platform/files/DataFiles.h"

namespace velmora {

namespace {

std::string Where(const std::string& path, const toml::node& n) {
    return path + ":" + std::to_string(n.source().begin.line) + ": ";
}

// A key as the message names it: a key that is not the game's may be anything.
std::string Named(const std::string& key) {
    for (const char c : key)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return ForeignText(key, 60);
    return "'" + (key.size() > 60 ? key.substr(0, 57) + "..." : key) + "'";
}

}  // namespace

bool ServiceSettings::Load(const std::string& defaultsPath, const std::string& overridePath,
                           std::string& error) {
    values_.clear();
    if (!Read(defaultsPath, true, error)) return false;
    return overridePath.empty() || Read(overridePath, false, error);
}

bool ServiceSettings::Read(const std::string& path, bool defaults, std::string& error) {
    // The player's file may be anything at all: a folder, a pipe that would hang the start, a
    // file of gigabytes. Only a regular file of a settings file's size is read.
    const DataFileRead file = ReadDataFile(path, kMaxFileBytes);
    if (file.status == DataFileRead::Status::Missing) {
        if (defaults) error = path + ": the file is missing";
        return !defaults;
    }
    if (file.status != DataFileRead::Status::Read) {
        error = file.why;
        return false;
    }
    toml::table root;
    try {
        root = toml::parse(file.text, path);
    } catch (const toml::parse_error& e) {
        error = path + ":" + std::to_string(e.source().begin.line) + ": " +
                std::string(e.description());
        return false;
    }
    for (auto&& [sectionName, section] : root) {
        const std::string sectionKey(sectionName.str());
        const toml::table* t = section.as_table();
        if (!t) {
            error = Where(path, section) + Named(sectionKey) + " must be a [section]";
            return false;
        }
        for (auto&& [keyName, value] : *t) {
            const std::string key = sectionKey + "." + std::string(keyName.str());
            if (!defaults && !values_.count(key)) {
                error = Where(path, value) + Named(key) + " is not a setting of the game";
                return false;
            }
            const auto* text = value.as_string();
            if (!text) {
                error = Where(path, value) + Named(key) + " must be text in quotes";
                return false;
            }
            values_[key] = text->get();
        }
    }
    return true;
}

std::string ServiceSettings::Text(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? "" : it->second;
}

}  // namespace velmora

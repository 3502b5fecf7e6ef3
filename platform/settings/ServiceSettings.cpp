#include "platform/settings/ServiceSettings.h"

#include <toml++/toml.h>

#include <filesystem>

namespace velmora {

namespace {

std::string Where(const std::string& path, const toml::node& n) {
    return path + ":" + std::to_string(n.source().begin.line) + ": ";
}

}  // namespace

bool ServiceSettings::Load(const std::string& defaultsPath, const std::string& overridePath,
                           std::string& error) {
    values_.clear();
    if (!Read(defaultsPath, true, error)) return false;
    std::error_code ec;
    if (!overridePath.empty() && std::filesystem::exists(overridePath, ec))
        return Read(overridePath, false, error);
    return true;
}

bool ServiceSettings::Read(const std::string& path, bool defaults, std::string& error) {
    toml::table root;
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        if (!std::filesystem::exists(path)) {
            error = path + ": the file is missing";
        } else {
            error = path + ":" + std::to_string(e.source().begin.line) + ": " +
                    std::string(e.description());
        }
        return false;
    }
    for (auto&& [sectionName, section] : root) {
        const std::string sectionKey(sectionName.str());
        const toml::table* t = section.as_table();
        if (!t) {
            error = Where(path, section) + "'" + sectionKey + "' must be a [section]";
            return false;
        }
        for (auto&& [keyName, value] : *t) {
            const std::string key = sectionKey + "." + std::string(keyName.str());
            if (!defaults && !values_.count(key)) {
                error = Where(path, value) + "'" + key + "' is not a setting of the game";
                return false;
            }
            const auto* text = value.as_string();
            if (!text) {
                error = Where(path, value) + "'" + key + "' must be text in quotes";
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

#pragma once

#include <map>

#include "platform/Storage.h"

namespace marivelle {

/// Storage that lasts only as long as the object: for tests, and for a device with no data folder.
class MemoryStorage final : public Storage {
public:
    std::optional<std::string> load(const std::string& name) override {
        const auto found = texts_.find(name);
        return found == texts_.end() ? std::nullopt : std::optional(found->second);
    }

    bool save(const std::string& name, const std::string& text) override {
        texts_[name] = text;
        return true;
    }

    void setAside(const std::string& name) override { texts_.erase(name); }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace marivelle

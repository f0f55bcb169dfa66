#pragma once

#include <map>

#include "platform/Storage.h"

namespace marivelle {

/// Storage that lasts only as long as the object: for tests, and for a device with no data folder.
class MemoryStorage final : public Storage {
public:
    Saved load(const std::string& name) override {
        const auto found = texts_.find(name);
        if (found == texts_.end()) return {};
        return {Saved::State::readable, found->second};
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

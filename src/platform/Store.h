#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Storage.h"

namespace marivelle {

/// A named set of typed values. Writes stay in memory until a flush hands them to the storage.
class Store final {
public:
    /// The first alternative is "no value".
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens empty if the name is new, or if what is saved under it is damaged; that is then set aside. If
    /// what is saved cannot be read, the store opens empty too, and lasts only as long as this object.
    Store(Storage& storage, std::string name);

    const Values& values() const { return values_; }
    Value read(std::string_view key) const;
    void write(std::string_view key, Value value);
    void erase(const std::string& key) { values_.erase(key); }
    /// Whether the storage now holds these values. It is left alone if it already did.
    bool flush();

private:
    Storage& storage_;
    std::string name_;
    Values values_;
    Values flushed_;
    bool inMemoryOnly_ = false;
};

}  // namespace marivelle

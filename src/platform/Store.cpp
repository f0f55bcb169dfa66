#include "platform/Store.h"

#include <nlohmann/json.hpp>

namespace marivelle {
namespace {

using Json = nlohmann::json;

Store::Value toValue(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    // Lists and objects are never written here; one put in by hand reads as text that holds no number.
    return std::string(json.type_name());
}

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

Store::Store(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {
    const Saved saved = storage_.load(name_);
    switch (saved.state) {
        case Saved::State::missing:
            return;
        case Saved::State::unreadable:
            // It may well be readable next time, so nothing of it is lost: not even by a flush.
            inMemoryOnly_ = true;
            return;
        case Saved::State::damaged:
            storage_.setAside(name_);
            return;
        case Saved::State::readable:
            break;
    }
    const Json json = Json::parse(saved.text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        storage_.setAside(name_);
        return;
    }
    for (const auto& [key, value] : json.items()) values_[key] = toValue(value);
    flushed_ = values_;
}

Store::Value Store::read(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Value{} : found->second;
}

void Store::write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Store::flush() {
    if (inMemoryOnly_) return false;
    if (values_ == flushed_) return true;
    Json json = Json::object();
    for (const auto& [key, value] : values_) json[key] = std::visit(ToJson{}, value);
    if (!storage_.save(name_, json.dump(2) + '\n')) return false;
    flushed_ = values_;
    return true;
}

}  // namespace marivelle

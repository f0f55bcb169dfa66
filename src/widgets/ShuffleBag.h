#pragma once

#include <utility>
#include <vector>

#include "base/Random.h"

namespace marivelle {

/// Draws things at random without repeating any until all have been drawn.
template <class T>
class ShuffleBag final {
public:
    explicit ShuffleBag(std::vector<T> all) : all_(std::move(all)) {}

    T draw(Random& random) {
        if (left_.empty()) left_ = all_;
        const auto drawn = left_.begin() + random.whole(0, static_cast<int>(left_.size()) - 1);
        T item = std::move(*drawn);
        left_.erase(drawn);
        return item;
    }

private:
    std::vector<T> all_;
    std::vector<T> left_;
};

}  // namespace marivelle

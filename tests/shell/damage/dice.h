#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace telvo {

/// Chance that is the same with every standard library, which the distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Below(long long limit) { return limit > 0 ? int(engine_() % limit) : 0; }
    bool OneIn(int count) { return Below(count) == 0; }

    template <typename List>
    auto Among(const List& list) {
        return *std::next(std::begin(list), Below(std::ssize(list)));
    }
    template <typename T>
    T Among(std::initializer_list<T> list) {
        return list.begin()[Below(std::ssize(list))];
    }

private:
    std::mt19937 engine_;
};

}  // namespace telvo

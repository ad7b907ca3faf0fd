#pragma once

#include <cmath>

namespace telvo {

/// The nearest integer; a half goes to the even neighbour, so 50.5 becomes 50.
inline int Round(double value) {
    return int(std::lrint(value));
}

}  // namespace telvo

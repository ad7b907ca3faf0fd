#pragma once

#include <tuple>

namespace telvo {

/// A row of a table of cases that gives three texts. Each test names them where it takes the row apart.
using TextTriple = std::tuple<const char*, const char*, const char*>;

}  // namespace telvo

#pragma once

namespace telvo {

/// Gives the application its style, colours, font and icon.
void ApplyLook();

}  // namespace telvo

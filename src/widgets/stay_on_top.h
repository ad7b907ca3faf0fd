#pragma once

#include <QWidget>

namespace telvo {

/// Keeps a window above all others, except while a modal window waits for the user: it takes no input
/// then, and could hide that window completely. Call it before the window is shown.
void StayOnTop(QWidget& window);

}  // namespace telvo

#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

namespace telvo {

/// Gets the widget under the mouse when the button is released, and the position in it.
using DropHandler = std::function<void(QWidget& target, QPoint position)>;

/// Starts a drag from a widget on which a mouse button has just been pressed. Until the release the
/// pointer shows `picture` and the widget gets no mouse events. Tools are only ever dragged within
/// their window, so this needs nothing of the platform's drag and drop.
void StartDrag(QWidget* source, const QImage& picture, DropHandler on_drop);

/// Makes every press of the left button on a widget start a drag.
void MakeDragSource(QWidget* source, const QImage& picture, DropHandler on_drop);

}  // namespace telvo

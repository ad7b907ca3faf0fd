/*
 * Lays a notice over its parent and goes away on a click, accepting the press so that the release
 * arrives here too.
 */
#include "shell/testing_cover.h"

#include <QMouseEvent>

#include "widgets/controls.h"

namespace telvo {

TestingCover::TestingCover(QWidget* parent)
    : QLabel("TELVO is in Testing Mode.\nClick anywhere for normal editing.", parent) {
    setObjectName("TestFrame1");
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setFont(FixedFont(32));
    SetBold(this);
    SetBackColor(this, Qt::black);
    SetTextColor(this, Qt::yellow);
    hide();
}

void TestingCover::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TestingCover::mouseReleaseEvent(QMouseEvent*) {
    // Must precede the signal: the main window's slot reads whether the cover is hidden.
    hide();
    emit Lifted();
}

}  // namespace telvo

#include <cstdio>

#include <QApplication>

#include <gmock/gmock.h>

#include "widgets/look.h"

namespace {

/// Qt complains of all that it cannot do without a display, and of drags that leave a window.
void PrintUnlessExpected(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR") ||
        message.contains("occurs outside target window"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintUnlessExpected);
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    telvo::ApplyLook();
    return RUN_ALL_TESTS();
}

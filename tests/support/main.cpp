#include <QApplication>

#include <gmock/gmock.h>

#include "widgets/look.h"

namespace {

/// The platform without a display complains of all that it cannot do for a window.
void PrintUnlessFromPlatform(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR")) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintUnlessFromPlatform);
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    telvo::ApplyLook();
    return RUN_ALL_TESTS();
}

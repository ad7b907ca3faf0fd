#include <cstdio>
#include <exception>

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

/// An exception that leaves a slot or an event handler would end the program. Here it fails the test,
/// even where a command further out would have caught it.
class StrictApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& escaped) {
            ADD_FAILURE() << "An exception left an event: " << escaped.what();
            return true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintUnlessExpected);
    testing::InitGoogleMock(&argc, argv);
    StrictApplication application(argc, argv);
    telvo::ApplyLook();
    return RUN_ALL_TESTS();
}

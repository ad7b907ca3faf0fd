/*
 * Starts the program either as the editor or, after `--watch`, as a window for one file. `main`
 * prepares what both need, and the value returned by the chosen function becomes the exit status.
 */
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "base/files.h"
#include "document/document.h"
#include "shell/rom_opening.h"
#include "shell/telvo.h"
#include "tools/watcher.h"
#include "widgets/look.h"
#include "widgets/message_box_prompter.h"

namespace telvo {
namespace {

int RunEditor(const ProgramFolder& folder, Prompter& user) {
    folder.RestoreDataFiles(user);
    const QString program_name = QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    Document document(folder, user, NameSwitchOf(program_name));
    RunCommand(user, [&] { document.StoredSettings().StoreVersionStamp(); });
    if (!OpenFirstRom(document)) return EXIT_FAILURE;

    // Reached only once a ROM is open. Otherwise the program ends with a failure status and this
    // window is never made.
    Telvo window(document);
    window.Start();
    return QApplication::exec();
}

int RunWatcher(const QString& file, Prompter& user) {
    if (file.isEmpty()) {
        std::fputs("Usage: telvo --watch FILE\n", stderr);
        return EXIT_FAILURE;
    }
    Watcher window(file, user);
    window.show();
    return QApplication::exec();
}

}  // namespace
}  // namespace telvo

int main(int argc, char** argv) {
    telvo::FailWritesPastTheSizeLimit();
    QApplication application(argc, argv);
    telvo::ApplyLook();
    const telvo::ProgramFolder folder(QApplication::applicationDirPath());
    telvo::MessageBoxPrompter user;
    const QStringList arguments = QApplication::arguments();
    // `value` gives an empty string for an argument that is absent, so a bare `--watch` reaches
    // `RunWatcher` as an empty name and prints the usage.
    if (arguments.value(1) == "--watch") return telvo::RunWatcher(arguments.value(2), user);
    return telvo::RunEditor(folder, user);
}

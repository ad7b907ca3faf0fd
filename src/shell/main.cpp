#include <cstdlib>

#include <QApplication>
#include <QFileInfo>

#include "document/document.h"
#include "shell/rom_opening.h"
#include "shell/telvo.h"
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

    Telvo window(document);
    window.Start();
    return QApplication::exec();
}

}  // namespace
}  // namespace telvo

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    telvo::ApplyLook();
    const telvo::ProgramFolder folder(QApplication::applicationDirPath());
    telvo::MessageBoxPrompter user;
    return telvo::RunEditor(folder, user);
}

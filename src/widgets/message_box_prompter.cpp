#include "widgets/message_box_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QTreeView>

#include "base/open_save.h"

namespace telvo {
namespace {

// Each is indexed by our own enumeration.
constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                        QMessageBox::Warning, QMessageBox::Critical};
constexpr QMessageBox::StandardButton kAnswers[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                    QMessageBox::No};
constexpr QMessageBox::StandardButtons kChoices[] = {
    QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};

QString TitleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

/// Just after one box has closed no window is active yet, and the next box still belongs over the editor.
QWidget* FrontWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) return window;
    }
    return nullptr;
}

/// A pop-up that closes when it loses the focus would take its boxes with it.
QWidget* Owner() {
    QWidget* window = FrontWindow();
    while (window && window->parentWidget() &&
           (!window->isVisible() || window->testAttribute(Qt::WA_DeleteOnClose))) {
        window = window->parentWidget()->window();
    }
    return window;
}

/// A box is only as wide as its contents, and the title bar's icon and buttons would cut the title short.
QSpacerItem* RoomForTitle(const QWidget& box) {
    constexpr int kTitleBarButtons = 140;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    return new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

/// Ctrl+C copies what a box says, on every system, so that a message can be passed on as it stands.
void LetCopy(QMessageBox& box) {
    QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated, &box,
                     [&box] { QApplication::clipboard()->setText(box.windowTitle() + "\n\n" + box.text()); });
}

void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid) grid->addItem(RoomForTitle(box), grid->rowCount(), 0, 1, -1);
}

void MakeRoomForTitle(QInputDialog& box) {
    // The box makes its layout when it is first measured, and takes its size from it.
    box.minimumSizeHint();
    if (QLayout* layout = box.layout()) layout->addItem(RoomForTitle(box));
}

}  // namespace

Answer MessageBoxPrompter::Show(const Prompt& prompt) {
    QMessageBox box(kIcons[int(prompt.Sign)], TitleOr(prompt.Title), prompt.Text,
                    kChoices[int(prompt.Buttons)], Owner());
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    if (prompt.Default) box.setDefaultButton(kAnswers[int(*prompt.Default)]);
    // Not every platform gives the buttons access keys, and Alt+Y must answer Yes wherever the focus is.
    for (QAbstractButton* button : box.buttons()) {
        if (!button->text().contains('&')) button->setText('&' + button->text());
    }
    if (prompt.RightToLeft) box.setLayoutDirection(Qt::RightToLeft);
    MakeRoomForTitle(box);
    LetCopy(box);

    const int pressed = box.exec();
    for (const Answer answer : {Answer::Ok, Answer::Yes, Answer::No}) {
        if (pressed == kAnswers[int(answer)]) return answer;
    }
    return Answer::Cancel;
}

std::optional<QString> MessageBoxPrompter::AskText(const QString& text, const QString& title,
                                                   const QString& proposed) {
    QInputDialog box(Owner());
    box.setObjectName("InputBox");
    box.setWindowTitle(TitleOr(title));
    box.setLabelText(text);
    box.setTextValue(proposed);
    MakeRoomForTitle(box);
    return box.exec() == QDialog::Accepted ? std::optional(box.textValue()) : std::nullopt;
}

QString MessageBoxPrompter::ChooseFile(const OpenSave& dialog, FileAccess access) {
    const QString folder = dialog.InitDir.isEmpty() ? QApplication::applicationDirPath() : dialog.InitDir;
    QFileDialog chooser(Owner(), dialog.DialogTitle, folder);
    // Qt's own dialog matches patterns without regard to case, which not every desktop's does.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(access == FileAccess::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setNameFilters(dialog.NameFilters());
    chooser.setDefaultSuffix(dialog.DefaultExt);
    chooser.selectFile(dialog.FileName);
    // The columns of a file's size, type and date show whole, and its name takes the rest.
    if (auto* files = chooser.findChild<QTreeView*>("treeView")) {
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0) : QString();
}

}  // namespace telvo

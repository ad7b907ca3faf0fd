#include "dialogs/room/srm_folder_page.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

/// Qt's own provider reads every file of a folder to learn its type, and some files never answer.
class FolderIcons : public QObject, public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    using QObject::QObject;
    QIcon icon(const QFileInfo&) const override { return icon(Folder); }
    QString type(const QFileInfo&) const override { return {}; }
};

}  // namespace

SrmFolderPage::SrmFolderPage(const QString& folder) : tree_(Named<QTreeView>("Dir1")) {
    folders_->setIconProvider(new FolderIcons(this));
    // Emulators like to keep their files in hidden folders.
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    folders_->setRootPath({});
    tree_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->setHeaderHidden(true);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->setMinimumHeight(260);

    tree_->setCurrentIndex(folders_->index(QFileInfo(folder).isDir() ? folder : QDir::currentPath()));
    // The folders around it arrive later, and would push it out of sight. That ends once the user takes over.
    const auto keep_in_view = connect(
        folders_, &QFileSystemModel::layoutChanged, this, [this] { tree_->scrollTo(tree_->currentIndex()); },
        Qt::QueuedConnection);
    connect(tree_, &QTreeView::expanded, this, [this, keep_in_view] {
        if (tree_->underMouse()) disconnect(keep_in_view);
    });

    setLayout(
        Column({MakeNote("HotKeyDescriptionLabel1",
                         "If the emulator you've chosen uses a specific directory for SRM/Save files, Samus "
                         "will die instantly when you start a test.  If this happens to you, tell TELVO the "
                         "path your emulator uses for SRM's to fix the problem.",
                         380),
                tree_}));
}

void SrmFolderPage::Save(Document& document) {
    const QString folder = QDir::toNativeSeparators(folders_->filePath(tree_->currentIndex()));
    document.StoredSettings().StoreSrmFolder(folder);
    document.EditPreferences([&](Settings& settings) { settings.SrmFolder = folder; });
}

}  // namespace telvo

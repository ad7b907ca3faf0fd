#include "dialogs/room/srm_folder_page.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

/// Qt's own provider reads every file of a folder to learn its type, and some files never answer. Yet every
/// entry needs a type: in a folder of many entries the model left most of those without one out of the list
/// for good.
class FolderIcons : public QObject, public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    using QObject::QObject;
    QIcon icon(const QFileInfo&) const override { return icon(Folder); }
    QString type(const QFileInfo&) const override { return "Folder"; }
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
    // The folders around it arrive later, and each batch would push it further out of sight; a scroll bar
    // that comes up covers the bottom row. That ends once the user takes over.
    for (QObject* watched : {static_cast<QObject*>(tree_), static_cast<QObject*>(tree_->viewport())}) {
        watched->installEventFilter(this);
    }
    for (const QScrollBar* bar : {tree_->verticalScrollBar(), tree_->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::actionTriggered, this, [this] { keep_in_view_ = false; });
    }
    connect(folders_, &QFileSystemModel::rowsInserted, this, &SrmFolderPage::KeepInView,
            Qt::QueuedConnection);
    connect(folders_, &QFileSystemModel::layoutChanged, this, &SrmFolderPage::KeepInView,
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &SrmFolderPage::KeepInView, Qt::QueuedConnection);

    setLayout(
        Column({MakeNote("HotKeyDescriptionLabel1",
                         "If the emulator you've chosen uses a specific directory for SRM/Save files, Samus "
                         "will die instantly when you start a test.  If this happens to you, tell TELVO the "
                         "path your emulator uses for SRM's to fix the problem.",
                         380),
                tree_}));
}

bool SrmFolderPage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            keep_in_view_ = false;
            break;
        case QEvent::Resize:
            if (watched == tree_->viewport()) KeepInView();
            break;
        default:
            break;
    }
    return MiscPage::eventFilter(watched, event);
}

void SrmFolderPage::KeepInView() {
    if (keep_in_view_) tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void SrmFolderPage::Save(Document& document) {
    const QString folder = QDir::toNativeSeparators(folders_->filePath(tree_->currentIndex()));
    document.StoredSettings().StoreSrmFolder(folder);
    document.EditPreferences([&](Settings& settings) { settings.SrmFolder = folder; });
}

}  // namespace telvo

#pragma once

#include <QFileSystemModel>
#include <QTreeView>

#include "dialogs/room/misc_page.h"

namespace telvo {

/// Chooses the folder in which the emulator keeps its save files.
class SrmFolderPage : public MiscPage {
public:
    /// Starts at the current folder when `folder` is empty or gone.
    explicit SrmFolderPage(const QString& folder);

    void Save(Document& document) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Shows the chosen folder in the middle of the list, until the user scrolls, clicks or types there.
    void KeepInView();

    bool keep_in_view_ = true;
    QTreeView* tree_;
    QFileSystemModel* folders_ = new QFileSystemModel(this);
};

}  // namespace telvo

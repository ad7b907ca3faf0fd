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

private:
    QTreeView* tree_;
    QFileSystemModel* folders_ = new QFileSystemModel(this);
};

}  // namespace telvo

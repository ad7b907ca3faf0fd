#pragma once

#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "tools/plugin_folder.h"
#include "widgets/dialog.h"

namespace telvo {

/// Lists the plug-ins of `files/Plugins`, describes the selected one and starts it on the open image.
class Plugins : public Dialog {
public:
    explicit Plugins(Document& document, QWidget* parent = nullptr);

private:
    /// Null when no item is selected.
    const Plugin* Selected() const;
    void ShowPluginInfo();
    void RunPlugin();

    std::vector<Plugin> plugins_;
    QListWidget* list_;
    QPushButton* open_;
    QLabel* description_;
};

}  // namespace telvo

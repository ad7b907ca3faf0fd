/*
 * Shows the plug-ins in a list with a description beside it, and runs the selected one on the open
 * image by button or double click. The folder is read once, when the dialog is built. Rows of the
 * list double as indexes into `plugins_`.
 */
#include "tools/plugins.h"

#include <optional>

#include "base/files.h"
#include "tools/spi_header.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kListWidth = 220;
constexpr int kDescriptionWidth = 340;
constexpr int kHeight = 260;

QString Describe(const Plugin& plugin) {
    const std::optional<SpiHeader> header = ParseSpiHeader(ReadFileIfPresent(plugin.DescriptionPath));
    if (!header) return "Executable file (*.exe).\nNo description available.";
    // The texts go in by a single call, so a "%1" inside a title is not taken for a placeholder,
    // as it would be with chained calls.
    return QString("%1 by %2\nVersion %3 (%4)\n\n%5")
        .arg(header->Title, header->Author, header->Version, header->VersionTag, header->Description);
}

}  // namespace

Plugins::Plugins(Document& document, QWidget* parent)
    : Dialog(document, "Plugins", "Plugins", parent),
      plugins_(ListPlugins(document.Folder().File("Plugins"))),
      list_(Named<QListWidget>("List1")),
      open_(CommandButton("Command1", "Open Plug-In", [this] { RunPlugin(); })),
      description_(MakeNote("Label1", {}, kDescriptionWidth)) {
    setWindowFlag(Qt::Tool);
    list_->setFont(FixedFont(16));
    list_->setFixedWidth(kListWidth);
    // Row i must stay `plugins_[i]`, so the list may not be sorted or filtered on its own.
    for (const Plugin& plugin : plugins_) list_->addItem(plugin.Name);
    // Nothing is selected yet; `ShowPluginInfo` enables the button with the first selection.
    open_->setEnabled(false);
    description_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    description_->setMargin(6);
    description_->setMinimumHeight(kHeight);
    SetContents(Row({Column({list_, open_}), description_}));

    On(list_, &QListWidget::itemSelectionChanged, [this] { ShowPluginInfo(); });
    On(list_, &QListWidget::itemDoubleClicked, [this] { RunPlugin(); });
}

const Plugin* Plugins::Selected() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    // The pointer leads into `plugins_`, so it holds only as long as that vector is unchanged.
    return items.isEmpty() ? nullptr : &plugins_[list_->row(items.front())];
}

void Plugins::ShowPluginInfo() {
    const Plugin* plugin = Selected();
    open_->setEnabled(plugin != nullptr);
    description_->setText(plugin ? Describe(*plugin) : QString());
}

void Plugins::RunPlugin() {
    const Plugin* plugin = Selected();
    if (!plugin) return;
    StartPlugin(*plugin, Rom().Path());
    // Reached only if the program started: `StartPlugin` throws otherwise, and the dialog stays
    // open.
    accept();
}

}  // namespace telvo

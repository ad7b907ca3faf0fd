/*
 * Binds the tools that work on the document through a table of menu items and functions, and adds
 * the plugin window and a hidden button.
 */
#include <QPushButton>

#include "shell/commands/commands.h"
#include "shell/telvo.h"
#include "tools/file_comparison.h"
#include "tools/image_commands.h"
#include "tools/ips_commands.h"
#include "tools/plugins.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

struct ToolItem {
    const char* Name;
    void (*Command)(Document&);
};

// A command that takes just the document needs no more than a row here, since ConnectToolCommands
// binds the whole table.
constexpr ToolItem kToolItems[] = {
    {"mnuAddRemoveHeader_0", AddHeader}, {"mnuAddRemoveHeader_1", RemoveHeader},
    {"mnuExpandRom", ExpandRom},         {"mnuIPSPatcher_2", CreateIpsPatch},
    {"mnuIPSPatcher_3", ApplyIpsPatch},  {"mnuIPSPatcher_4", ApplyIpsFolder},
    {"mnuFileCompare", CompareRomFiles},
};

}  // namespace

void ConnectToolCommands(Telvo& window) {
    for (const ToolItem& item : kToolItems) {
        window.Bind(item.Name, [&window, item] { item.Command(window.Doc()); });
    }
    window.BindWindow<Plugins>("mnuPlugins");

    // It writes at a fixed place without a question, so it is kept out of sight.
    auto* insert = Named<QPushButton>("Command2", "Command2", &window);
    // Hiding leaves the button connected, so a click made by code still runs the command.
    insert->hide();
    window.On(insert, &QAbstractButton::clicked, [&window] { InsertBinFile(window.Doc()); });
}

}  // namespace telvo

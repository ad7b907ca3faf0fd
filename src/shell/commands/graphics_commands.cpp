#include <QScopeGuard>

#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {
namespace {

/// Colours are edited as the game shows them.
void AtNormalBrightness(Document& document, const std::function<void()>& edit) {
    const auto set_light = [&](Brightness light) {
        document.EditView([&](ViewOptions& view) { view.Light = light; });
    };
    const auto restore = qScopeGuard([&, chosen = document.View().Light] { set_light(chosen); });
    set_light(Brightness::Normal);
    edit();
}

}  // namespace

void ConnectGraphicsCommands(Telvo& window) {
    window.Bind("mnuGraphicsEditor", [&] { AtNormalBrightness(window.Doc(), [] {}); });
}

}  // namespace telvo

#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectTextCommands([[maybe_unused]] Telvo& window) {}

}  // namespace telvo

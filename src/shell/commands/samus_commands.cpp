#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectSamusCommands([[maybe_unused]] Telvo& window) {}

}  // namespace telvo

#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectToolCommands([[maybe_unused]] Telvo& window) {}

}  // namespace telvo

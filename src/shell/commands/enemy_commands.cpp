#include "shell/commands/commands.h"
#include "shell/telvo.h"

namespace telvo {

void ConnectEnemyCommands([[maybe_unused]] Telvo& window) {}

}  // namespace telvo

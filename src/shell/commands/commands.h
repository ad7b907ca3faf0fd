#pragma once

namespace telvo {

class Telvo;

// What the menu items and the level editor's requests do. Each function has a file of its own.

void ConnectFileCommands(Telvo& window);
void ConnectLanguageCommands(Telvo& window);
void ConnectViewCommands(Telvo& window);
void ConnectEditingCommands(Telvo& window);
void ConnectHelpCommands(Telvo& window);
void ConnectMapCommands(Telvo& window);
void ConnectTestRunCommands(Telvo& window);

// These open the windows of one folder each.
void ConnectRoomCommands(Telvo& window);
void ConnectEnemyCommands(Telvo& window);
void ConnectGraphicsCommands(Telvo& window);
void ConnectSamusCommands(Telvo& window);
void ConnectTextCommands(Telvo& window);
void ConnectToolCommands(Telvo& window);

/// All of them.
void ConnectCommands(Telvo& window);

}  // namespace telvo

// The system's clock, current directory, the program's own folder and the user's
// configuration and state folders.
#pragma once

#include <string>

namespace System {

// Holds the thread for ms milliseconds; input waits until it is over.
void Sleep(int ms);
// The process's current directory, as an absolute path.
std::string CurrentDirectory();
// The folder holding the running program's executable.
std::string ProgramFolder();
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// .config in the home folder.
std::string ConfigurationHome();
// The user's home folder.
std::string HomeFolder();
// Where the program keeps what it carries from one run to the next besides its settings:
// $XDG_STATE_HOME/kazuro, by default ~/.local/state/kazuro; empty when neither can be known.
std::string StateFolder();

} // namespace System

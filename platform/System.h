// The system's clock, current directory and the program's own folder.
#pragma once

#include <string>

namespace System {

// Holds the thread for ms milliseconds; input waits until it is over.
void Sleep(int ms);
// The process's current directory, as an absolute path.
std::string CurrentDirectory();
// The folder holding the running program's executable.
std::string ProgramFolder();

} // namespace System

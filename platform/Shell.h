// Opening a file with the program the user's desktop associates with it.
#pragma once

#include <string>

namespace Shell {

enum class OpenResult { Opened, FileNotFound, NoProgram };

// Hands the file to the desktop's launcher and returns without waiting for it.
OpenResult Open(const std::string& path);

} // namespace Shell

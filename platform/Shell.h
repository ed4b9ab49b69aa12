// Opening a file with the program the user's desktop associates with it.
#pragma once

#include <functional>
#include <string>

namespace Shell {

enum class OpenResult { Opened, FileNotFound, NoProgram };

// Hands the file to the desktop's launcher and returns at once, so the window goes on
// answering. whenDone learns the outcome: at once when the file is missing, else when the
// launcher has ended; a launcher that could not start, or found no program, is NoProgram.
void Open(const std::string& path, std::function<void(OpenResult)> whenDone);

} // namespace Shell

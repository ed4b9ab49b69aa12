// The system's boxes for choosing a file to open or a file to save to.
#pragma once

#include <string>

namespace FileDialog {

// The chosen path, or an empty string when the box was cancelled.
std::string AskOpenPath();
std::string AskSavePath();

} // namespace FileDialog

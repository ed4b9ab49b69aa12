// Message boxes captioned with the program's title, over the main window when it is shown.
#pragma once

#include <string>

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { Information, Warning, Question };

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Shows the UTF-8 text, as plain text, and waits for the answer: IDOK or IDCANCEL (also Esc
// and the close box).
int MessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon);

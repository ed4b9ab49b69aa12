// The rank and the password that a winning margin over the strongest computer earns.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int kPasswordCount = 31;
// Each seven lowercase letters, all different; the last serves every margin of 120 or more.
extern const std::array<std::string_view, kPasswordCount> kPasswords;

// A letter for every 20 points (D, C, B, A, S), then a plus for every further 4 points.
std::string RankFor(int margin);
std::string PasswordFor(int margin);
// The box's text: both totals, their difference, the rank and the password.
std::string ResultText(int playerTotal, int computerTotal);

// Runs a piece of a test in a child process that a hang or runaway memory cannot take along.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

struct ChildRun {
    enum class End { Reported, Hung, GrewTooLarge, Died };
    End end;
    // What the child's body returned, when it ended by itself.
    std::string report;
};

// Runs body in a forked child and gives what it returned. The child is stopped when it has not
// finished within the time, which only a hang exceeds, or when its resident memory grows
// beyond this process's own by more than the allowance.
ChildRun RunInChild(const std::function<std::string()>& body,
                    std::chrono::seconds hangTime = std::chrono::seconds(30),
                    std::size_t allowanceKiB = 64 * 1024);

// "reported: <text>", "hung", "grew too large" or "died", for a test's messages.
std::string Describe(const ChildRun& run);

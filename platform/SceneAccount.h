// What a screen reader is told of the scene: its board, tray, panel and news, in the view's words.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A part's place in the client area, in scene pixels.
struct SceneArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SceneArea&, const SceneArea&) = default;
};

// One thing a screen reader reads out: what a sighted person sees there, what it is (a square's
// place on the board, say) and where it lies.
struct ScenePart {
    std::string name;
    std::string description;
    SceneArea area;
    friend bool operator==(const ScenePart&, const ScenePart&) = default;
};

// A match has two sides.
inline constexpr int kSceneSides = 2;

// The scene as the view tells it; the window's accessible objects show it to screen readers.
struct SceneAccount {
    // The whole scene, with how it is played from the keyboard as its description.
    ScenePart scene;
    // The board, a table of boardColumns columns whose squares come row by row, each row from
    // left to right.
    ScenePart board;
    int boardColumns = 0;
    std::vector<ScenePart> squares;
    // The tray, a list of its numbers in their order; a number keeps its name while it is there.
    ScenePart tray;
    std::vector<ScenePart> trayNumbers;
    // The two sides, each with its score, and the round.
    std::array<ScenePart, kSceneSides> sides;
    ScenePart round;
    // What happened last, as the view tells it.
    ScenePart news;
    // The square under the keyboard's cursor, which has the focus while the window has it.
    std::optional<int> cursorSquare;
    friend bool operator==(const SceneAccount&, const SceneAccount&) = default;
};

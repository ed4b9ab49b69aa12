// One placement as a value: the square and the number put on it.
#pragma once

struct Move {
    int col = 0;
    int row = 0;
    int number = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// A solid colour given as red, green and blue, 0 to 255 each.
#pragma once

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

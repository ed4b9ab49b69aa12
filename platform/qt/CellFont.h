// Fonts chosen by character-cell height, as the classic font mapper chooses them.
#pragma once

#include <QFont>

// The largest DejaVu Sans whose ascent + descent does not exceed cellHeight pixels.
QFont FontForCellHeight(int cellHeight, int weight, bool italic);

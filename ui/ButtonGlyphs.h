#pragma once

#include <QIcon>

// The glyphs of the standard buttons, drawn by the program: a green check mark
// for OK buttons and a red cross for Cancel buttons.
QIcon OkGlyph();
QIcon CancelGlyph();

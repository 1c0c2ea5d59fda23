#pragma once

#include <string>
#include <string_view>

#include "component/DisplayOptions.h"

// What a line typed at the prompt of the terminal session asks for. Commands
// are matched without regard to case and surrounding blanks; every other line
// is an expression.
//   (blank)      nothing: a new prompt
//   help         the short help text
//   quit, exit   end the session
//   :unit i|j    the letter of the imaginary unit; ":unit" alone shows it
//   :notation standard|eng|sci   how numbers are written; alone shows it
//   :digits 15..21               their significant digits; alone shows them
enum class TSessionAction {
    Blank,
    Expression,
    Help,
    Quit,
    ShowUnit,
    SetUnit,
    ShowNotation,
    SetNotation,
    ShowDigits,
    SetDigits,
    Mistake
};

struct TSessionCommand {
    TSessionAction action = TSessionAction::Blank;
    char unit = 0;                             // SetUnit: 'i' or 'j'
    std::string mistake;                       // Mistake: what is wrong, for one line of output
    TNotation notation = TNotation::Standard;  // SetNotation
    int digits = 0;                            // SetDigits
};

TSessionCommand ParseSessionCommand(std::string_view line);

// The text that "help" prints: the commands, the syntax in brief, the
// functions and constants, and where to read more.
std::string_view SessionHelpText() noexcept;

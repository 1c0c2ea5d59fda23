/*
 * Sorts a typed line into a TSessionCommand and carries nothing out itself. ParseSessionCommand
 * trims the line, compares it with the plain words and passes a line that starts with a colon to
 * ParseColonCommand; what remains is an expression. The result does not hold the expression's
 * text, so the caller must still have the line. Wrong commands come back as the action Mistake
 * with a message, not as an exception.
 */
#include "cli/SessionCommand.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t";

// Returns a view into the same characters, valid as long as they are. For " a b " the first kept
// index is 1 and the last is 3, so the length is 3; a line of blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Folds A to Z in text alone, so lowerWord must be given in lower case. The lengths are compared
// too: ":units" is not ":unit".
bool SameWord(std::string_view text, std::string_view lowerWord) {
    return std::equal(
        text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

TSessionCommand Mistake(std::string mistake) {
    return {TSessionAction::Mistake, 0, std::move(mistake)};
}

TSessionCommand ParseColonCommand(std::string_view text) {
    // Without a blank the search gives npos; min turns that into the length, so the name is the
    // whole text and the argument is empty. With npos itself, the substr for the argument would
    // throw.
    const std::size_t nameEnd = std::min(text.find_first_of(kBlanks), text.size());
    const std::string_view name = text.substr(0, nameEnd);
    const std::string_view argument = Trimmed(text.substr(nameEnd));
    if (SameWord(name, ":notation")) {
        TSessionCommand command{TSessionAction::ShowNotation, 0, {}};
        if (argument.empty()) return command;
        // The value is written straight into the command, whose action changes from show to set
        // only once the name has been accepted.
        if (!NotationFromName(argument, command.notation))
            return Mistake(":notation takes standard, eng or sci, not '" + std::string(argument) +
                           "'");
        command.action = TSessionAction::SetNotation;
        return command;
    }
    if (SameWord(name, ":digits")) {
        TSessionCommand command{TSessionAction::ShowDigits, 0, {}};
        if (argument.empty()) return command;
        // The range is checked inside DigitsFromText, so the numbers in this message have to be
        // kept in step with it.
        if (!DigitsFromText(argument, command.digits))
            return Mistake(":digits takes a number from 15 to 21, not '" + std::string(argument) +
                           "'");
        command.action = TSessionAction::SetDigits;
        return command;
    }
    // The last known name: whatever fails here, a lone ":" included, is an unknown command.
    if (!SameWord(name, ":unit"))
        return Mistake("unknown command '" + std::string(name) + "'; type help for the commands");
    if (argument.empty()) return {TSessionAction::ShowUnit, 0, {}};
    // A match means that the argument is a single letter, so its first character decides: "J" and
    // "j" both give 'j'.
    if (SameWord(argument, "i") || SameWord(argument, "j"))
        return {TSessionAction::SetUnit, argument[0] == 'J' || argument[0] == 'j' ? 'j' : 'i', {}};
    return Mistake(":unit takes i or j, not '" + std::string(argument) + "'");
}

}  // namespace

TSessionCommand ParseSessionCommand(std::string_view line) {
    const std::string_view text = Trimmed(line);
    // Has to come before the call of front() below, which is undefined on an empty view.
    if (text.empty()) return {TSessionAction::Blank, 0, {}};
    // The whole line is compared, so "help me" is taken as an expression.
    if (SameWord(text, "help")) return {TSessionAction::Help, 0, {}};
    if (SameWord(text, "quit") || SameWord(text, "exit")) return {TSessionAction::Quit, 0, {}};
    if (text.front() == ':') return ParseColonCommand(text);
    return {TSessionAction::Expression, 0, {}};
}

std::string_view SessionHelpText() noexcept {
    // The pieces join into one string literal, which lives as long as the program, so the returned
    // view stays valid.
    return "Type an expression and press Enter, such as sin(3i+4) or (1+2i)^0.5.\n"
           "  operators    + - * / ^ (power), ~ (conjugate), unary minus, ( )\n"
           "  notation     30deg degrees, 10@30deg a phasor, a||b in parallel\n"
           "  functions    abs arg ln exp sqr sqrt rez re im cc\n"
           "               sin cos tan cot sinh cosh tanh coth\n"
           "               arcsin arccos arctan arccot arsinh arcosh artanh arcoth\n"
           "  constants    pi e c (Euler's constant); i (or j) is the imaginary unit\n"
           "  numbers      2.5, 1e-3, 3i, i3; names in any case\n"
           "Commands: help, quit or exit (or Ctrl+D), :unit i|j (the unit letter),\n"
           ":notation standard|eng|sci and :digits 15..21 (how numbers are written).\n"
           "Keys: Up and Down step through the history, Ctrl+R searches it, Tab\n"
           "completes names, Ctrl+A and Ctrl+E go to the start and end of the line.\n"
           "More in: man brevanto-cli\n";
}

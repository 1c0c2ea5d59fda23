/*
 * Checks the parts of an interactive session that need no terminal, by calling them directly with
 * strings and comparing what they return. A typed line goes through ParseSessionCommand, which
 * gives an action plus the value or mistake text that belongs to it. CompletionNames builds a
 * sorted list for the current imaginary unit, and MatchCompletions picks from that list by prefix.
 * The last test covers the choice between coloured and plain output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/CompletionNames.h"
#include "cli/SessionCommand.h"
#include "cli/TerminalSession.h"

namespace {

TEST(SessionCommand, ParsesEachLine) {
    struct Row {
        const char* line;
        TSessionAction action;
        // Rows that name no unit expect 0, so a refused ":unit x" must leave the unit at 0 too.
        char unit = 0;
    };
    // Spaces and tabs around a word and the case of letters do not matter: ":UNIT\tI " gives the
    // unit as a small 'i'. For digits, 17 and 21 are accepted but 14 and 22 are not, so 21 is the
    // upper limit.
    const Row rows[] = {
        {"", TSessionAction::Blank},
        {" \t ", TSessionAction::Blank},
        {"sin(3i+4)", TSessionAction::Expression},
        // A name that starts like a command is an expression.
        {"helpx", TSessionAction::Expression},
        {"exp(1)", TSessionAction::Expression},
        {"help", TSessionAction::Help},
        {"  HELP ", TSessionAction::Help},
        {"quit", TSessionAction::Quit},
        {"Exit", TSessionAction::Quit},
        {":unit", TSessionAction::ShowUnit},
        {":unit j", TSessionAction::SetUnit, 'j'},
        {":UNIT\tI ", TSessionAction::SetUnit, 'i'},
        {":unit x", TSessionAction::Mistake},
        {":unit ij", TSessionAction::Mistake},
        {":precision 21", TSessionAction::Mistake},
        {":", TSessionAction::Mistake},
        {":notation", TSessionAction::ShowNotation},
        {":notation eng", TSessionAction::SetNotation},
        {":notation ENGINEERING", TSessionAction::SetNotation},
        {":notation fixed", TSessionAction::Mistake},
        {":digits", TSessionAction::ShowDigits},
        {":digits 21", TSessionAction::SetDigits},
        {":digits 14", TSessionAction::Mistake},
        {":digits 22", TSessionAction::Mistake},
    };
    for (const Row& row : rows) {
        // The quotes keep blank lines such as " \t " visible in a failure message.
        SCOPED_TRACE(std::string("'") + row.line + "'");
        const TSessionCommand command = ParseSessionCommand(row.line);
        EXPECT_EQ(command.action, row.action);
        EXPECT_EQ(command.unit, row.unit);
        // The mistake text is filled exactly when the action is Mistake.
        EXPECT_EQ(command.mistake.empty(), row.action != TSessionAction::Mistake);
    }
}

TEST(SessionCommand, NotationAndDigitsCarryTheirValues) {
    EXPECT_EQ(ParseSessionCommand(":notation sci").notation, TNotation::Scientific);
    EXPECT_EQ(ParseSessionCommand(":notation Standard").notation, TNotation::Standard);
    EXPECT_EQ(ParseSessionCommand(" :digits  17 ").digits, 17);
}

TEST(SessionCommand, MistakeNamesTheCommand) {
    EXPECT_NE(ParseSessionCommand(":precision 21").mistake.find("':precision'"), std::string::npos);
    EXPECT_NE(ParseSessionCommand(":unit x").mistake.find("'x'"), std::string::npos);
}

TEST(CompletionNames, EveryFunctionConstantAndTheUnit) {
    const std::vector<std::string> names = CompletionNames('j');
    // The total is fixed at 30, so a new built-in name must be counted here.
    EXPECT_EQ(names.size(), 26u + 3u + 1u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : {"arctan(", "sqrt(", "sqr(", "cc(", "pi", "e", "c", "j"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Only the unit in use is offered: with 'j' chosen, "i" must be absent.
    EXPECT_EQ(std::find(names.begin(), names.end(), "i"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), " "), names.end());
}

TEST(CompletionNames, TheSessionsOwnNamesJoinTheBuiltInOnes) {
    const std::vector<std::string> names = CompletionNames('i', {"ans", "alpha", "f(", "pi"});
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // A name given twice is offered once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "pi"), 1);
    EXPECT_EQ(MatchCompletions("al", names), std::vector<std::string>{"alpha"});
    EXPECT_EQ(MatchCompletions("an", names), std::vector<std::string>{"ans"});
    // A single capital already counts as a prefix in capitals, so "f(" comes back as "F(".
    EXPECT_EQ(MatchCompletions("F", names), std::vector<std::string>{"F("});
}

TEST(CompletionNames, MatchesWithoutRegardToCase) {
    const std::vector<std::string> names = CompletionNames('i');
    struct Row {
        const char* prefix;
        std::vector<std::string> matches;
    };
    // Only a prefix wholly in capitals turns the result into capitals; the mixed "Arct" gives
    // "arctan(". Matches keep the order of the list, where "sqr(" precedes "sqrt(" because '('
    // sorts before 't'.
    const Row rows[] = {
        {"arct", {"arctan("}},
        {"ARCT", {"ARCTAN("}},
        {"Arct", {"arctan("}},
        {"sq", {"sqr(", "sqrt("}},
        {"p", {"pi"}},
        {"arctan(", {"arctan("}},
        {"x", {}},
        {"arctanh", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix);
        EXPECT_EQ(MatchCompletions(row.prefix, names), row.matches);
    }
    EXPECT_EQ(MatchCompletions("", names), names);
}

// The first argument is the value of NO_COLOR, where null and empty both permit colour; the second
// is TERM, which must be set, not empty and not "dumb".
TEST(TerminalColour, FromTheEnvironment) {
    EXPECT_TRUE(TerminalShowsColour(nullptr, "xterm"));
    EXPECT_TRUE(TerminalShowsColour("", "xterm-256color"));
    EXPECT_FALSE(TerminalShowsColour("1", "xterm"));
    EXPECT_FALSE(TerminalShowsColour(nullptr, "dumb"));
    EXPECT_FALSE(TerminalShowsColour(nullptr, nullptr));
    EXPECT_FALSE(TerminalShowsColour(nullptr, ""));
}

}  // namespace

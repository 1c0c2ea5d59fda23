#pragma once

#include <QString>

class TFreeOstrelin;

// The user's definitions across runs: Brevanto-definitions.txt beside the
// settings file ($XDG_CONFIG_HOME/ZORV/, ~/.config when unset), in the form of
// component/DefinitionsFile.h.

QString DefinitionsPath();

// Loads the saved definitions into the parser. Returns "" when there is no
// file or every line loaded, otherwise one message on what was skipped.
QString LoadSavedDefinitions(TFreeOstrelin& parser);

// Writes every definition of the parser, atomically; "" or why it failed.
QString SaveDefinitions(const TFreeOstrelin& parser);

// SPDX-License-Identifier: MIT
// The recovery copy of the window "Chronik": the unsaved Chronik kept when the
// program ends without asking (the main window closed, SIGTERM), offered when
// the window next opens. It lies in $XDG_STATE_HOME/orvik-messer/ (XDG's
// default ~/.local/state when that is unset or not absolute) as two files:
//   wiederherstellung.chronik.json  the Chronik, as ChronikText writes it
//   wiederherstellung.json          {"datei": "/home/a/Kampagne.chronik.json"},
//                                   "datei": null for a new Chronik
// A copy that does not read as a Chronik is moved aside to
//   wiederherstellung-unlesbar.chronik.json
#pragma once

#include <optional>

#include <QString>

#include "chronik/ChronikFile.h"

namespace orvik::ui {

// What a recovery copy holds: the Chronik and the file it belongs to ("" for
// a new one).
struct ChronikRecovery {
  Chronik chronik;
  QString file;
};

// $XDG_STATE_HOME/orvik-messer, or ~/.local/state/orvik-messer.
QString RecoveryFolder();
// The path of the copy's Chronik file.
QString RecoveryChronikPath();
QString RecoveryInfoPath();
QString RecoveryAsidePath();

// Writes the copy through the safe write (the folder made first); raises as
// the safe write does.
void WriteRecovery(const Chronik& chronik, const QString& file);
// The copy, none when there is none. One that does not read as a Chronik is
// moved aside, and its refusal raised (naming the place it now lies).
std::optional<ChronikRecovery> ReadRecovery();
// Removes the copy; nothing when there is none.
void RemoveRecovery();

}  // namespace orvik::ui

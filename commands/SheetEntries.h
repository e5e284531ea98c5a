// SPDX-License-Identifier: MIT
// orvik blatt --chronik: what a Chronik holds for each day of the sheets.
#pragma once

#include <span>
#include <vector>

#include "chronik/ChronikFile.h"
#include "sheet/Sheet.h"
#include "text/Regional.h"

namespace orvik::commands {

// The entries of each row of `sheets`, sheet after sheet; the sheets lie in
// range, each after the one before (as Blatt gives them). A row's day lasts
// from its moment to the minute before the next day's: 00:00 to 23:59 on
// Earth and J'ebeem sheets, hour 0 to 18 h 29 min later on Kridan sheets. Its titles
// are those of the occurrences in that range (ChronikOccurrences' rule: begun
// by its last minute, not ended before its first), in liste's order, one for
// each occurrence: an entry that occurs twice on a day is named twice, one
// that lasts three days on each of them. `holdsNow` on the row whose day
// holds chronik.now. `forPlayers` leaves out the game master's entries.
//   Earth August 2271, "Fest" 15.08.2271 23:59 to 16.08.2271 00:00
//     -> the rows of the 15th and the 16th {"Fest"}, the others {}
std::vector<SheetRowEntries> SheetEntries(std::span<const SheetId> sheets, const Chronik& chronik, bool forPlayers,
                                          const RegionalSettings& rs);

}  // namespace orvik::commands

// SPDX-License-Identifier: MIT
// orvik chronik csv: the listed occurrences as a table for spreadsheets
// (RFC 4180), for orvik and the JavaScript module alike.
#pragma once

#include <string>

#include "commands/ChronikCommands.h"

namespace orvik::commands {

// The occurrences ChronikListe lists for the request, in its order, as UTF-8
// without a byte-order mark, each line ended by CR LF: the header
//   Beginn;Ende;Erde;J'ebeem;Kridan;Titel;Kategorie;Sichtbar;Notiz
// then one line per occurrence: its beginning and end in ISO 8601
// ("2271-08-15T00:00"; the end empty where it has none), the three texts of
// its beginning as liste writes them, the title, the category (empty where
// none), "alle" or "spielleitung", the note (empty where none):
//   2271-08-15T00:00;;15.08.2271 00:00;2. Deihu'lagga 524 ...;17. Tsempir-Dan ...;Fest;Feier;alle;
// The separator is ';' where the settings' decimal separator is ',' (as
// spreadsheets there expect), else ',', in the header too. A field that holds
// the separator, a quote, CR or LF is written in quotes, each quote doubled:
//   sagt "ja"; sonst nichts -> "sagt ""ja""; sonst nichts"
std::string ChronikCsv(const Chronik& chronik, const ChronikRangeRequest& request, const Environment& env);

}  // namespace orvik::commands

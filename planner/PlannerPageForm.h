// SPDX-License-Identifier: MIT
// The page "Reiseplaner"'s controls, for the window and the site, and the
// rules between its rows' controls and the planner's values.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "planner/Planner.h"
#include "text/Form.h"

namespace orvik {

// "Der Zeitpunkt ist die" Abreise / Ankunft, the caption of the rows, the
// three calendars' rows (a radio button, then its fields), factor and
// distance, the button, travel time and result table, "Kalenderblatt…" and
// "Kopieren", in the tab order: one order for every calendar chosen, the
// rows not chosen disabled and passed over. The rows' caption, the row
// fields' accessible names ("Abreise Erde Datum") and the button follow
// `given` (TextsOfGivenMoment). The rows' fields start empty: the page
// fills them with InitialRows in the settings' notation.
Form PlannerPageForm(GivenMoment given = GivenMoment::Departure);

// The controls of PlannerPageForm(given) whose texts follow the given moment
// (the rows' caption, the row fields, the button), as a form of their own
// that the page shows when the choice changes.
Form GivenMomentForm(GivenMoment given);

// A field's objectName: ErdeDatum -> "dtp_rp_datum", Faktor -> "inp_rp_faktor".
std::string_view PlannerFieldName(PlannerField field);

// The objectName of a calendar's radio button: Jebeem -> "rdb_rp_jebeem".
std::string_view PlannerCalendarChoice(Calendar calendar);

// The items of a row field that is a list: the J'ebeem day and names, the
// Kridan month; none for the other fields.
std::vector<std::string> PlannerListItems(PlannerField field);

// The fields of a calendar's row, left to right:
//   Erde -> ErdeDatum, ErdeZeit; Kridan -> KridanTag .. KridanStunde
std::vector<PlannerField> PlannerRowFields(Calendar calendar);

// The text a J'ebeem or Kridan row field holds in `rows`; null for the
// Earth row (a moment, not texts), the factor and the distance:
//   JebeemName1 -> &rows.jebeem.firstName
std::string* RowFieldText(MomentRows& rows, PlannerField field);
const std::string* RowFieldText(const MomentRows& rows, PlannerField field);

// The result table's cells: a row per calendar (Erde, J'ebeem, Kridan), the
// departure's text and the arrival's.
std::array<std::array<std::string, 2>, 3> ResultCells(const Journey& journey);

}  // namespace orvik

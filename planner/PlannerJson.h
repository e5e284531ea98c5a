// SPDX-License-Identifier: MIT
// A journey as a JSON object on one line, as `orvik plan --json` writes it
// and the JavaScript module returns it parsed. Keys in alphabetical order.
#pragma once

#include <string>

#include "planner/Journey.h"
#include "planner/MomentJson.h"

namespace orvik {

// The journey's object: "abreise" and "ankunft" as moments, "minuten_gesamt",
// "reisedauer" with the counts of its lines ("jahre", "minuten", "sekunden",
// "stunden", "tage") and "reisezeit", the travel time's lines.
std::string JourneyJson(const Journey& journey);

}  // namespace orvik

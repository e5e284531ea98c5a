// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page's controls, for the window and the site.
#pragma once

#include "text/Form.h"

namespace orvik {

// ÜL-Faktor, Reisestrecke, Reisedauer in days, hours and minutes, the three
// buttons and the memo their operations write, in the tab order.
Form TravelPageForm();

}  // namespace orvik

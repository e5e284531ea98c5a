// SPDX-License-Identifier: MIT
// The "Kridanscher Datumsrechner" page's controls, for the window and the site.
#pragma once

#include "text/Form.h"

namespace orvik {

// "umrechnen"; the calendar's parameters, hidden; the result; the target
// date; the three tables, read-only. In the tab order.
Form KridanPageForm();

}  // namespace orvik

// SPDX-License-Identifier: MIT
// The "J'ebeemscher Zeitrechner" page's controls, for the window and the site.
#pragma once

#include "text/Form.h"

namespace orvik {

// The Earth date with its instructions and "umrechnen", the J'ebeem result;
// the J'ebeem date's lists and year with their instructions, "umrechnen" and
// the Earth result; a hidden field. In the tab order, which starts at the
// year field.
Form JebeemPageForm();

}  // namespace orvik

// SPDX-License-Identifier: MIT
// The clock the Kalenderblatt reads "now" from; the cores read none.
#pragma once

#include <functional>

#include "text/Moment.h"

namespace orvik::ui {

using Clock = std::function<Moment()>;

// The moment the computer's local clock shows, to the minute.
Moment LocalNow();

}  // namespace orvik::ui

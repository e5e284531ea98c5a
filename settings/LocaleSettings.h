// SPDX-License-Identifier: MIT
// The regional settings of the user's locale, read through Qt's locale data
// (QtCore only: the window and the command line share it).
#pragma once

#include <QString>

#include "text/Regional.h"

namespace orvik {

// The settings of a locale name such as "de_DE.UTF-8", "en_US" or "C".
// C, POSIX and an empty name give RegionalSettings::Fallback().
RegionalSettings RegionalSettingsForLocale(const QString& numericLocale, const QString& timeLocale);

// From LC_ALL, else LC_NUMERIC (separators) / LC_TIME (date), else LANG.
RegionalSettings RegionalSettingsFromEnvironment();

}  // namespace orvik

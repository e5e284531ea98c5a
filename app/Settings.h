// SPDX-License-Identifier: MIT
// The regional settings in force, read from the user's locale at start.
#pragma once

#include <QString>

#include "text/Regional.h"

namespace orvik::ui {

// The settings of a locale name such as "de_DE.UTF-8", "en_US" or "C".
// C, POSIX and an empty name give RegionalSettings::Fallback().
RegionalSettings RegionalSettingsForLocale(const QString& numericLocale, const QString& timeLocale);

// From LC_ALL, else LC_NUMERIC (separators) / LC_TIME (date), else LANG.
RegionalSettings RegionalSettingsFromEnvironment();

const RegionalSettings& CurrentSettings();
void SetCurrentSettings(const RegionalSettings& settings);

}  // namespace orvik::ui

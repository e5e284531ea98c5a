// SPDX-License-Identifier: MIT
// Qt's own texts in German, as the program's: the buttons of message boxes,
// the file and print dialogs, the context menus of the fields.
#pragma once

class QCoreApplication;
class QTranslator;

namespace orvik::ui {

// Installs Qt's German translation (qtbase_de.qm in Qt's translations
// folder, from Debian's qt6-translations-l10n) whatever the locale, since
// every text of the program is German; the locale's number and date forms
// stay as they are. Returns the translator, owned by `app`; nullptr where the
// file is missing, and Qt's texts stay English.
QTranslator* InstallQtTranslation(QCoreApplication& app);

}  // namespace orvik::ui

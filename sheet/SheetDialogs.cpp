// SPDX-License-Identifier: MIT
#include "sheet/SheetDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace orvik::ui {

// Runs the two modal dialogs; a cancelled choice comes back as an empty string, a cancelled print
// setup as false.
QString ChooseWithDialog(QWidget* owner, const QString& suggested) {
  return QFileDialog::getSaveFileName(owner, QStringLiteral("Als PDF speichern"), suggested,
                                      QStringLiteral("PDF-Dateien (*.pdf)"));
}

// The user's settings end up in the caller's `printer`.
bool RunSystemPrintDialog(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvik::ui

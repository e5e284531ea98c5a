// SPDX-License-Identifier: MIT
// What the Kalenderblatt asks the user before it prints or saves a PDF: the
// seams tests replace, and the system's dialogs behind them by default.
#pragma once

#include <functional>

#include <QString>

class QPrinter;
class QWidget;

namespace orvik::ui {

// Asks for the file a PDF is written to: owner window, suggested path; "" when
// the user cancels. By default the file dialog; tests give a path instead.
using SaveFileChooser = std::function<QString(QWidget* owner, const QString& suggested)>;

// Lets the user set up the printer: true to print. By default the system's
// print dialog; tests print into a PDF file without it.
using PrintDialogRunner = std::function<bool(QWidget* owner, QPrinter& printer)>;

// The file dialog "Als PDF speichern", PDF files only.
QString ChooseWithDialog(QWidget* owner, const QString& suggested);
// The system's print dialog "Drucken".
bool RunSystemPrintDialog(QWidget* owner, QPrinter& printer);

}  // namespace orvik::ui

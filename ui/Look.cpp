// SPDX-License-Identifier: MIT
// The application's look.
#include "ui/Look.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace orvik::ui {

namespace {

constexpr int kFontPixels = 11;  // font height -11 at 96 dpi: 8 point

class LookStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 500;
    // While a tip is shown (10 s on a button with SetToolTipHidePause), the
    // pointer moved onto another control shows that one's tip at once.
    if (hint == SH_ToolTip_FallAsleepDelay && widget && widget->toolTipDuration() > 0)
      return widget->toolTipDuration();
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  // A tool button that opens its menu at once (the calendar's month) draws
  // the menu's arrow in its lower right corner: it gets that much room beside
  // its text, so the arrow stays clear of the last letter.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (type == CT_ToolButton && tool && (tool->features & QStyleOptionToolButton::HasMenu) &&
        !(tool->features & QStyleOptionToolButton::MenuButtonPopup))
      size.rwidth() += pixelMetric(PM_MenuButtonIndicator, option, widget);
    return size;
  }

  // A drop-down list's text may run up to its arrow. The Fusion style keeps
  // the whole arrow button (19 pixels) beside the text and draws the arrow,
  // 8 pixels wide, in its middle: in the J'ebeem day list, 37 wide, "15" lost
  // its last pixel column (text field 4..15 -> 4..19).
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField && list && !list->editable &&
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
      constexpr int kArrowHalfWidth = 4;
      constexpr int kGapToArrow = 2;
      const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
      rect.setRight(std::max(rect.right(), arrow.center().x() - kArrowHalfWidth - kGapToArrow));
    }
    return rect;
  }
};

// True when Tahoma is there, from the system or from fonts-wine.
bool LoadTahoma() {
  const QString tahoma = QStringLiteral("Tahoma");
  if (QFontDatabase::families().contains(tahoma)) return true;
  for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
    if (QFile::exists(QLatin1String(file))) QFontDatabase::addApplicationFont(QLatin1String(file));
  return QFontDatabase::families().contains(tahoma);
}

}  // namespace

void ApplyApplicationLook(QApplication& app, WindowFont choice) {
  app.setStyle(new LookStyle);
  const bool tahoma = choice == WindowFont::Tahoma && LoadTahoma();
  QFont font(tahoma ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
}

QFont MemoFont() {
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(kFontPixels);
  return font;
}

void SetToolTipHidePause(QWidget* window, int milliseconds) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->toolTip().isEmpty()) w->setToolTipDuration(milliseconds);
}

}  // namespace orvik::ui

// SPDX-License-Identifier: MIT
// Page-building helpers.
#include "ui/Builders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

namespace orvik::ui {

namespace {

// Creates named controls at fixed places and then repairs the layout where a font needs more room
// than was drawn. The Add functions make children of the page, which Qt deletes with it, and set
// name and geometry through PlaceControl. The spacing and widening functions keep no state and
// work on the geometry they find, so they belong after the controls exist and have their font.
// ControlsExtent measures the outcome and therefore comes last.
constexpr int kNeighbourGap = 4;
constexpr int kPageMargin = 8;

// Hands back the concrete widget type, so that an Add function can create, place and keep its
// control in one expression.
template <class W>
W* Placed(W* w, const char* name, Place p) {
  PlaceControl(w, name, p);
  return w;
}

// Return or keypad Enter on the focused button clicks it, as Space does.
class ReturnClicks : public QObject {
 public:
  // The button is the filter's parent, so the filter lives exactly as long as the button it points
  // to.
  explicit ReturnClicks(QPushButton* button) : QObject(button), button_(button) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Keypad Enter arrives with KeypadModifier set, which is masked out before the test.
    // Ctrl+Return or Shift+Enter fails it and goes on to the button as usual.
    const bool enter = (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier) ||
                       (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    // A key held down clicks once; its repeats are left to the button.
    if (!enter || key->isAutoRepeat()) return false;
    button_->click();
    // Consumes the key, so that it doesn't travel on to the button or its parents as well.
    return true;
  }

 private:
  QPushButton* button_;
};

// The longest run of characters without a blank that a memo lays out at
// word boundaries. Qt lays out each line of a run by seeking the run's end
// for a word boundary, so a run of n characters takes time in n squared: a
// pasted 1 MiB line took minutes. Wrapping anywhere lays it out in time in n
// and breaks such a run where wrapping at words breaks it too.
constexpr qsizetype kLongestWord = 256;

// Whether `text` holds more than kLongestWord characters without a blank
// between `from` and `to`, or in a run reaching into them.
bool HoldsOverlongRun(QStringView text, qsizetype from, qsizetype to) {
  while (from > 0 && !text[from - 1].isSpace()) --from;
  while (to < text.size() && !text[to].isSpace()) ++to;
  qsizetype run = 0;
  for (qsizetype i = from; i < to; ++i) {
    run = text[i].isSpace() ? 0 : run + 1;
    if (run > kLongestWord) return true;
  }
  return false;
}

// A memo wraps at word boundaries while it holds no run longer than
// kLongestWord, and anywhere while it does. Checked when its text changes,
// before the new text is laid out; the changed runs decide the switch to
// wrapping anywhere, the whole text the way back.
void WrapEachRunInLinearTime(QPlainTextEdit* memo) {
  QObject::connect(memo->document(), &QTextDocument::contentsChange, memo, [memo](int from, int, int added) {
    const bool atWords = memo->wordWrapMode() != QTextOption::WrapAnywhere;
    const QString text = memo->document()->toRawText();
    const bool overlong = atWords ? HoldsOverlongRun(text, from, std::min<qsizetype>(from + added, text.size()))
                                  : HoldsOverlongRun(text, 0, text.size());
    if (overlong == atWords) {
      memo->setWordWrapMode(overlong ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
  });
}

}  // namespace

void PlaceControl(QWidget* control, const char* name, Place place) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(place.left, place.top, place.width, place.height);
}

QLabel* AddLabel(QWidget* page, const char* name, Place place, const QString& caption) {
  auto* label = Placed(new QLabel(caption, page), name, place);
  // A caption is never cut: the label grows to its text like an auto-sized one.
  const QSize hint = label->sizeHint();
  // Width and height grow independently and never shrink: 122 x 13 with a hint of 141 x 13 becomes
  // 141 x 13. The left top corner stays, so growth can reach the control on the right, which
  // KeepApart then moves.
  label->resize(std::max(place.width, hint.width()), std::max(place.height, hint.height()));
  return label;
}

QLineEdit* AddEdit(QWidget* page, const char* name, Place place, const QString& text) {
  auto* edit = Placed(new QLineEdit(text, page), name, place);
  // Qt's default would cut input off after 32767 characters.
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  return edit;
}

QPushButton* AddButton(QWidget* page, const char* name, Place place, const QString& caption) {
  auto* button = Placed(new QPushButton(caption, page), name, place);
  button->installEventFilter(new ReturnClicks(button));
  return button;
}

QPlainTextEdit* AddMemo(QWidget* page, const char* name, Place place, const QStringList& lines) {
  auto* memo = Placed(new QPlainTextEdit(page), name, place);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setTabChangesFocus(true);
  WrapEachRunInLinearTime(memo);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  return memo;
}

QComboBox* AddDropDownList(QWidget* page, const char* name, Place place, const QStringList& items) {
  auto* list = Placed(new QComboBox(page), name, place);
  list->setEditable(false);
  list->addItems(items);
  return list;
}

QCheckBox* AddCheckBox(QWidget* page, const char* name, Place place, const QString& caption, bool checked) {
  auto* box = Placed(new QCheckBox(caption, page), name, place);
  box->setChecked(checked);
  return box;
}

// Controls move only to the right, and a moved control is the reference for the next one. The row
// must therefore be listed from left to right.
void KeepApart(std::initializer_list<QWidget*> row) {
  const QWidget* before = nullptr;
  for (QWidget* control : row) {
    if (before) {
      const int left = before->x() + before->width() + kNeighbourGap;
      if (control->x() < left) control->move(left, control->y());
    }
    before = control;
  }
}

// Looks for the edge first and moves afterwards: 160 and 177 both end at 177. As nothing here
// moves left unless it started further right, gaps made by KeepApart on the left side remain.
void AlignLeftEdges(std::initializer_list<QWidget*> column) {
  int left = 0;
  for (const QWidget* control : column) left = std::max(left, control->x());
  for (QWidget* control : column) control->move(left, control->y());
}

void WidenToCaptions(std::initializer_list<QPushButton*> buttons) {
  int width = 0;
  // The present width takes part in the maximum, so buttons never get narrower and a second call
  // changes nothing.
  for (const QPushButton* button : buttons) width = std::max({width, button->width(), button->sizeHint().width()});
  for (QPushButton* button : buttons) button->resize(width, button->height());
}

void WidenToItems(QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  const QFontMetricsF metrics(list->font());
  qreal widest = 0;
  for (int item = 0; item < list->count(); ++item)
    widest = std::max(widest, metrics.horizontalAdvance(list->itemText(item)));
  // List width less field width is what frame and arrow take: 37 - 16 = 21. Adding 2 for the inset
  // and 14 for 13.97 rounded up gives 37, so the list stays; a text of 18 gives 41.
  const int need = list->width() - field.width() + 2 + static_cast<int>(std::ceil(widest));
  if (need > list->width()) list->resize(need, list->height());
}

QSize ControlsExtent(const QWidget* page) {
  QRect controls;
  // isHidden() is false for a child that merely waits for its page to be shown, so the measure
  // also works before that; isVisible() would leave such controls out.
  for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!control->isHidden()) controls |= control->geometry();
  // QRect::right() is the last pixel inside, hence the 1: a control at 32, 443 wide, has right()
  // 474 and gives 474 + 1 + 8 = 483. A page without controls gives 8 x 8.
  return {controls.right() + 1 + kPageMargin, controls.bottom() + 1 + kPageMargin};
}

void SetShownToolTip(QWidget* control, const QString& text) { control->setToolTip(text); }

// Stored as a dynamic property, which Qt's tool-tip handling doesn't read.
void SetHiddenToolTip(QWidget* control, const QString& text) { control->setProperty("hint", text); }

}  // namespace orvik::ui

// SPDX-License-Identifier: MIT
// The page "Reiseplaner".
#include "planner/PlannerPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanOperations.h"
#include "text/DateFormat.h"
#include "text/Display.h"
#include "text/Error.h"
#include "ui/AccessibleNames.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/Look.h"
#include "ui/TableCopy.h"

namespace orvik::ui {

namespace {

// The settings' short date format as a Qt display format, with four-digit
// years: "dd.MM.yyyy", "M/d/yyyy"; "m/d/yy" -> "M/d/yyyy".
QString DisplayFormat(const RegionalSettings& rs) {
  QString format;
  int years = 0;
  for (const DateFormatPiece& piece : ParseShortDateFormat(rs.shortDateFormat).pieces) {
    switch (piece.kind) {
      case DateFormatPiece::Kind::Year:
        if (years++ == 0) format += QStringLiteral("yyyy");
        break;
      case DateFormatPiece::Kind::Month: format += QString(piece.letters, QLatin1Char('M')); break;
      case DateFormatPiece::Kind::Day: format += QString(piece.letters, QLatin1Char('d')); break;
      case DateFormatPiece::Kind::DateSeparator: format += QString::fromStdString(rs.dateSeparator); break;
      case DateFormatPiece::Kind::Text:
        format += QString::fromUtf8(piece.written.data(), static_cast<qsizetype>(piece.written.size()));
        break;
    }
  }
  return format;
}

QStringList KridanMonthItems() {
  QStringList items;
  for (const std::string_view name : kKridanMonthNames) items << Text(TrimBlanks(name));
  return items;
}

// Selects the item that shows `text`.
void Choose(QComboBox* list, const std::string& text) { list->setCurrentIndex(list->findText(Text(text))); }

}  // namespace

PlannerPage::PlannerPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("tab_reiseplaner"));
  // The J'ebeem and Kridan rows start at the same moment as the Earth row.
  const Departure initial = DepartureAt(Departure{}.erde, settings_);

  AddLabel(this, "Label_rp_1", {16, 10, 40, 13}, QStringLiteral("Abreise"));
  AddEarthRow(initial.erde);
  AddJebeemRow(initial.jebeem);
  AddKridanRow(initial.kridan);
  AddJourneyRows();
  QPushButton* copy = AddResult();
  QPushButton* sheet = AddButton(this, "cmd_rp_kalenderblatt", {254, 411, 123, 25}, QStringLiteral("Kalenderblatt…"));
  SetShownToolTip(sheet, QStringLiteral("Öffnet das Kalenderblatt des gewählten Kalenders, das die Abreise enthält"));

  SetTabOrder({earth_,           earthDate_,        earthTime_,  jebeem_, jebeemDay_,
               jebeemFirstName_, jebeemSecondName_, jebeemYear_, kridan_, kridanDay_,
               kridanMonth_,     kridanYear_,       kridanHour_, factor_, distance_,
               arrive_,          travelTime_,       result_,     sheet,   copy});

  // Enter in any field of the page computes the arrival.
  for (QWidget* field : std::initializer_list<QWidget*>{earthDate_, earthTime_, jebeemDay_, jebeemFirstName_,
                                                        jebeemSecondName_, jebeemYear_, kridanDay_, kridanMonth_,
                                                        kridanYear_, kridanHour_, factor_, distance_}) {
    field->installEventFilter(this);
  }

  earth_->setChecked(initial.calendar == Departure::Calendar::Erde);
  for (QRadioButton* choice : {earth_, jebeem_, kridan_}) {
    connect(choice, &QRadioButton::toggled, this, &PlannerPage::ShowCalendarRow);
  }
  ShowCalendarRow();
  connect(arrive_, &QPushButton::clicked, this, &PlannerPage::ComputeArrival);
  connect(copy, &QPushButton::clicked, this, &PlannerPage::CopyResult);
  connect(sheet, &QPushButton::clicked, this, &PlannerPage::RequestCalendarSheet);
}

void PlannerPage::AddEarthRow(Moment start) {
  earth_ = new QRadioButton(QStringLiteral("Erde"), this);
  PlaceControl(earth_, "rdb_rp_erde", {16, 30, 75, 17});
  earthDate_ = new QDateEdit(this);
  PlaceControl(earthDate_, "dtp_rp_datum", {100, 28, 100, 21});
  earthDate_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  earthDate_->setDisplayFormat(DisplayFormat(settings_));
  earthDate_->setCalendarPopup(true);
  earthDate_->setDate(QDateOfDay(DayOfMoment(start)));
  earthTime_ = new QTimeEdit(this);
  PlaceControl(earthTime_, "dtp_rp_zeit", {206, 28, 55, 21});
  earthTime_->setDisplayFormat(QStringLiteral("HH:mm"));
  earthTime_->setTime(QTime(static_cast<int>(MinuteOfDay(start) / 60), static_cast<int>(MinuteOfDay(start) % 60)));
  QLabel* clock = AddLabel(this, "Label_rp_2", {267, 31, 20, 13}, QStringLiteral("Uhr"));
  SetAccessibleCaption(earthDate_, QStringLiteral("Abreise Erde Datum"));
  SetAccessibleCaption(earthTime_, QStringLiteral("Abreise Erde Uhrzeit"));
  clock->setBuddy(earthTime_);
}

void PlannerPage::AddJebeemRow(const JebeemDepartureFields& date) {
  jebeem_ = new QRadioButton(QStringLiteral("J'ebeem"), this);
  PlaceControl(jebeem_, "rdb_rp_jebeem", {16, 57, 75, 17});
  jebeemDay_ = AddDropDownList(this, "cmb_rp_jb_tag", {100, 55, 37, 21}, Texts(JebeemDayItems()));
  Choose(jebeemDay_, date.day);
  jebeemFirstName_ =
      AddDropDownList(this, "cmb_rp_jb_monat1", {143, 55, 89, 21}, Texts(JebeemNameItems(JebeemNamePosition::First)));
  Choose(jebeemFirstName_, date.firstName);
  jebeemSecondName_ = AddDropDownList(this, "cmb_rp_jb_monat2", {238, 55, 89, 21},
                                      Texts(JebeemNameItems(JebeemNamePosition::Second)));
  Choose(jebeemSecondName_, date.secondName);
  jebeemYear_ = AddEdit(this, "inp_rp_jb_jahr", {333, 55, 47, 21}, Text(date.year));
  SetAccessibleCaption(jebeemDay_, QStringLiteral("Abreise J'ebeem Tag"));
  SetAccessibleCaption(jebeemFirstName_, QStringLiteral("Abreise J'ebeem Name 1"));
  SetAccessibleCaption(jebeemSecondName_, QStringLiteral("Abreise J'ebeem Name 2"));
  SetAccessibleCaption(jebeemYear_, QStringLiteral("Abreise J'ebeem Jahr"));
}

void PlannerPage::AddKridanRow(const KridanDepartureFields& date) {
  kridan_ = new QRadioButton(QStringLiteral("Kridan"), this);
  PlaceControl(kridan_, "rdb_rp_kridan", {16, 84, 75, 17});
  kridanDay_ = AddEdit(this, "inp_rp_kr_tag", {100, 82, 37, 21}, Text(date.day));
  kridanMonth_ = AddDropDownList(this, "cmb_rp_kr_monat", {143, 82, 110, 21}, KridanMonthItems());
  Choose(kridanMonth_, date.month);
  kridanYear_ = AddEdit(this, "inp_rp_kr_jahr", {259, 82, 47, 21}, Text(date.year));
  kridanHour_ = AddEdit(this, "inp_rp_kr_stunde", {312, 82, 37, 21}, Text(date.hour));
  QLabel* clock = AddLabel(this, "Label_rp_3", {355, 85, 20, 13}, QStringLiteral("Uhr"));
  SetAccessibleCaption(kridanDay_, QStringLiteral("Abreise Kridan Tag"));
  SetAccessibleCaption(kridanMonth_, QStringLiteral("Abreise Kridan Monat"));
  SetAccessibleCaption(kridanYear_, QStringLiteral("Abreise Kridan Jahr"));
  SetAccessibleCaption(kridanHour_, QStringLiteral("Abreise Kridan Stunde"));
  clock->setBuddy(kridanHour_);
}

void PlannerPage::AddJourneyRows() {
  const JourneyFields journey;
  QLabel* factorCaption = AddLabel(this, "Label_rp_4", {16, 121, 45, 13}, QStringLiteral("ÜL-Faktor"));
  factor_ = AddEdit(this, "inp_rp_faktor", {140, 118, 121, 21}, Text(journey.factor));
  QLabel* distanceCaption =
      AddLabel(this, "Label_rp_5", {16, 148, 110, 13}, QStringLiteral("Strecke in Lichtjahren"));
  distance_ = AddEdit(this, "inp_rp_strecke", {140, 145, 121, 21}, Text(journey.distance));
  arrive_ = AddButton(this, "cmd_rp_ankunft", {383, 116, 123, 25}, QStringLiteral("berechne Ankunft"));
  SetShownToolTip(
      arrive_,
      QStringLiteral(
          "Aus Abreise, ÜL-Faktor und Strecke werden Reisezeit und Ankunft in allen drei Kalendern errechnet"));
  SetAccessibleCaption(factor_, factorCaption);
  SetAccessibleCaption(distance_, distanceCaption);
}

QPushButton* PlannerPage::AddResult() {
  QLabel* travelCaption = AddLabel(this, "Label_rp_6", {16, 178, 50, 13}, QStringLiteral("Reisezeit"));
  travelTime_ = AddMemo(this, "mem_rp_reisezeit", {16, 194, 490, 86}, {});
  travelTime_->setReadOnly(true);
  travelTime_->setFont(MemoFont());

  QLabel* resultCaption = AddLabel(this, "Label_rp_7", {16, 290, 50, 13}, QStringLiteral("Ergebnis"));
  result_ = new QTableWidget(3, 2, this);
  PlaceControl(result_, "tbl_rp_ergebnis", {16, 306, 490, 95});
  result_->setHorizontalHeaderLabels({QStringLiteral("Abreise"), QStringLiteral("Ankunft")});
  result_->setVerticalHeaderLabels({QStringLiteral("Erde"), QStringLiteral("J'ebeem"), QStringLiteral("Kridan")});
  result_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  result_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  result_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  result_->setTabKeyNavigation(false);
  CopySelectedCellsOnCopyKey(result_);
  QPushButton* copy = AddButton(this, "cmd_rp_kopieren", {383, 411, 123, 25}, QStringLiteral("Kopieren"));
  SetShownToolTip(copy, QStringLiteral("Kopiert das ganze Ergebnis als Text in die Zwischenablage"));
  SetAccessibleCaption(travelTime_, travelCaption);
  SetAccessibleCaption(result_, resultCaption);
  return copy;
}

bool PlannerPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers() == Qt::NoModifier) {
      arrive_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PlannerPage::ShowCalendarRow() {
  const bool onEarth = earth_->isChecked();
  const bool onJebeem = jebeem_->isChecked();
  const bool onKridan = kridan_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{earthDate_, earthTime_}) w->setEnabled(onEarth);
  for (QWidget* w : std::initializer_list<QWidget*>{jebeemDay_, jebeemFirstName_, jebeemSecondName_, jebeemYear_}) {
    w->setEnabled(onJebeem);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{kridanDay_, kridanMonth_, kridanYear_, kridanHour_}) {
    w->setEnabled(onKridan);
  }
}

Departure PlannerPage::CurrentDeparture() const {
  Departure d;
  d.calendar = jebeem_->isChecked()   ? Departure::Calendar::Jebeem
               : kridan_->isChecked() ? Departure::Calendar::Kridan
                                      : Departure::Calendar::Erde;
  const QTime time = earthTime_->time();
  d.erde = MomentOf(DayNumber(earthDate_->date()), time.hour(), time.minute());
  d.jebeem = {.day = FieldText(jebeemDay_),
              .firstName = FieldText(jebeemFirstName_),
              .secondName = FieldText(jebeemSecondName_),
              .year = FieldText(jebeemYear_)};
  d.kridan = {.day = FieldText(kridanDay_),
              .month = FieldText(kridanMonth_),
              .year = FieldText(kridanYear_),
              .hour = FieldText(kridanHour_)};
  return d;
}

void PlannerPage::ClearResult() {
  resultLines_.clear();
  travelTime_->clear();
  result_->clearContents();
}

void PlannerPage::ComputeArrival() {
  RunHandler(this, [this] {
    // No stale arrival stands beside new inputs, not even after an error.
    ClearResult();
    const Journey journey =
        orvik::ComputeArrival(CurrentDeparture(), {FieldText(factor_), FieldText(distance_)}, settings_);
    MemoSink memo(travelTime_);
    for (const std::string& line : journey.travelTime) memo.Append(line);
    const CalendarTexts* columns[] = {&journey.departureTexts, &journey.arrivalTexts};
    for (int column = 0; column < 2; ++column) {
      const CalendarTexts& t = *columns[column];
      int row = 0;
      for (const std::string* text : {&t.erde, &t.jebeem, &t.kridan}) {
        result_->setItem(row++, column, new QTableWidgetItem(Text(*text)));
      }
    }
    resultLines_ = JourneyLines(journey);
  });
}

QString PlannerPage::ResultText() const {
  QString text;
  for (const std::string& line : resultLines_) text += Text(line) + QLatin1Char('\n');
  return text;
}

void PlannerPage::RequestCalendarSheet() {
  const Departure departure = CurrentDeparture();
  std::optional<Moment> moment;
  try {
    moment = DepartureMoment(departure, settings_);
  } catch (const CalcError&) {
    // A row that does not read opens the sheet window at its initial sheet.
  }
  emit CalendarSheetRequested(departure.calendar, moment);
}

void PlannerPage::CopyResult() { QApplication::clipboard()->setText(ResultText()); }

}  // namespace orvik::ui

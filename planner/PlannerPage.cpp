// SPDX-License-Identifier: MIT
// The page "Reiseplaner".
#include "planner/PlannerPage.h"

#include <QApplication>
#include <QButtonGroup>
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
#include "text/DateField.h"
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

// Selects the item that shows `text`.
void Choose(QComboBox* list, const std::string& text) { list->setCurrentIndex(list->findText(Text(text))); }

// The rows below the choice of the given moment stand this much lower than
// the page drew them before it had that choice.
constexpr int kChoiceRow = 27;

// The result area as drawn, before it grows with the window.
constexpr Place kTravelTimePlace{16, 194 + kChoiceRow, 490, 86};
constexpr Place kResultCaptionPlace{16, 290 + kChoiceRow, 50, 13};
constexpr Place kResultPlace{16, 306 + kChoiceRow, 490, 95};
constexpr Place kSheetPlace{254, 411 + kChoiceRow, 123, 25};
constexpr Place kCopyPlace{383, 411 + kChoiceRow, 123, 25};

}  // namespace

PlannerPage::PlannerPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("tab_reiseplaner"));
  // The J'ebeem and Kridan rows start at the same moment as the Earth row.
  const MomentRows initial = InitialRows(settings_);
  shownCalendar_ = initial.calendar;

  AddGivenMomentRow();
  rowsCaption_ = AddLabel(this, "Label_rp_1", {16, 10 + kChoiceRow, 40, 13}, QStringLiteral("Abreise"));
  AddEarthRow(initial.earth);
  AddJebeemRow(initial.jebeem);
  AddKridanRow(initial.kridan);
  AddJourneyRows();
  AddResult();

  SetTabOrder({departureGiven_, arrivalGiven_, earth_,           earthDate_,        earthTime_,
               jebeem_,         jebeemDay_,    jebeemFirstName_, jebeemSecondName_, jebeemYear_,
               kridan_,         kridanDay_,    kridanMonth_,     kridanYear_,       kridanHour_,
               factor_,         distance_,     compute_,         travelTime_,       result_,
               sheet_,          copy_});

  // Return or keypad Enter in any field or choice of the page computes.
  for (QWidget* field :
       std::initializer_list<QWidget*>{departureGiven_, arrivalGiven_, earth_, earthDate_, earthTime_, jebeem_,
                                       jebeemDay_, jebeemFirstName_, jebeemSecondName_, jebeemYear_, kridan_,
                                       kridanDay_, kridanMonth_, kridanYear_, kridanHour_, factor_, distance_}) {
    field->installEventFilter(this);
  }

  earth_->setChecked(initial.calendar == Calendar::Earth);
  for (QRadioButton* choice : {earth_, jebeem_, kridan_}) {
    connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) ShowCalendarRow();
    });
  }
  ShowCalendarRow();
  for (QRadioButton* choice : {departureGiven_, arrivalGiven_}) {
    connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) ShowGivenMoment();
    });
  }
  ShowGivenMoment();
  connect(compute_, &QPushButton::clicked, this, &PlannerPage::ComputeJourney);
  connect(copy_, &QPushButton::clicked, this, &PlannerPage::CopyResult);
  connect(sheet_, &QPushButton::clicked, this, &PlannerPage::RequestCalendarSheet);
  ClearResult();
}

void PlannerPage::AddGivenMomentRow() {
  QLabel* caption = AddLabel(this, "Label_rp_8", {16, 12, 105, 13}, QStringLiteral("Der Zeitpunkt ist die"));
  departureGiven_ = new QRadioButton(QStringLiteral("Abreise"), this);
  PlaceControl(departureGiven_, "rdb_rp_abreise", {140, 10, 75, 17});
  arrivalGiven_ = new QRadioButton(QStringLiteral("Ankunft"), this);
  PlaceControl(arrivalGiven_, "rdb_rp_ankunft", {221, 10, 75, 17});
  KeepApart({caption, departureGiven_, arrivalGiven_});
  // Its own group: the calendar choices below are siblings on the page.
  auto* group = new QButtonGroup(this);
  group->addButton(departureGiven_);
  group->addButton(arrivalGiven_);
  departureGiven_->setChecked(true);
  SetAccessibleCaption(departureGiven_, QStringLiteral("Der Zeitpunkt ist die Abreise"));
  SetAccessibleCaption(arrivalGiven_, QStringLiteral("Der Zeitpunkt ist die Ankunft"));
}

void PlannerPage::AddEarthRow(Moment start) {
  earth_ = new QRadioButton(QStringLiteral("Erde"), this);
  PlaceControl(earth_, "rdb_rp_erde", {16, 30 + kChoiceRow, 75, 17});
  earthDate_ = new DateField(this);
  PlaceControl(earthDate_, "dtp_rp_datum", {100, 28 + kChoiceRow, 100, 21});
  earthDate_->setDisplayFormat(Text(DateFieldFormat(settings_)));
  earthDate_->setCalendarPopup(true);
  earthDate_->setDate(QDateOfDay(DayOfMoment(start)));
  earthTime_ = new QTimeEdit(this);
  PlaceControl(earthTime_, "dtp_rp_zeit", {206, 28 + kChoiceRow, 55, 21});
  earthTime_->setDisplayFormat(QStringLiteral("HH:mm"));
  earthTime_->setTime(QTime(static_cast<int>(MinuteOfDay(start) / 60), static_cast<int>(MinuteOfDay(start) % 60)));
  QLabel* clock = AddLabel(this, "Label_rp_2", {267, 31 + kChoiceRow, 20, 13}, QStringLiteral("Uhr"));
  clock->setBuddy(earthTime_);
}

void PlannerPage::AddJebeemRow(const JebeemDateFields& date) {
  jebeem_ = new QRadioButton(QStringLiteral("J'ebeem"), this);
  PlaceControl(jebeem_, "rdb_rp_jebeem", {16, 57 + kChoiceRow, 75, 17});
  jebeemDay_ = AddDropDownList(this, "cmb_rp_jb_tag", {100, 55 + kChoiceRow, 37, 21}, Texts(JebeemDayItems()));
  Choose(jebeemDay_, date.day);
  jebeemFirstName_ = AddDropDownList(this, "cmb_rp_jb_monat1", {143, 55 + kChoiceRow, 89, 21},
                                     Texts(JebeemNameItems(JebeemNamePosition::First)));
  Choose(jebeemFirstName_, date.firstName);
  jebeemSecondName_ = AddDropDownList(this, "cmb_rp_jb_monat2", {238, 55 + kChoiceRow, 89, 21},
                                      Texts(JebeemNameItems(JebeemNamePosition::Second)));
  Choose(jebeemSecondName_, date.secondName);
  jebeemYear_ = AddEdit(this, "inp_rp_jb_jahr", {333, 55 + kChoiceRow, 47, 21}, Text(date.year));
}

void PlannerPage::AddKridanRow(const KridanDateFields& date) {
  kridan_ = new QRadioButton(QStringLiteral("Kridan"), this);
  PlaceControl(kridan_, "rdb_rp_kridan", {16, 84 + kChoiceRow, 75, 17});
  kridanDay_ = AddEdit(this, "inp_rp_kr_tag", {100, 82 + kChoiceRow, 37, 21}, Text(date.day));
  kridanMonth_ = AddDropDownList(this, "cmb_rp_kr_monat", {143, 82 + kChoiceRow, 110, 21}, Texts(KridanMonthItems()));
  Choose(kridanMonth_, date.month);
  kridanYear_ = AddEdit(this, "inp_rp_kr_jahr", {259, 82 + kChoiceRow, 47, 21}, Text(date.year));
  kridanHour_ = AddEdit(this, "inp_rp_kr_stunde", {312, 82 + kChoiceRow, 37, 21}, Text(date.hour));
  QLabel* clock = AddLabel(this, "Label_rp_3", {355, 85 + kChoiceRow, 20, 13}, QStringLiteral("Uhr"));
  clock->setBuddy(kridanHour_);
}

void PlannerPage::AddJourneyRows() {
  const JourneyFields journey;
  QLabel* factorCaption = AddLabel(this, "Label_rp_4", {16, 121 + kChoiceRow, 45, 13}, QStringLiteral("ÜL-Faktor"));
  factor_ = AddEdit(this, "inp_rp_faktor", {140, 118 + kChoiceRow, 121, 21}, Text(journey.factor));
  QLabel* distanceCaption =
      AddLabel(this, "Label_rp_5", {16, 148 + kChoiceRow, 110, 13}, QStringLiteral("Strecke in Lichtjahren"));
  distance_ = AddEdit(this, "inp_rp_strecke", {140, 145 + kChoiceRow, 121, 21}, Text(journey.distance));
  compute_ = AddButton(this, "cmd_rp_ankunft", {383, 116 + kChoiceRow, 123, 25}, QStringLiteral("berechne Ankunft"));
  SetAccessibleCaption(factor_, factorCaption);
  SetAccessibleCaption(distance_, distanceCaption);
}

void PlannerPage::AddResult() {
  QLabel* travelCaption = AddLabel(this, "Label_rp_6", {16, 178 + kChoiceRow, 50, 13}, QStringLiteral("Reisezeit"));
  travelTime_ = AddMemo(this, "mem_rp_reisezeit", kTravelTimePlace, {});
  travelTime_->setReadOnly(true);
  travelTime_->setFont(MemoFont());

  resultCaption_ = AddLabel(this, "Label_rp_7", kResultCaptionPlace, QStringLiteral("Ergebnis"));
  result_ = new QTableWidget(3, 2, this);
  PlaceControl(result_, "tbl_rp_ergebnis", kResultPlace);
  result_->setHorizontalHeaderLabels({QStringLiteral("Abreise"), QStringLiteral("Ankunft")});
  result_->setVerticalHeaderLabels({QStringLiteral("Erde"), QStringLiteral("J'ebeem"), QStringLiteral("Kridan")});
  result_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  result_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns share the table's width, the rows its height, however large.
  result_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  result_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  result_->setTabKeyNavigation(false);
  CopySelectedCellsOnCopyKey(result_);
  sheet_ = AddButton(this, "cmd_rp_kalenderblatt", kSheetPlace, QStringLiteral("Kalenderblatt…"));
  SetShownToolTip(sheet_,
                  QStringLiteral("Öffnet das Kalenderblatt des gewählten Kalenders, das den Zeitpunkt enthält"));
  copy_ = AddButton(this, "cmd_rp_kopieren", kCopyPlace, QStringLiteral("Kopieren"));
  SetShownToolTip(copy_, QStringLiteral("Kopiert das ganze Ergebnis als Text in die Zwischenablage"));
  SetAccessibleCaption(travelTime_, travelCaption);
  SetAccessibleCaption(result_, resultCaption_);
}

void PlannerPage::GrowResult(QSize extra) {
  const int wider = std::max(extra.width(), 0);
  const int taller = std::max(extra.height(), 0);
  const int travelTaller = taller / 3;
  const auto place = [](QWidget* w, Place p, int right, int down, int width, int height) {
    w->setGeometry(p.left + right, p.top + down, p.width + width, p.height + height);
  };
  place(travelTime_, kTravelTimePlace, 0, 0, wider, travelTaller);
  resultCaption_->move(kResultCaptionPlace.left, kResultCaptionPlace.top + travelTaller);
  place(result_, kResultPlace, 0, travelTaller, wider, taller - travelTaller);
  sheet_->move(kSheetPlace.left + wider, kSheetPlace.top + taller);
  copy_->move(kCopyPlace.left + wider, kCopyPlace.top + taller);
}

bool PlannerPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries the keypad modifier.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      compute_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

GivenMoment PlannerPage::Given() const {
  return arrivalGiven_->isChecked() ? GivenMoment::Arrival : GivenMoment::Departure;
}

Calendar PlannerPage::ChosenCalendar() const {
  return jebeem_->isChecked()   ? Calendar::Jebeem
         : kridan_->isChecked() ? Calendar::Kridan
                                : Calendar::Earth;
}

void PlannerPage::ShowCalendarRow() {
  const Calendar chosen = ChosenCalendar();
  if (chosen != shownCalendar_) {
    MomentRows before = CurrentDeparture();
    before.calendar = shownCalendar_;
    ShowRows(WithCalendar(before, chosen, settings_));
    shownCalendar_ = chosen;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{earthDate_, earthTime_}) {
    w->setEnabled(chosen == Calendar::Earth);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{jebeemDay_, jebeemFirstName_, jebeemSecondName_, jebeemYear_}) {
    w->setEnabled(chosen == Calendar::Jebeem);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{kridanDay_, kridanMonth_, kridanYear_, kridanHour_}) {
    w->setEnabled(chosen == Calendar::Kridan);
  }
}

void PlannerPage::ShowRows(const MomentRows& rows) {
  switch (rows.calendar) {
    case Calendar::Earth: {
      const std::int64_t minute = MinuteOfDay(rows.earth);
      earthDate_->setDate(QDateOfDay(DayOfMoment(rows.earth)));
      earthTime_->setTime(QTime(static_cast<int>(minute / 60), static_cast<int>(minute % 60)));
      break;
    }
    case Calendar::Jebeem:
      Choose(jebeemDay_, rows.jebeem.day);
      Choose(jebeemFirstName_, rows.jebeem.firstName);
      Choose(jebeemSecondName_, rows.jebeem.secondName);
      jebeemYear_->setText(Text(rows.jebeem.year));
      break;
    case Calendar::Kridan:
      kridanDay_->setText(Text(rows.kridan.day));
      Choose(kridanMonth_, rows.kridan.month);
      kridanYear_->setText(Text(rows.kridan.year));
      kridanHour_->setText(Text(rows.kridan.hour));
      break;
  }
}

void PlannerPage::ShowGivenMoment() {
  const GivenMomentTexts texts = TextsOfGivenMoment(Given());
  const QString given = Text(texts.rows);
  rowsCaption_->setText(given);
  rowsCaption_->resize(rowsCaption_->sizeHint().expandedTo(QSize(40, 13)));
  const std::pair<QWidget*, const char*> named[] = {
      {earthDate_, " Erde Datum"},           {earthTime_, " Erde Uhrzeit"},          {jebeemDay_, " J'ebeem Tag"},
      {jebeemFirstName_, " J'ebeem Name 1"}, {jebeemSecondName_, " J'ebeem Name 2"}, {jebeemYear_, " J'ebeem Jahr"},
      {kridanDay_, " Kridan Tag"},           {kridanMonth_, " Kridan Monat"},        {kridanYear_, " Kridan Jahr"},
      {kridanHour_, " Kridan Stunde"},
  };
  for (const auto& [control, caption] : named) SetAccessibleCaption(control, given + QString::fromUtf8(caption));
  compute_->setText(Text(texts.button));
  SetShownToolTip(compute_, Text(texts.toolTip));
}

MomentRows PlannerPage::CurrentDeparture() const {
  MomentRows d;
  d.calendar = ChosenCalendar();
  // What the fields show, typed or not, never a value they no longer show.
  ReadEarthRow(d, FieldText(earthDate_), FieldText(earthTime_), DateFieldFormat(settings_));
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

void PlannerPage::ClearResult() { SetResult({}); }

void PlannerPage::SetResult(std::string text) {
  resultText_ = std::move(text);
  if (resultText_.empty()) {
    travelTime_->clear();
    result_->clearContents();
  }
  // Nothing to copy: the clipboard stays as it is.
  copy_->setEnabled(!resultText_.empty());
}

QWidget* PlannerPage::FieldOf(PlannerField field) const {
  switch (field) {
    case PlannerField::EarthDate: return earthDate_;
    case PlannerField::EarthTime: return earthTime_;
    case PlannerField::JebeemDay: return jebeemDay_;
    case PlannerField::JebeemFirstName: return jebeemFirstName_;
    case PlannerField::JebeemSecondName: return jebeemSecondName_;
    case PlannerField::JebeemYear: return jebeemYear_;
    case PlannerField::KridanDay: return kridanDay_;
    case PlannerField::KridanMonth: return kridanMonth_;
    case PlannerField::KridanYear: return kridanYear_;
    case PlannerField::KridanHour: return kridanHour_;
    case PlannerField::Factor: return factor_;
    case PlannerField::Distance: return distance_;
  }
  return nullptr;
}

void PlannerPage::ComputeJourney() {
  QWidget* culprit = nullptr;
  RunHandler(this, [this, &culprit] {
    // No stale result stands beside new inputs, not even after an error.
    ClearResult();
    Journey journey;
    try {
      journey =
          orvik::ComputeJourney(Given(), CurrentDeparture(), {FieldText(factor_), FieldText(distance_)}, settings_);
    } catch (const PlannerInputError& e) {
      culprit = FieldOf(e.field());
      throw;
    }
    MemoSink memo(travelTime_);
    for (const std::string& line : journey.travelTime) memo.Append(line);
    const CalendarTexts* columns[] = {&journey.departureTexts, &journey.arrivalTexts};
    for (int column = 0; column < 2; ++column) {
      const CalendarTexts& t = *columns[column];
      int row = 0;
      for (const std::string* text : {&t.earth, &t.jebeem, &t.kridan}) {
        result_->setItem(row++, column, new QTableWidgetItem(Text(*text)));
      }
    }
    SetResult(JourneyText(journey));
  });
  // The error box has closed.
  if (culprit) culprit->setFocus(Qt::OtherFocusReason);
}

QString PlannerPage::ResultText() const { return Text(resultText_); }

void PlannerPage::RequestCalendarSheet() {
  const MomentRows departure = CurrentDeparture();
  emit CalendarSheetRequested(departure.calendar, MomentOfRows(departure, settings_));
}

void PlannerPage::CopyResult() { QApplication::clipboard()->setText(ResultText()); }

}  // namespace orvik::ui

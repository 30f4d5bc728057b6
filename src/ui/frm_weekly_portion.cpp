// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_weekly_portion.h"

#include "annotations/tanakh_yomi.h"
#include "ui/fonts.h"
#include "ui/kept_choices.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

const QString Israel = u"israel"_s, Abroad = u"abroad"_s;

} // namespace

FrmWeeklyPortion::FrmWeeklyPortion(KeptChoices &choices, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_choices(choices)
{
    setObjectName(u"frmWeeklyPortion"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WeeklyPortionMenuCaption);
    setLayoutDirection(Qt::RightToLeft);
    centreWhenShown(*this);
    useWindowFont(*this);
    setFixedWidth(twips(*this, 8400));

    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(u"lblHeading"_s);
    m_heading->setFont(frankRuehl(true));
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);

    auto *place = new QGroupBox(u"מקום הקריאה"_s, this);
    place->setObjectName(u"framePlace"_s);
    auto *options = new QHBoxLayout(place);
    m_israel = new QRadioButton(InIsraelCaption, place);
    m_israel->setObjectName(u"optIsrael"_s);
    m_abroad = new QRadioButton(AbroadCaption, place);
    m_abroad->setObjectName(u"optAbroad"_s);
    options->addWidget(m_israel);
    options->addWidget(m_abroad);
    options->addStretch();
    layout->addWidget(place);

    auto *listCaption = new QLabel(u"העליות וההפטרה:"_s, this);
    layout->addWidget(listCaption);
    m_entries = new QListWidget(this);
    m_entries->setObjectName(u"lstEntries"_s);
    m_entries->setWordWrap(true);
    m_entries->setFixedHeight(twips(*this, 3600));
    listCaption->setBuddy(m_entries);
    m_entries->setAccessibleName(u"העליות וההפטרה"_s);
    m_entries->setAccessibleDescription(u"Enter פותח את הפסוק הראשון בחלון הפסוק"_s);
    layout->addWidget(m_entries);

    auto *cmdClose = new QPushButton(u"סגור"_s, this);
    cmdClose->setObjectName(u"cmdClose"_s);
    layout->addWidget(cmdClose, 0, Qt::AlignLeft);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_israel, &QRadioButton::clicked, this, [this] { placeChosen(false); });
    connect(m_abroad, &QRadioButton::clicked, this, [this] { placeChosen(true); });
    connect(m_entries, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const WeeklyPortionEntry &entry = m_form.entries[m_entries->row(item)];
        emit entryChosen(entryToOpen(m_form, entry), entry.first.book);
    });

    const bool diaspora = m_choices.value(PlaceKey) == Abroad;
    m_form = weeklyPortionForm(civilDate(QDateTime::currentDateTime(), QTimeZone::systemTimeZone()), diaspora);
    mirror();
    m_entries->setCurrentRow(0);
    m_entries->setFocus();
}

void FrmWeeklyPortion::placeChosen(bool diaspora)
{
    if (diaspora == m_form.diaspora)
        return;
    m_choices.keep(PlaceKey, diaspora ? Abroad : Israel);
    const int row = m_entries->currentRow();
    m_form = weeklyPortionForm(civilDate(QDateTime::currentDateTime(), QTimeZone::systemTimeZone()), diaspora);
    mirror();
    m_entries->setCurrentRow(std::min(row, m_entries->count() - 1));
}

void FrmWeeklyPortion::mirror()
{
    m_heading->setText(m_form.heading);
    (m_form.diaspora ? m_abroad : m_israel)->setChecked(true);
    m_entries->clear();
    for (const WeeklyPortionEntry &entry : m_form.entries)
        m_entries->addItem(entry.text);
}

} // namespace Kavmelo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "forms/reading_text.h"
#include "forms/weekly_portion_form.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QListWidget;

namespace Kavmelo {

class KeptChoices;

// The window of this week's parasha: the coming Shabbat's reading, aliyah by
// aliyah with the maftir and the haftarot, in Israel or, with its check box,
// abroad (the choice kept in `choices` for the next run), its chapters and
// verses in the numbering of `state`. Not modal, destroyed when closed.
// Enter or a double click on an entry asks for it in the verse window.
class FrmWeeklyPortion : public QDialog
{
    Q_OBJECT

public:
    FrmWeeklyPortion(const ProgramState &state, KeptChoices &choices, QWidget *parent = nullptr);

    // The key and values of the place kept.
    static inline const QString PlaceKey = QStringLiteral("weekly-portion/place");

signals:
    // `toRead`: the entry whole, for the reading view.
    void entryChosen(const Kavmelo::TodaysSeder &typed, qint16 prkBook, const Kavmelo::ReadingRequest &toRead);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeChosen(bool diaspora);
    void mirror();

    const ProgramState &m_state;
    KeptChoices &m_choices;
    WeeklyPortionForm m_form;
    QLabel *m_heading = nullptr;
    QCheckBox *m_abroad = nullptr;
    QListWidget *m_entries = nullptr;
    int m_row = -1; // the entry current when the list last had the keyboard
};

} // namespace Kavmelo

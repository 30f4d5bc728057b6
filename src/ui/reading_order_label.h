// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/result_references.h"

#include <QLabel>
#include <QPointer>

#include <optional>
#include <vector>

namespace Kavmelo {

// A label of the program's windows: it shows its stored text in the control's
// reading order and either keeps the box it was drawn with or sizes itself to
// its text, growing away from the neighbour that its text belongs to. Its
// accessible name is the stored text as it is read, from right to left
// where the label lays it out left to right.
class ReadingOrderLabel : public QLabel
{
    Q_OBJECT

public:
    enum class Sizing { FixedBox, GrowRight, GrowLeft, GrowBothWays };

    ReadingOrderLabel(Qt::LayoutDirection readingOrder, Qt::Alignment alignment, Sizing sizing, QWidget *parent);

    // The box drawn in the window's layout, in pixels.
    void setBox(const QRect &box);
    void setStoredText(const QString &text);
    QString storedText() const { return m_stored; }

    // The user may select the text with the mouse and copy it, and reach it
    // with Tab while it shows a text, so that a screen reader reads it; every
    // copy, the primary selection of the mouse included, holds the stored
    // text alone.
    void makeSelectable();

    // Entries of its menu, before Copy (where text is selected) and Select
    // All, that each copy a whole text, to the clipboard and to the primary
    // selection, and are described by it; none while the list is empty. The
    // menu also opens from the keyboard, with the Menu key and Shift+F10,
    // where the label has the focus, its first entry chosen.
    void setCopies(const std::vector<ReferenceCopy> &copies);

    // A caption of the result line, whose text the results' names hold
    // while `result` shows one: a screen reader's review of the window then
    // passes it over, so that the caption is read once. Set before a screen
    // reader first asks for the label.
    void readWithResult(const QWidget *result) { m_result = result; }
    bool isCaption() const { return m_result; }
    bool isReadWithResult() const;

signals:
    // The user copied `text`: by an entry of the menu, or by Ctrl+C, which
    // copies the whole text where nothing is selected.
    void textCopied(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void fitToText();
    // A text of the label as it is read and copied.
    QString readAs(const QString &text) const;
    // The text copied, empty where there was none.
    QString copySelection() const;
    void offerSelection() const;
    // At the pointer, or from the keyboard without a place.
    void openMenu(std::optional<QPoint> globalPos);
    bool isSelectable() const { return textInteractionFlags() & Qt::TextSelectableByMouse; }

    Qt::LayoutDirection m_readingOrder;
    Sizing m_sizing;
    QRect m_box;
    QString m_stored;
    std::vector<ReferenceCopy> m_copies;
    QPointer<const QWidget> m_result;
};

} // namespace Kavmelo

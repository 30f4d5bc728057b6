// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cmath>
#include <optional>

namespace Kavmelo {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Keeps a widget's colours in step with the palette: set when the widget is
// made and again on every change of its own or the application's palette.
// Setting the same palette again changes nothing and sends no further event.
class SystemColours : public QObject
{
public:
    // The one of `widget`, made on first use.
    static SystemColours &of(QWidget &widget)
    {
        auto *found = widget.findChild<QObject *>(Name, Qt::FindDirectChildrenOnly);
        return found ? *static_cast<SystemColours *>(found) : *new SystemColours(widget);
    }

    void follow(QWidget &widget, std::optional<QPalette::ColorRole> fill)
    {
        m_fill = fill;
        apply(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            apply(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    static inline const QString Name = QStringLiteral("systemColours");

    explicit SystemColours(QWidget &widget) : QObject(&widget)
    {
        setObjectName(Name);
        widget.installEventFilter(this);
    }

    void apply(QWidget &widget) const
    {
        const QPalette system = QApplication::palette(&widget);
        QPalette palette = widget.palette();
        if (m_fill)
            palette.setColor(widget.backgroundRole(), system.color(*m_fill));
        // Disabled texts keep the palette's own greyed colour.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor background = palette.color(group, widget.backgroundRole());
            palette.setColor(group, widget.foregroundRole(),
                             blackOrPaletteText(background, system.color(group, widget.foregroundRole())));
        }
        widget.setPalette(palette);
        widget.setAutoFillBackground(m_fill.has_value() || widget.autoFillBackground());
    }

    std::optional<QPalette::ColorRole> m_fill;
};

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Qt 6 gives the components as float; the luminance is reckoned in double.
    return 0.2126 * linear(double(rgb.redF())) + 0.7152 * linear(double(rgb.greenF()))
        + 0.0722 * linear(double(rgb.blueF()));
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blackOrPaletteText(const QColor &background, const QColor &paletteText)
{
    const bool light = contrastRatio(background, Qt::black) > contrastRatio(background, Qt::white);
    return light ? QColor(Qt::black) : paletteText;
}

void fillWithSystemColour(QWidget &widget, QPalette::ColorRole role)
{
    SystemColours::of(widget).follow(widget, role);
}

void drawInBlack(QWidget &widget)
{
    SystemColours::of(widget).follow(widget, std::nullopt);
}

} // namespace Kavmelo

// Room for translations in the option panels, which are laid out in pixels:
// a list whose longest item does not fit its field widens, and the labels and
// headers right of it move over with the panel's edge, so the popup that takes
// the panel in grows as much as that item needs. In English every item fits
// and nothing moves.
#include "app/form/template.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Room the line edit keeps inside the field, beside the text.
constexpr int EditMargins = 4;

int WidthNeeded(const TComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const int field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return widest <= field ? combo->width() : combo->width() - field + widest + EditMargins;
}

} // namespace

void TMainForm::WidenListsForTranslations()
{
    for (TRadioPanel *panel : {ComProtPanel, RTSPanel, EchoPanel, BiasPanel, TermPanel, IRQPanel})
        for (TComboBox *combo : panel->findChildren<TComboBox *>(Qt::FindDirectChildrenOnly)) {
            const int by = WidthNeeded(combo) - combo->width();
            if (by <= 0)
                continue;
            const int from = combo->x() + combo->width();
            for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (child != combo && child->x() >= from)
                    child->move(child->x() + by, child->y());
            combo->resize(combo->width() + by, combo->height());
            panel->resize(panel->width() + by, panel->height());
            FWidened[panel].emplace_back(from, by);
        }
}

QPoint TMainForm::Placed(const QWidget *panel, QPoint designed) const
{
    const auto shifts = FWidened.find(panel);
    if (shifts == FWidened.end())
        return designed;
    QPoint placed = designed;
    for (const auto &[from, by] : shifts->second)
        if (designed.x() >= from)
            placed.rx() += by;
    return placed;
}

#pragma once

#include "pages/BandColumnForm.h"
#include "pages/EqFilterSection.h"
#include "pages/OutputControlSection.h"

#include <QSignalMapper>
#include <QStringList>

class QMenu;
class QToolButton;

// What the group and aux output pages build alike on their forms: the
// equaliser controls of the shared section and the four band mappers.
namespace outputpage {

// The equaliser widgets of a form whose members carry the common names.
template <class Ui>
EqControls eqControlsOf(Ui *ui, const BandColumnMembers<Ui> (&columns)[OutputBandCount])
{
    EqControls c;
    for (const BandColumnMembers<Ui> &m : columns)
        c.bands.append({ui->*m.gainSlider, ui->*m.gainEdit, ui->*m.freqEdit, ui->*m.qBox});
    c.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    c.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    c.eqSwitch = ui->toolButton_eq_sw;
    // Focus on the high-cut slider selects nothing on the graph.
    c.highCutFocusSelects = false;
    return c;
}

struct BandMappers
{
    QSignalMapper *gainSlider;
    QSignalMapper *gainEdit;
    QSignalMapper *freqEdit;
    QSignalMapper *qSpin;
};

// Four mappers, children of the page, carrying the band index 0-14 of the
// gain sliders, gain edits, frequency edits and Q boxes to the page's
// all_Slider_DB_slot, all_LineEdit_DB_slot, all_LineEdit_Freq_slot and
// all_DoubleSpinBox_Q_slot.
template <class Ui>
BandMappers mapBandColumns(QObject *page, Ui *ui, const BandColumnMembers<Ui> (&columns)[OutputBandCount])
{
    BandMappers m{new QSignalMapper(page), new QSignalMapper(page), new QSignalMapper(page),
                  new QSignalMapper(page)};
    int band = 0;
    for (const BandColumnMembers<Ui> &c : columns)
        mapSliderToId(ui->*c.gainSlider, m.gainSlider, band++);
    QObject::connect(m.gainSlider, SIGNAL(mapped(int)), page, SLOT(all_Slider_DB_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui> &c : columns)
        mapLineEditToId(ui->*c.gainEdit, m.gainEdit, band++);
    QObject::connect(m.gainEdit, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_DB_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui> &c : columns)
        mapLineEditToId(ui->*c.freqEdit, m.freqEdit, band++);
    QObject::connect(m.freqEdit, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_Freq_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui> &c : columns)
        mapSpinBoxToId(ui->*c.qBox, m.qSpin, band++);
    QObject::connect(m.qSpin, SIGNAL(mapped(int)), page, SLOT(all_DoubleSpinBox_Q_slot(int)));
    return m;
}

// Echo parameter ids that both pages show.
enum EchoParam {
    EchoHpfFreq = 4,
    EchoLpfFreq = 5,
    EchoHpfType = 6,
    EchoLpfType = 7,
    EchoEqOn = 8,
    EchoEqBand = 9,
    EchoPhase = 24,
};

// Reloads what an equaliser, cut-filter or phase echo names, inside the
// page's echo guard; false for any other parameter. The group page's
// high-cut handle then moves to its slider's position.
bool syncEqEcho(OutputControlSection &controls, Chartview *chart, int param, int sub,
                bool highCutFollowsSlider);

// A new copy menu on the button (instant pop-up), one action per text,
// its triggered(QAction*) connected to the page's CopyMenu_slot; the menu it
// replaces is deleted. The actions go into actions, in order.
QMenu *replaceCopyMenu(QWidget *page, QToolButton *button, QMenu *previous, const QStringList &texts,
                       QAction **actions);

// Title of a group or aux output: orange with "(MIX)" while the bus is
// mixed to the main output, white otherwise.
void showMixTitle(QLabel *title, const QString &name, bool mixed);

} // namespace outputpage

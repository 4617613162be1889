#pragma once

#include "pages/output/OutputFormParts.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/output/OutputControlSection.h"
#include "pages/output/OutputPageCore.h"

#include <QSignalMapper>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QMenu;
class QToolButton;

// What the output pages build alike on their forms: the controls of the
// shared section, the four band mappers and the common captions.
namespace outputpage {

// The equaliser widgets of a form whose members carry the common names.
template <class Ui>
EqControls eqControlsOf(Ui *ui, const outputform::Band<Ui> (&columns)[OutputBandCount])
{
    EqControls c;
    for (const outputform::Band<Ui> &m : columns)
        c.bands.append({ui->*m.slider.ptr, ui->*m.gain.ptr, ui->*m.frequency.ptr, ui->*m.q.ptr});
    c.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    c.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    c.eqSwitch = ui->toolButton_eq_sw;
    // Focus on the high-cut slider selects nothing on the graph.
    c.highCutFocusSelects = false;
    return c;
}

// The compressor switch and values and the phase button of a form (main or
// group output) that has them under the common names.
template <class Ui>
void addCompressorControls(OutputControls &c, Ui *ui)
{
    c.compSwitch = ui->toolButton_comp_sw;
    c.phase = ui->toolButton_Phase;
    c.compressor[int(CompressorValue::Threshold)] = {ui->horizontalSlider_Limiter, ui->label_Limiter};
    c.compressor[int(CompressorValue::Ratio)] = {ui->horizontalSlider_ratio, ui->label_ratio};
    c.compressor[int(CompressorValue::Attack)] = {ui->horizontalSlider_Start_time, ui->label_Start_time};
    c.compressor[int(CompressorValue::Release)] = {ui->horizontalSlider_release, ui->label_release};
}

// Four mappers, children of the page, carrying the band index 0-14 of the
// gain sliders, gain edits, frequency edits and Q boxes to the page's
// all_Slider_DB_slot, all_LineEdit_DB_slot, all_LineEdit_Freq_slot and
// all_DoubleSpinBox_Q_slot.
template <class Ui>
void mapBandColumns(QObject *page, Ui *ui, const outputform::Band<Ui> (&columns)[OutputBandCount])
{
    using Band = outputform::Band<Ui>;
    const auto map = [&](auto entry, void (*mapToId)(QObject *, QSignalMapper *, int), const char *slot) {
        auto *mapper = new QSignalMapper(page);
        int band = 0;
        for (const Band &c : columns)
            mapToId(ui->*((c.*entry).ptr), mapper, band++);
        QObject::connect(mapper, SIGNAL(mapped(int)), page, slot);
    };
    map(&Band::slider, mapSliderToId, SLOT(all_Slider_DB_slot(int)));
    map(&Band::gain, mapLineEditToId, SLOT(all_LineEdit_DB_slot(int)));
    map(&Band::frequency, mapLineEditToId, SLOT(all_LineEdit_Freq_slot(int)));
    map(&Band::q, mapSpinBoxToId, SLOT(all_DoubleSpinBox_Q_slot(int)));
}

// Builds the page's shared part on its form: the equaliser controls of the band
// columns and cut filters together with the page's other controls, then the
// band mappers.
template <class Page, class Ui>
void setUpPage(Page *page, Ui *ui, const outputform::Band<Ui> (&columns)[OutputBandCount],
               OutputControls controls, const OutputPageCore::RouteButtons &routes = {})
{
    controls.eq = eqControlsOf(ui, columns);
    page->setUp(page, controls, routes);
    mapBandColumns(page, ui, columns);
}

// A new copy menu on the button (instant pop-up), one action per text,
// its triggered(QAction*) connected to the page's CopyMenu_slot; the menu it
// replaces is deleted. The actions go into actions, in order.
QMenu *replaceCopyMenu(QWidget *page, QToolButton *button, QMenu *previous, const QStringList &texts,
                       QAction **actions);

// Each label's text, looked up in the current language.
void setCaptions(std::initializer_list<std::pair<QLabel *, const char *>> captions);

// The captions of the equaliser and cut filters, and of the compressor.
template <class Ui>
void setEqCaptions(Ui *ui)
{
    setCaptions({{ui->label_T_EQ, "均衡器"}, {ui->label_T_GAIN, "增益(dB)："}, {ui->label_T_FREQ, "频率(Hz)："},
                 {ui->label_T_Q, "Q："}, {ui->label_T_HPF, "高通："}, {ui->label_T_LPF, "低通："}});
}

template <class Ui>
void setCompressorCaptions(Ui *ui)
{
    setCaptions({{ui->label_T_COMP, "压限器"}, {ui->label_T_ATTACK, "启动时间："}, {ui->label_T_RATIO, "压缩比率："},
                 {ui->label_T_RELEASE, "释放时间："}, {ui->label_T_LIMIT, "压缩阀值："}});
}

// Title of a group or aux output: orange with "(MIX)" while the bus is
// mixed to the main output, white otherwise.
void showMixTitle(QLabel *title, const QString &name, bool mixed);

} // namespace outputpage

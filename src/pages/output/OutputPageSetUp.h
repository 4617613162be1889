#pragma once

#include "pages/output/OutputFormBuild.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/output/OutputPageCore.h"
#include "pages/output/OutputTables.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

class QMenu;
class QToolButton;

// What the output pages build alike on their forms: the controls of the
// shared section, the copy menu and the common captions.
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
    // Focus on the high-cut slider selects nothing on the graph.
    c.highCutFocusSelects = false;
    return c;
}

// A new copy menu on the button (instant pop-up), one action per text, a
// chosen action going to chosen; the menu it replaces is deleted. The
// actions go into actions, in order.
QMenu *replaceCopyMenu(QWidget *page, QToolButton *button, QMenu *previous, const QStringList &texts,
                       QAction **actions, const std::function<void(QAction *)> &chosen);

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

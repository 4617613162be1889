#include "pages/overview/SelectView.h"

#include <QEvent>

#include "pages/overview/Ui_SelectView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

// Captions that follow the language: titles from a translated word and an
// untranslated number, the selector, and the mute, PFL and enter buttons.

void SelectView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        return;
    }
    QWidget::changeEvent(event);
}

void SelectView::retranslateTexts()
{
    const QString channelWord = labelText("通道");
    const QString stereoWord = labelText("立体声");
    const QString effectWord = labelText("效果");
    const QString auxWord = labelText("辅助");
    const QString groupWord = labelText("编组");

    using namespace MixerChannel;
    for (int channel = FirstMono; channel <= LastMono; ++channel)
        ui->strip(channel).title->setText(channelWord + QString::number(channel - FirstMono + 1));
    ui->strip(FirstStereo).title->setText(stereoWord + QLatin1Char('1'));
    ui->strip(LastStereo).title->setText(stereoWord + QLatin1Char('2'));
    ui->strip(Digital).title->setText(labelText("数字通道"));
    ui->strip(FxReturn).title->setText(labelText("返回通道"));
    for (int channel = FirstFx; channel <= LastFx; ++channel)
        ui->strip(channel).title->setText(effectWord + QString::number(channel - FirstFx + 1));
    // Bus pages 1-8 are the groups SUB1-SUB8, pages 9 and 10 the aux buses.
    for (int channel = FirstSub; channel <= LastAux; ++channel) {
        const QString title = channel <= LastSub ? groupWord + QString::number(channel - FirstSub + 1)
                                                 : auxWord + QString::number(channel - FirstAux + 1);
        ui->strip(channel).title->setText(title);
    }
    ui->strip(MixerChannel::Main).title->setText(labelText("主输出"));

    ui->selectorButtons[0]->setText(labelText("主"));
    for (int k = 1; k <= 10; ++k) {
        const QString word = k <= 8 ? groupWord : auxWord;
        ui->selectorButtons[k]->setText(word + QLatin1Char('\n')
                                        + QString::number(k <= 8 ? k : k - 8));
    }

    const QString mute = QCoreApplication::translate("QToolButton", "静音");
    const QString pfl = QCoreApplication::translate("QToolButton", "监听");
    const QString enter = QCoreApplication::translate("QToolButton", "进入");
    for (int channel = 0; channel < MixerChannel::Count; ++channel)
        ui->strip(channel).mute->setText(mute);
    for (int channel = 0; channel < MixerChannel::Count; ++channel)
        ui->strip(channel).pfl->setText(pfl);
    for (int channel = 0; channel < MixerChannel::Count; ++channel)
        ui->strip(channel).enter->setText(enter);
    // The mixed buses' fader tooltips follow the language too.
    setBusFaderTooltips();
}

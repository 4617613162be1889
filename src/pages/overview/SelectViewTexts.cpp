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

    for (int n = 1; n <= 24; ++n)
        ui->strip(n - 1).title->setText(channelWord + QString::number(n));
    ui->strip(24).title->setText(stereoWord + QLatin1Char('1'));
    ui->strip(25).title->setText(stereoWord + QLatin1Char('2'));
    ui->strip(26).title->setText(labelText("数字通道"));
    ui->strip(27).title->setText(labelText("返回通道"));
    for (int k = 1; k <= 4; ++k)
        ui->strip(27 + k).title->setText(effectWord + QString::number(k));
    // Pages 1-8 are the groups SUB1-SUB8, pages 9 and 10 the aux buses.
    for (int k = 1; k <= 10; ++k) {
        const QString title = k <= 8 ? groupWord + QString::number(k)
                                     : auxWord + QString::number(k - 8);
        ui->strip(31 + k).title->setText(title);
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

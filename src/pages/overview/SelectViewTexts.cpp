/*
 * Rewrites the page's captions when Qt reports a language change. changeEvent hands that event to
 * retranslateTexts, which sets the strip titles, then the selector, then the buttons named by the
 * switch table, and last the fader tooltips. The form must be built before, since the strips and
 * selector buttons are used without a check.
 */
#include "pages/overview/SelectView.h"

#include <QEvent>

#include "pages/overview/SelectViewRows.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

// Captions that follow the language: titles from a translated word and an
// untranslated number, the selector, and the buttons whose rows name a
// caption (mute, PFL, enter).

void SelectView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        return;
    }
    // Other changes, such as font or palette, still need the base class.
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
        // The last aux bus is numbered from FirstAux, so it reads 2 and not 10.
        const QString title = channel <= LastSub ? groupWord + QString::number(channel - FirstSub + 1)
                                                 : auxWord + QString::number(channel - FirstAux + 1);
        ui->strip(channel).title->setText(title);
    }
    ui->strip(MixerChannel::Main).title->setText(labelText("主输出"));

    ui->selectorButtons[0]->setText(labelText("主"));
    // Button 0 is the main output. Button 8 is group 8, and button 9 starts the aux count again at
    // 1.
    for (int k = 1; k <= 10; ++k) {
        const QString word = k <= 8 ? groupWord : auxWord;
        ui->selectorButtons[k]->setText(word + QLatin1Char('\n')
                                        + QString::number(k <= 8 ? k : k - 8));
    }

    // A new row with a caption is picked up here without further code.
    for (const overviewrows::SwitchRow &row : overviewrows::Rows::switches) {
        if (!row.caption)
            continue;
        const QString caption = QCoreApplication::translate("QToolButton", row.caption);
        for (int channel = 0; channel < MixerChannel::Count; ++channel) {
            // Strips that lack the family's button return null and are passed over.
            if (QToolButton *button = row.button(ui->strip(channel)))
                button->setText(caption);
        }
    }
    // The mixed buses' fader tooltips follow the language too.
    setBusFaderTooltips();
}

/*
 * Builds the button and value texts of the equaliser dialog and renews them after a language
 * change.
 */
#include "pages/graphiceq/Tone.h"
#include "pages/graphiceq/ToneTexts.h"
#include "pages/graphiceq/Ui_Tone.h"

#include "share/Codecs.h"
#include "share/LabelText.h"

#include <iterator>

namespace tonetext {

// Button 3 reads channel 3 for equaliser 2 and channel 15 for equaliser 8.
QString freeChannel(int n, int eq)
{
    return channelText(eq < 6 ? n : n + 12);
}

QString channelText(int channel)
{
    return labelText("通道%1").arg(channel);
}

QString insertLabel(int eq, int insertValue)
{
    return labelText("EQ%1").arg(eq + 1) + QStringLiteral("->CH") + QString::number(insertValue);
}

QString bandValue(int code)
{
    return QString::number(gainCodeToDb(code), 'g', 6);
}

} // namespace tonetext

void Tone::retranslate()
{
    form->label_insert->setText(labelText("嵌入到"));
    setWindowTitle(labelText("音色嵌入"));
    // Marked buttons hold 0 and are skipped, or their insert label would be overwritten by a
    // channel text.
    for (int n = 1; n <= int(std::size(freeChannels)); ++n) {
        if (freeChannels[n - 1] != 0)
            channelButton(n)->setText(tonetext::channelText(freeChannels[n - 1]));
    }
}

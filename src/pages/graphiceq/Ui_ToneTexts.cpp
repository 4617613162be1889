/*
 * Puts the translated texts on the graphic-equaliser dialog, from its title to the band captions,
 * looking each up in the "Tone" context. Buttons and bands are reached through tables of member
 * pointers, so the widgets must exist first.
 */
#include "pages/graphiceq/Ui_Tone.h"

#include <QCoreApplication>
#include <QStringList>

#include "pages/graphiceq/ToneFormNames.h"

namespace {
using namespace ToneForm;

QString text(const char *source)
{
    return QCoreApplication::translate("Tone", source);
}

// Only marks the literal for translation and yields it unchanged; the lookup waits until text()
// runs.
#define TR(source) QT_TRANSLATE_NOOP("Tone", source)

// Index n - 1: the text of button n.
const char *const channelButtonTexts[12] = {
    TR("通道1"), TR("通道2"), TR("通道3"), TR("通道4"),  TR("通道5"),  TR("通道6"),
    TR("通道7"), TR("通道8"), TR("通道9"), TR("通道10"), TR("通道11"), TR("通道12"),
};

const char *const selectorItems[12] = {
    TR("EQ1"), TR("EQ2"), TR("EQ3"), TR("EQ4"),  TR("EQ5"),  TR("EQ6"),
    TR("EQ7"), TR("EQ8"), TR("EQ9"), TR("EQ10"), TR("EQ11"), TR("EQ12"),
};
} // namespace

void Ui_Tone::retranslateUi(QDialog *Tone)
{
    Tone->setWindowTitle(text("Dialog"));
    label_insert->setText(text("嵌入到"));
    // With six columns, k = 0 puts text 1 on top and text 7 below it.
    for (int k = 0; k < ButtonColumnCount; ++k) {
        (this->*buttonColumns[k].top.ptr)->setText(text(channelButtonTexts[k]));
        (this->*buttonColumns[k].bottom.ptr)->setText(text(channelButtonTexts[k + ButtonColumnCount]));
    }
    // Without the clear, a second run would list the items twice.
    comboBox_insert_Eq->clear();
    QStringList items;
    for (const char *item : selectorItems)
        items << text(item);
    comboBox_insert_Eq->insertItems(0, items);
    for (const Band &band : bands) {
        (this->*band.value.ptr)->setText(text("0.0"));
        (this->*band.caption.ptr)->setText(text(band.captionText));
    }
}

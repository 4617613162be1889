/*
 * Sets the captions of the whole page, passing each non-empty one through Qt's translation lookup.
 * One loop walks the strip array, picks a title by strip kind and skips the optional widgets a
 * strip lacks; the selector buttons and progress bars follow. The widgets must already exist, and
 * a repeat call simply overwrites the texts.
 */
#include "pages/overview/Ui_SelectView.h"

#include <QCoreApplication>

#include "pages/overview/SelectViewFormNames.h"

namespace {
using namespace SelectViewForm;

QString text(const QString &source)
{
    // Context plus source text form the lookup key, so editing a literal detaches it from its
    // translation; without a match Qt returns the source itself.
    return QCoreApplication::translate("SelectView", source.toUtf8().constData());
}

// Designer titles; "%1" is the strip's number within its kind.
QString titleSource(const ChannelStrip &strip)
{
    // The number goes in before the lookup: mono strip 5 is looked up as "通道5", not as "通道%1", so
    // a catalogue needs an entry per number.
    switch (strip.names->kind) {
    case StripKind::Mono:
        return QStringLiteral("通道%1").arg(strip.number);
    case StripKind::Stereo:
        return QStringLiteral("立体声%1").arg(strip.number);
    case StripKind::Digital:
        return QStringLiteral("数字通道");
    case StripKind::Return:
        return QStringLiteral("返回通道");
    case StripKind::Effect:
        return QStringLiteral("效果%1").arg(strip.number);
    case StripKind::Main:
        return QStringLiteral("主输出");
    case StripKind::Bus:
        return QStringLiteral("编组%1").arg(strip.number);
    }
    return QString();
}

void setTextIf(QLabel *label, const QString &caption)
{
    if (label)
        label->setText(caption);
}

void setTextIf(QToolButton *button, const QString &caption)
{
    if (button)
        button->setText(caption);
}
} // namespace

void Ui_SelectView::retranslateUi(QWidget *SelectView)
{
    SelectView->setWindowTitle(text(QStringLiteral("Form")));
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Title, enter, mute, pfl and faderText are used without a null check, so every strip must
        // have them.
        SelectViewStrip &s = strips[channel];
        s.title->setText(text(titleSource(stripOfChannel(channel))));
        s.enter->setText(text(QStringLiteral("进入")));
        s.mute->setText(text(QStringLiteral("静音")));
        s.pfl->setText(text(QStringLiteral("监听")));
        setTextIf(s.phantom, text(QStringLiteral("48V")));
        setTextIf(s.phantomPlaceholder, QString());
        setTextIf(s.panText, text(QStringLiteral("L")));
        for (QLabel *placeholder : s.panPlaceholders)
            setTextIf(placeholder, QString());
        setTextIf(s.routeL, text(QStringLiteral("L")));
        setTextIf(s.routeR, text(QStringLiteral("R")));
        for (int group = 0; group < 8; ++group)
            setTextIf(s.routeSub[group], text(QStringLiteral("S%1").arg(group + 1)));
        // This also wipes a level shown here, so it has to be written again after a language
        // change.
        s.faderText->setText(QString());
    }
    label_13->setText(QString());
    selectorButtons[0]->setText(text(QStringLiteral("主")));
    // Index 0 is the main button, so i doubles as the aux number: 1 gives "辅1", 10 gives "辅10".
    for (int i = 1; i < BusPageCount; ++i)
        selectorButtons[i]->setText(text(QStringLiteral("辅%1").arg(i)));
    // An empty format keeps the bars from drawing their percentage text.
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3,
                              progressBar_R2, progressBar_R1})
        bar->setFormat(QString());
}

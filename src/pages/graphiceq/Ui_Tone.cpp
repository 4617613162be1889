/*
 * Builds the equaliser dialog from the outside in: an outer frame, an insert row with selector and
 * twelve buttons, and below it a row of nine band frames. The helpers create each widget through
 * its table entry, which also stores the pointer in the form, so later lines can use the member
 * directly. Texts and slot connections come last, when all widgets exist.
 */
#include "pages/graphiceq/Ui_Tone.h"

#include <QFont>
#include <QMetaObject>

#include "pages/shared/FormBuild.h"
#include "pages/graphiceq/ToneFormNames.h"

#define M TONE_MEMBER

namespace {
using namespace ToneForm;

using formbuild::makeLayout;
using formbuild::makeWidget;

// The sheet selects by object name, so the name passed to frameSheet is the one from the same
// member entry.
QFrame *makeFrame(Ui_Tone &ui, const Member<QFrame> &member, QWidget *parent, int radius)
{
    QFrame *frame = makeWidget(ui, member, parent);
    frame->setStyleSheet(frameSheet(member.name, radius));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// The buttons get the panel as parent, because the column's grid is a bare layout and owns no
// widgets.
void addButtonColumn(Ui_Tone &ui, const ButtonColumn &column, QWidget *panel, QGridLayout *into,
                     int index)
{
    QGridLayout *grid = makeLayout(ui, column.grid);
    grid->setVerticalSpacing(10);
    // A margin of -1 leaves that side at its default, so only the gap to the next column is set.
    if (column.rightMargin)
        grid->setContentsMargins(-1, -1, 6, -1);
    int row = 0;
    // Puts top in row 0 and bottom in row 1. Creation order is also the default tab order, so
    // focus runs down a column before it moves to the next.
    for (const Member<QToolButton> *member : {&column.top, &column.bottom}) {
        QToolButton *button = makeWidget(ui, *member, panel);
        button->setMinimumSize(QSize(70, 30));
        button->setStyleSheet(channelButtonSheet());
        grid->addWidget(button, row++, 0);
    }
    into->addLayout(grid, 0, index);
}

// Stacks value label, fader and caption in rows 0 to 2 of an inner grid. All three have a width of
// 70 pixels, which keeps the fader centred under its value.
void addBand(Ui_Tone &ui, const Band &band, QWidget *row, QGridLayout *into, int index)
{
    QFrame *frame = makeFrame(ui, band.frame, row, 3);
    frame->setMinimumSize(QSize(70, 0));
    QGridLayout *frameLayout = makeLayout(ui, band.frameLayout, frame);
    frameLayout->setSpacing(2);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    QGridLayout *inner = makeLayout(ui, band.inner);
    // Made without a parent because frameLayout already manages the frame; the addLayout call
    // below hands it over.
    inner->setSpacing(0);

    QLabel *value = makeWidget(ui, band.value, frame);
    value->setMinimumSize(QSize(70, 25));
    value->setMaximumSize(QSize(70, 25));
    value->setStyleSheet(valueLabelSheet());
    value->setAlignment(Qt::AlignCenter);
    inner->addWidget(value, 0, 0);

    MSlider *fader = makeWidget(ui, band.slider, frame);
    fader->setMinimumSize(QSize(70, 151));
    fader->setMaximumSize(QSize(70, 210));
    fader->setFocusPolicy(Qt::WheelFocus);
    fader->setStyleSheet(faderSheet());
    fader->setMinimum(0);
    // Gain codes run from 0 to 240, and the slider clamps what lies outside. The start value of 50
    // is only seen until Tone shows the model's gains.
    fader->setMaximum(240);
    fader->setValue(50);
    fader->setOrientation(Qt::Vertical);
    inner->addWidget(fader, 1, 0);

    QLabel *caption = makeWidget(ui, band.caption, frame);
    caption->setMinimumSize(QSize(70, 0));
    caption->setMaximumSize(QSize(70, 20));
    caption->setStyleSheet(captionSheet());
    caption->setAlignment(Qt::AlignCenter);
    inner->addWidget(caption, 2, 0);

    frameLayout->addLayout(inner, 0, 0);
    into->addWidget(frame, 0, index);
}
} // namespace

// Every later step relies on members filled by earlier ones, so a container has to be made before
// what it holds.
void Ui_Tone::setupUi(QDialog *Tone)
{
    Ui_Tone &ui = *this;
    // A name set by the caller is kept.
    if (Tone->objectName().isEmpty())
        Tone->setObjectName(QStringLiteral("Tone"));
    Tone->resize(780, 375);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    Tone->setMinimumSize(QSize(780, 375));
    Tone->setMaximumSize(QSize(780, 375));
    Tone->setStyleSheet(QString());

    // Fills the member gridLayout_20 as well, which is why the next line can use it without an
    // assignment.
    makeLayout(ui, M(gridLayout_20), Tone);
    gridLayout_20->setSpacing(0);
    gridLayout_20->setContentsMargins(0, 0, 0, 0);
    makeFrame(ui, M(frame_3), Tone, 1);
    makeLayout(ui, M(gridLayout_21), frame_3);
    gridLayout_21->setSpacing(0);
    gridLayout_21->setContentsMargins(0, 0, 0, 0);
    makeLayout(ui, M(gridLayout_19));
    gridLayout_19->setHorizontalSpacing(0);
    gridLayout_19->setVerticalSpacing(6);
    gridLayout_19->setContentsMargins(6, -1, 6, -1);

    // Insert row: selector, caption and button block, kept left by the spacer.
    makeLayout(ui, M(gridLayout_6));
    gridLayout_6->setSpacing(0);
    gridLayout_6->setContentsMargins(6, 9, -1, -1);
    makeFrame(ui, M(frame_2), frame_3, 6);
    makeLayout(ui, M(gridLayout_5), frame_2);
    gridLayout_5->setHorizontalSpacing(0);
    gridLayout_5->setContentsMargins(6, 6, 0, 6);
    makeLayout(ui, M(gridLayout_17));
    gridLayout_17->setSpacing(0);
    gridLayout_17->setContentsMargins(-1, -1, 0, -1);
    makeWidget(ui, M(label_insert), frame_2);
    label_insert->setMinimumSize(QSize(75, 0));
    // Fixes the width at 75 pixels and leaves the height unlimited.
    label_insert->setMaximumSize(QSize(75, QWIDGETSIZE_MAX));
    QFont captionFont;
    captionFont.setPointSize(16);
    label_insert->setFont(captionFont);
    label_insert->setStyleSheet(insertCaptionSheet());
    label_insert->setAlignment(Qt::AlignCenter);
    gridLayout_17->addWidget(label_insert, 0, 2);
    makeLayout(ui, M(gridLayout_16));
    // The column index doubles as table row and grid column.
    for (int k = 0; k < ButtonColumnCount; ++k)
        addButtonColumn(ui, buttonColumns[k], frame_2, gridLayout_16, k);
    gridLayout_17->addLayout(gridLayout_16, 0, 3);
    makeWidget(ui, M(comboBox_insert_Eq), frame_2);
    comboBox_insert_Eq->setMinimumSize(QSize(100, 40));
    comboBox_insert_Eq->setStyleSheet(selectorSheet());
    // Sits in column 1, left of the caption in 2 and the buttons in 3, though it is created after
    // them; in the default tab order it therefore follows the buttons.
    gridLayout_17->addWidget(comboBox_insert_Eq, 0, 1);
    gridLayout_5->addLayout(gridLayout_17, 0, 0);
    gridLayout_6->addWidget(frame_2, 0, 0);
    // Takes the spare width of the row; without it the insert frame would be stretched across the
    // dialog. The layout owns it once added.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_6->addItem(horizontalSpacer, 0, 1);
    gridLayout_19->addLayout(gridLayout_6, 0, 0);

    // Band row.
    makeFrame(ui, M(frame), frame_3, 6);
    makeLayout(ui, M(gridLayout_36), frame);
    gridLayout_36->setSpacing(0);
    gridLayout_36->setContentsMargins(0, 5, 0, 5);
    makeLayout(ui, M(gridLayout_35));
    gridLayout_35->setSpacing(3);
    gridLayout_35->setContentsMargins(3, 3, 3, 3);
    // Runs after the button block, so the faders come last in the tab order.
    for (int k = 0; k < BandCount; ++k)
        addBand(ui, bands[k], frame, gridLayout_35, k);

    gridLayout_36->addLayout(gridLayout_35, 0, 0);
    gridLayout_19->addWidget(frame, 1, 0);
    gridLayout_21->addLayout(gridLayout_19, 0, 0);
    gridLayout_20->addWidget(frame_3, 0, 0);

    retranslateUi(Tone);
    // Connects on_comboBox_insert_Eq_currentIndexChanged by the selector's object name, so it
    // needs the finished widgets. Renaming the selector or the slot alone would still compile but
    // lose the connection. Signals raised while retranslateUi runs do not reach that slot yet.
    QMetaObject::connectSlotsByName(Tone);
}

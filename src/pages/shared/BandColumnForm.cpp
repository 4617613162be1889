/*
 * Builds a narrow framed column for one band, stacking a number label, gain slider, gain and
 * frequency editors and a Q box. The build function returns the widget pointers in a struct, which
 * the other two functions take to place the frame in a row and to set the texts. Qt parentage owns
 * the widgets: the frame belongs to the given parent, the rest to the frame.
 */
#include "pages/shared/BandColumnForm.h"

#include "pages/shared/FormBuild.h"

#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
// QLabel derives from QFrame, so the first rule would also draw a border round the number label;
// the second takes it off again.
const char *const frameSheet =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";
const char *const gainSliderSheet =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }";

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

using formbuild::setFixed;
} // namespace

// A default QSize is invalid (-1 by -1), not zero. The looks affect only the Q box.
const BandColumnLook mainOutputColumnLook{QSize(), QSize(), false};
const BandColumnLook groupOutputColumnLook{QSize(60, 20), QSize(60, 20), true};

BandColumn buildBandColumn(const BandColumnNames &names, const BandColumnLook &look, QWidget *parent)
{
    BandColumn c;
    c.frame = named(new QFrame(parent), names.frame);
    setFixed(c.frame, 60, 260);
    c.frame->setStyleSheet(QString::fromLatin1(frameSheet));
    c.frame->setFrameShape(QFrame::StyledPanel);
    c.frame->setFrameShadow(QFrame::Raised);
    c.layout = named(new QVBoxLayout(c.frame), names.layout);
    // Leaves 60 - 4 - 4 = 52 pixels across, before the border, for the 50 wide Q box.
    c.layout->setContentsMargins(4, 4, 4, 4);

    c.number = named(new QLabel(c.frame), names.number);
    c.number->setMinimumSize(QSize(30, 20));
    c.number->setMaximumSize(QSize(100, 20));
    c.number->setAlignment(Qt::AlignCenter);
    c.layout->addWidget(c.number);

    c.gainSlider = named(new MSlider(c.frame), names.gainSlider);
    // Equal minimum and maximum heights pin the slider at 150, while its width may follow the
    // column.
    c.gainSlider->setMinimumSize(QSize(0, 150));
    c.gainSlider->setMaximumSize(QSize(100, 150));
    formbuild::styleBandSlider(c.gainSlider, QString::fromLatin1(gainSliderSheet));
    c.layout->addWidget(c.gainSlider);

    c.gainEdit = named(new QLineEdit(c.frame), names.gainEdit);
    formbuild::styleGainEdit(c.gainEdit, 50);
    c.layout->addWidget(c.gainEdit);

    c.freqEdit = named(new QLineEdit(c.frame), names.freqEdit);
    formbuild::styleFreqEdit(c.freqEdit, 50);
    c.layout->addWidget(c.freqEdit);

    c.qBox = named(new MDoubleSpinBox(c.frame), names.qBox);
    c.qBox->setMinimumSize(QSize(50, 0));
    c.qBox->setMaximumSize(QSize(50, QWIDGETSIZE_MAX));
    formbuild::styleQBox(c.qBox, look.qSizeIncrement, look.qBaseSize, look.qEmptySheet);
    c.layout->addWidget(c.qBox);
    return c;
}

void addBandColumnToRow(QBoxLayout *row, const BandColumn &column)
{
    // Call order sets the order in the row. If the row is installed on a widget, the frame is
    // reparented to that widget.
    row->addWidget(column.frame);
}

void retranslateBandColumn(const BandColumn &column, int band, const char *context)
{
    // The band number is shown without an offset, so band 3 reads "3" unless the context
    // translates it.
    column.number->setText(QCoreApplication::translate(context, QByteArray::number(band).constData()));
    // Clears the displayed gain and frequency, so callers must fill them in again; the slider and
    // Q box keep their values.
    column.gainEdit->setText(QString());
    column.freqEdit->setText(QString());
}

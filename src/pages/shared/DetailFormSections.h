#pragma once

#include "pages/shared/FormBuild.h"

#include <QGridLayout>
#include <QScrollArea>

// The parts that the stereo, digital and return forms have in common, built
// from each form's own tables. The three forms give these objects the same
// names (frame_2, frame_EQ, verticalLayout_18, ...), so the builders reach
// them by name; what differs comes in as arguments.
namespace formbuild {

template <class Ui>
struct TitleRowNames
{
    Member<Ui, QHBoxLayout> row;
    Member<Ui, QVBoxLayout> left;
    const Member<Ui, QFrame> (&leftLines)[3];
    Member<Ui, QVBoxLayout> right;
    const Member<Ui, QFrame> (&rightLines)[3];
};

// Lines, title, lines; the caller places the returned row.
template <class Ui>
QHBoxLayout *buildTitleRow(Ui &ui, const TitleRowNames<Ui> &names, QWidget *page,
                           const QString &lineSheet, const QString &titleSheet)
{
    QHBoxLayout *row = makeLayout(ui, names.row);
    QVBoxLayout *left = makeLayout(ui, names.left);
    left->setSpacing(10);
    addTitleLines(ui, names.leftLines, page, left, lineSheet);
    row->addLayout(left);

    QLabel *title = makeWidget(ui, FORM_MEMBER(Ui, label_title), page);
    styleTitle(title, titleSheet);
    row->addWidget(title);

    QVBoxLayout *right = makeLayout(ui, names.right);
    right->setSpacing(10);
    addTitleLines(ui, names.rightLines, page, right, lineSheet);
    row->addLayout(right);
    return row;
}

// The bar under the title: frame with its grid, the bar's spacer in cell
// (0, 1) and the dark strip of the ten routing switches in cell (0, 2). The
// caller fills cell (0, 0) between the two calls.
template <class Ui>
QGridLayout *buildBar(Ui &ui, QWidget *page)
{
    QFrame *bar = makeWidget(ui, FORM_MEMBER(Ui, frame), page);
    styleBar(bar);
    QGridLayout *grid = makeLayout(ui, FORM_MEMBER(Ui, gridLayout), bar);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

// The dark strip of the ten routing switches, in the bar's grid at column.
template <class Ui>
void addRoutingStrip(Ui &ui, QGridLayout *grid, int column, const TextButton<Ui> (&routing)[10],
                     const QString &stripSheet, const QString &buttonSheet)
{
    QFrame *strip = makeWidget(ui, FORM_MEMBER(Ui, frame_2), ui.frame);
    setSizes(strip, QSize(500, 30), QSize(500, 35));
    strip->setStyleSheet(stripSheet);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Raised);
    QHBoxLayout *buttons = makeLayout(ui, FORM_MEMBER(Ui, horizontalLayout_10), strip);
    buttons->setSpacing(1);
    buttons->setContentsMargins(1, 1, 1, 1);
    for (const TextButton<Ui> &button : routing) {
        QToolButton *b = makeWidget(ui, button.button, strip);
        setFixed(b, 50, 30);
        b->setStyleSheet(buttonSheet);
        buttons->addWidget(b);
    }
    grid->addWidget(strip, 0, column, 1, 1);
}

template <class Ui>
void finishBar(Ui &ui, QGridLayout *grid, const TextButton<Ui> (&routing)[10],
               const QString &stripSheet, const QString &buttonSheet)
{
    grid->addItem(makeSpacer(ui, &Ui::spacer_bar, Qt::Horizontal, 100, 20), 0, 1, 1, 1);
    addRoutingStrip(ui, grid, 2, routing, stripSheet, buttonSheet);
}

template <class Ui>
void retranslateRouting(Ui &ui, const TextButton<Ui> (&routing)[10], const char *context)
{
    for (const TextButton<Ui> &button : routing)
        (ui.*button.button.ptr)->setText(QCoreApplication::translate(context, button.text));
}

// The scroll area and its content widget with the sections' row; the
// caller builds the sections and then hands the content over.
template <class Ui>
QWidget *buildStrip(Ui &ui, QWidget *page, int height, const QString &areaSheet,
                    const QRect &contentGeometry, const QString &contentSheet)
{
    QScrollArea *area = makeWidget(ui, FORM_MEMBER(Ui, scrollArea), page);
    setSizes(area, QSize(0, height), QSize(Unlimited, height));
    area->setStyleSheet(areaSheet);
    area->setWidgetResizable(true);

    // Built without a parent; the scroll area takes it once it is complete.
    QWidget *content = makeWidget(ui, FORM_MEMBER(Ui, scrollAreaWidgetContents), nullptr);
    content->setGeometry(contentGeometry);
    content->setMinimumSize(QSize(0, 275));
    content->setStyleSheet(contentSheet);
    QHBoxLayout *sections = makeLayout(ui, FORM_MEMBER(Ui, horizontalLayout_24), content);
    sections->setSpacing(2);
    sections->setContentsMargins(2, 2, 2, 2);
    return content;
}

// What the equaliser sections of the forms do not share. An invalid size is
// not set, a spacing of -1 neither.
struct EqSectionLook
{
    QSize minimum, maximum;
    QString sheet;
    int layoutSpacing;
    QSize headingMaximum;
    QString switchSheet;
    int middleSpacerWidth;
    int captionSpacing;
    QMargins captionMargins;
    QSize captionMinimum, captionMaximum;
    // frameSheet holds %1 for the frame's name where frameNamesItsSheet; the
    // shape buttons take their band row's sheets.
    BandLook band;
    bool frameNamesItsSheet;
};

// layout: the frame's own; bandRow: the row of captions and bands inside
// it, or unset where they stand in layout itself.
template <class Ui, class BandRow = Band<Ui>, std::size_t BandCount = 4>
struct EqSectionNames
{
    Member<Ui, QHBoxLayout> layout;
    Member<Ui, QHBoxLayout> headRow;
    Member<Ui, QLabel> heading;
    const SliderLine<Ui> (&cutRows)[2];
    Member<Ui, QHBoxLayout> bandRow;
    Member<Ui, QVBoxLayout> captionColumn;
    const Member<Ui, QLabel> (&captions)[3];
    const BandRow (&bands)[BandCount];
};

// frame_EQ: heading and switch over the two cut rows, a stretch, the row
// captions and the band columns.
template <class Ui, class BandRow, std::size_t BandCount>
QFrame *buildEqSection(Ui &ui, const EqSectionNames<Ui, BandRow, BandCount> &names, const EqSectionLook &look,
                       QWidget *content)
{
    QFrame *section = makeWidget(ui, FORM_MEMBER(Ui, frame_EQ), content);
    setSizes(section, look.minimum, look.maximum);
    section->setStyleSheet(look.sheet);
    QHBoxLayout *layout = makeLayout(ui, names.layout, section, look.layoutSpacing);
    layout->setContentsMargins(5, 5, 5, 5);

    QVBoxLayout *filters = makeLayout(ui, FORM_MEMBER(Ui, verticalLayout_18));
    QHBoxLayout *head = makeLayout(ui, names.headRow);
    QLabel *heading = makeWidget(ui, names.heading, section);
    styleEqHeading(heading, look.headingMaximum);
    head->addWidget(heading);
    QToolButton *eqSwitch = makeWidget(ui, FORM_MEMBER(Ui, toolButton_eq_sw), section);
    setFixed(eqSwitch, 50, 30);
    eqSwitch->setStyleSheet(look.switchSheet);
    head->addWidget(eqSwitch);
    filters->addLayout(head);
    filters->addItem(makeSpacer(ui, &Ui::spacer_EQ_head, Qt::Vertical, 20, 40));
    for (const SliderLine<Ui> &row : names.cutRows)
        addSliderLine(ui, row, section, filters);
    layout->addLayout(filters);

    layout->addItem(makeSpacer(ui, &Ui::spacer_EQ_middle, Qt::Horizontal, look.middleSpacerWidth,
                               look.middleSpacerWidth ? 20 : 0));

    QHBoxLayout *bandRow = layout;
    if (names.bandRow.ptr) {
        bandRow = makeLayout(ui, names.bandRow);
        bandRow->setSpacing(6);
    }
    QVBoxLayout *captions = makeLayout(ui, names.captionColumn, nullptr, look.captionSpacing);
    captions->setContentsMargins(look.captionMargins);
    captions->addItem(makeSpacer(ui, &Ui::spacer_EQ_captions, Qt::Vertical, 20, 40));
    for (const Member<Ui, QLabel> &member : names.captions) {
        QLabel *caption = makeWidget(ui, member, section);
        setSizes(caption, look.captionMinimum, look.captionMaximum);
        captions->addWidget(caption);
    }
    bandRow->addLayout(captions);
    for (const BandRow &band : names.bands) {
        BandLook bandLook = look.band;
        if (look.frameNamesItsSheet)
            bandLook.frameSheet = bandLook.frameSheet.arg(band.frame.name);
        bandLook.peakSheet = formsheet::styleSheet(band.peak.sheet);
        bandLook.shelfSheet = formsheet::styleSheet(band.shelf.sheet);
        bandRow->addWidget(buildBandColumn(ui, band, section, bandLook));
    }
    if (names.bandRow.ptr)
        layout->addLayout(bandRow);
    return section;
}

template <class Ui, class BandRow, std::size_t BandCount>
void retranslateEqSection(Ui &ui, const EqSectionNames<Ui, BandRow, BandCount> &names,
                          const char *const (&captionTexts)[3], const char *context)
{
    (ui.*names.heading.ptr)->setText(QCoreApplication::translate(context, "均衡器"));
    ui.toolButton_eq_sw->setText(QCoreApplication::translate(context, "开"));
    for (const SliderLine<Ui> &row : names.cutRows)
        retranslateRow(ui, row, context);
    for (int i = 0; i < 3; ++i)
        (ui.*names.captions[i].ptr)->setText(QCoreApplication::translate(context, captionTexts[i]));
    for (const BandRow &band : names.bands)
        retranslateBand(ui, band, context);
}

// A section frame of the strip with its layout (margins 5).
template <class Ui, class L>
L *makeSection(Ui &ui, const Member<Ui, QFrame> &frame, const Member<Ui, L> &layout, QWidget *content,
               const QSize &minimum, const QSize &maximum, const SheetText &sheet)
{
    QFrame *section = makeWidget(ui, frame, content);
    setSizes(section, minimum, maximum);
    setSheet(section, sheet);
    L *sectionLayout = makeLayout(ui, layout, section);
    sectionLayout->setContentsMargins(5, 5, 5, 5);
    return sectionLayout;
}

template <class Ui>
struct SendSectionNames
{
    Member<Ui, QVBoxLayout> layout;
    Member<Ui, QLabel> heading;
    const SliderLine<Ui> (&rows)[2];
};

// Heading, spacer, the two aux send rows.
template <class Ui>
void buildSendSection(Ui &ui, const SendSectionNames<Ui> &names, QWidget *content,
                      const QSize &maximum, const QSize &headingMaximum, int spacerHeight)
{
    QVBoxLayout *layout = makeSection(ui, FORM_MEMBER(Ui, frame_send), names.layout, content,
                                      QSize(280, 275), maximum, Sheet::PanelWithSliders);
    QWidget *section = ui.frame_send;
    QLabel *heading = makeWidget(ui, names.heading, section);
    styleHeading(heading, QSize(250, 30), headingMaximum);
    layout->addWidget(heading);
    layout->addItem(makeSpacer(ui, &Ui::spacer_send_head, Qt::Vertical, 20, spacerHeight));
    for (const SliderLine<Ui> &row : names.rows)
        addSliderLine(ui, row, section, layout);
    ui.horizontalLayout_24->addWidget(section);
}

// Gate and compressor: heading row with its on/off switch, then four rows.
template <class Ui>
struct DynamicsSection
{
    Member<Ui, QFrame> frame;
    Member<Ui, QVBoxLayout> layout;
    Member<Ui, QHBoxLayout> headRow;
    Member<Ui, QLabel> heading;
    const char *headingText;
    Member<Ui, QToolButton> onOff;
    SpacerMember<Ui> headSpacer;
    const SliderLine<Ui> *rows; // four
    SheetText frameSheet = Sheet::PanelWithSliders;
    SheetText headingSheet = Sheet::Heading;
    SheetText onOffSheet = Sheet::GreenButton;
};

constexpr int DynamicsRowCount = 4;

template <class Ui>
void buildDynamicsSection(Ui &ui, const DynamicsSection<Ui> &dynamics, QWidget *content,
                          const QSize &maximum)
{
    QVBoxLayout *layout = makeSection(ui, dynamics.frame, dynamics.layout, content,
                                      QSize(272, 275), maximum, dynamics.frameSheet);
    QWidget *section = ui.*dynamics.frame.ptr;
    QHBoxLayout *head = makeLayout(ui, dynamics.headRow);
    QLabel *heading = makeWidget(ui, dynamics.heading, section);
    styleHeading(heading, QSize(150, 30), QSize(300, 30), dynamics.headingSheet);
    head->addWidget(heading);
    head->addWidget(makeButton(ui, dynamics.onOff, section, 50, 30, dynamics.onOffSheet));
    layout->addLayout(head);
    layout->addItem(makeSpacer(ui, dynamics.headSpacer, Qt::Vertical, 20, 54));
    for (int i = 0; i < DynamicsRowCount; ++i)
        addSliderLine(ui, dynamics.rows[i], section, layout);
    ui.horizontalLayout_24->addWidget(section);
}

template <class Ui>
void retranslateDynamics(Ui &ui, const DynamicsSection<Ui> &dynamics, const char *context)
{
    (ui.*dynamics.heading.ptr)->setText(QCoreApplication::translate(context, dynamics.headingText));
    (ui.*dynamics.onOff.ptr)->setText(QCoreApplication::translate(context, "开"));
    for (int i = 0; i < DynamicsRowCount; ++i)
        retranslateRow(ui, dynamics.rows[i], context);
}

} // namespace formbuild

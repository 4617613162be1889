#pragma once

#include <QSize>
#include <QString>

class MDoubleSpinBox;
class MSlider;
class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The fifteen equaliser band columns of the output page forms (main, group
// and aux output): a framed column holding, top to bottom, the band number,
// the gain slider, the gain edit, the frequency edit and the Q box.

// The irregular numbering of the columns, shared by every output form:
// X(band, frame number, column layout number, number label number).
#define K47M_OUTPUT_BAND_COLUMNS(X)                                                         \
    X(1, 2, 5, 18) X(2, 3, 6, 19) X(3, 4, 7, 20) X(4, 5, 8, 21) X(5, 6, 9, 27)             \
    X(6, 7, 10, 28) X(7, 8, 11, 29) X(8, 9, 13, 30) X(9, 10, 14, 31) X(10, 11, 15, 32)     \
    X(11, 12, 24, 33) X(12, 13, 25, 34) X(13, 14, 26, 35) X(14, 15, 27, 36)                \
    X(15, 16, 28, 37)

constexpr int OutputBandCount = 15;

// Declares one column's seven form members in creation order:
// frame_F, verticalLayout_L, label_N, horizontalSlider_DBn, lineEdit_EQ_DBn,
// lineEdit_EQ_Freqn, doubleSpinBox_Qn. Used as
// K47M_OUTPUT_BAND_COLUMNS(K47M_BAND_COLUMN_DECLARE) inside a form class.
#define K47M_BAND_COLUMN_DECLARE(n, frame, layout, label)                                   \
    QFrame *frame_##frame;                                                                  \
    QVBoxLayout *verticalLayout_##layout;                                                   \
    QLabel *label_##label;                                                                  \
    MSlider *horizontalSlider_DB##n;                                                        \
    QLineEdit *lineEdit_EQ_DB##n;                                                           \
    QLineEdit *lineEdit_EQ_Freq##n;                                                         \
    MDoubleSpinBox *doubleSpinBox_Q##n;

struct BandColumnNames
{
    const char *frame;
    const char *layout;
    const char *number;
    const char *gainSlider;
    const char *gainEdit;
    const char *freqEdit;
    const char *qBox;
};

// What the forms set differently on their columns. An invalid size is not set.
struct BandColumnLook
{
    QSize qSizeIncrement;
    QSize qBaseSize;
    bool qEmptySheet;
};

// Main output form: the Q box has no size hints and no sheet of its own.
extern const BandColumnLook mainOutputColumnLook;
// Group and aux output forms: Q box size increment and base size 60x20, empty sheet.
extern const BandColumnLook groupOutputColumnLook;

struct BandColumn
{
    QFrame *frame;
    QVBoxLayout *layout;
    QLabel *number;
    MSlider *gainSlider;
    QLineEdit *gainEdit;
    QLineEdit *freqEdit;
    MDoubleSpinBox *qBox;
};

// Builds one whole column as a child of parent; the caller appends the frame
// to its row.
BandColumn buildBandColumn(const BandColumnNames &names, const BandColumnLook &look,
                           QWidget *parent);
// Band number caption and empty edits, texts of the form's own context.
void retranslateBandColumn(const BandColumn &column, int band, const char *context);

// The form members of one column.
template <class Ui>
struct BandColumnMembers
{
    int band;
    QFrame *Ui::*frame;
    QVBoxLayout *Ui::*layout;
    QLabel *Ui::*number;
    MSlider *Ui::*gainSlider;
    QLineEdit *Ui::*gainEdit;
    QLineEdit *Ui::*freqEdit;
    MDoubleSpinBox *Ui::*qBox;
    BandColumnNames names;

    BandColumn of(const Ui &ui) const
    {
        return {ui.*frame, ui.*layout, ui.*number, ui.*gainSlider, ui.*gainEdit, ui.*freqEdit, ui.*qBox};
    }
    void store(Ui &ui, const BandColumn &c) const
    {
        ui.*frame = c.frame;
        ui.*layout = c.layout;
        ui.*number = c.number;
        ui.*gainSlider = c.gainSlider;
        ui.*gainEdit = c.gainEdit;
        ui.*freqEdit = c.freqEdit;
        ui.*qBox = c.qBox;
    }
};

// One row of a form's member table, from a row of K47M_OUTPUT_BAND_COLUMNS.
#define K47M_BAND_COLUMN_MEMBERS(Ui, n, frame, layout, label)                               \
    BandColumnMembers<Ui>{n,                                                                \
                          &Ui::frame_##frame,                                               \
                          &Ui::verticalLayout_##layout,                                     \
                          &Ui::label_##label,                                               \
                          &Ui::horizontalSlider_DB##n,                                      \
                          &Ui::lineEdit_EQ_DB##n,                                           \
                          &Ui::lineEdit_EQ_Freq##n,                                         \
                          &Ui::doubleSpinBox_Q##n,                                          \
                          {"frame_" #frame, "verticalLayout_" #layout, "label_" #label,     \
                           "horizontalSlider_DB" #n, "lineEdit_EQ_DB" #n,                   \
                           "lineEdit_EQ_Freq" #n, "doubleSpinBox_Q" #n}},

template <class Ui>
void retranslateBandColumns(Ui &ui, const BandColumnMembers<Ui> (&columns)[OutputBandCount],
                            const char *context)
{
    for (const BandColumnMembers<Ui> &m : columns)
        retranslateBandColumn(m.of(ui), m.band, context);
}

void addBandColumnToRow(QBoxLayout *row, const BandColumn &column);

// Builds the columns in band order into row, each whole before the next.
template <class Ui>
void buildBandColumns(Ui &ui, const BandColumnMembers<Ui> (&columns)[OutputBandCount],
                      const BandColumnLook &look, QWidget *parent, QBoxLayout *row)
{
    for (const BandColumnMembers<Ui> &m : columns) {
        const BandColumn column = buildBandColumn(m.names, look, parent);
        m.store(ui, column);
        addBandColumnToRow(row, column);
    }
}

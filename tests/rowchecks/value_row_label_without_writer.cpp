// A value row whose label has no writer: a load would call none. It does
// not compile. With K47M_ROW_COMPLETE it names the writer.
// expect: non-[^ ]*constexpr[^ ]* function .*aLabelNeedsItsWriterOrSayNoLabel
#include "pages/shared/ControlRows.h"

struct Form
{
    MSlider *horizontalSlider_Pan;
    QLabel *label_PAN;
};
struct Record
{
    int pan;
};

void writePan(QLabel *, int);

using controlrows::field;
using controlrows::NoSub;

constexpr auto valueRows = controlrows::table(
#ifdef K47M_ROW_COMPLETE
    controlrows::Row<Form, Record>{&Form::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, NoSub,
                                   &Form::label_PAN, writePan, PidPan}
#else
    controlrows::Row<Form, Record>{&Form::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, NoSub,
                                   &Form::label_PAN, nullptr, PidPan}
#endif
);

// A value row in a page's table that ends at its label's writer, its echo
// left off: it does not compile. With K47M_ROW_COMPLETE it names its echo.
// expect: no matching (function for call to|constructor for initialization of) [^ ]*controlrows::Row<
#include "pages/shared/ControlRows.h"

struct Form
{
    MSlider *horizontalSlider_Gain;
    QLabel *label_Gain;
};
struct Record
{
    int gain;
};

void writeGain(QLabel *, int);

using controlrows::field;
using controlrows::NoSub;

constexpr auto valueRows = controlrows::table(
#ifdef K47M_ROW_COMPLETE
    controlrows::Row<Form, Record>{&Form::horizontalSlider_Gain, field<&Record::gain>(), CmdGain, NoSub,
                                   &Form::label_Gain, writeGain, PidGain}
#else
    controlrows::Row<Form, Record>{&Form::horizontalSlider_Gain, field<&Record::gain>(), CmdGain, NoSub,
                                   &Form::label_Gain, writeGain}
#endif
);

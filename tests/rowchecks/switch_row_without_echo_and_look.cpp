// A switch row that ends at its sub-argument, its echo and look left off,
// as issue 77 wrote it in a family's shared row: it does not compile. With
// K47M_ROW_COMPLETE the same row says both, and the file compiles.
// expect: (could not convert .* to|no matching constructor for initialization of) [^ ]*switchrows::Row<
#include "pages/shared/SwitchRows.h"

struct Form
{
    QToolButton *toolButton_comp_sw;
};
struct Record
{
    int compOn;
};

using controlrows::field;
using switchrows::NoSub;

constexpr switchrows::Row<Form, Record> compRow()
{
#ifdef K47M_ROW_COMPLETE
    return {101, &Form::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, NoSub, PidCompOn,
            pagestyle::onOffLook};
#else
    return {101, &Form::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, NoSub};
#endif
}

constexpr auto switchRows = switchrows::table(compRow());

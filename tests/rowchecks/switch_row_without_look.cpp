// A switch row in a page's table that names its echo but leaves off its
// look: it does not compile. With K47M_ROW_COMPLETE it names its look.
// expect: no matching (function for call to|constructor for initialization of) [^ ]*switchrows::Row<
#include "pages/shared/SwitchRows.h"

struct Form
{
    QToolButton *toolButton_Phase;
};
struct Record
{
    int phase;
};

using controlrows::field;
using switchrows::NoSub;

constexpr auto switchRows = switchrows::table(
#ifdef K47M_ROW_COMPLETE
    switchrows::Row<Form, Record>{10, &Form::toolButton_Phase, field<&Record::phase>(), CmdPhase, NoSub, PidPhase,
                                  pagestyle::phaseLook, switchrows::Trait::OwnChannel}
#else
    switchrows::Row<Form, Record>{10, &Form::toolButton_Phase, field<&Record::phase>(), CmdPhase, NoSub, PidPhase}
#endif
);

// A switch row with a word that says NoLook, which only a row without a word
// (NoWord) may say: a load would call no look. It does not compile. With
// K47M_ROW_COMPLETE it names its look.
// expect: non-[^ ]*constexpr[^ ]* function .*aSwitchRowWithAWordNeedsItsLook
#include "pages/shared/SwitchRows.h"

struct Form
{
    QToolButton *toolButton_48V;
};
struct Record
{
    int phantom48v;
};

using controlrows::field;
using switchrows::NoSub;

constexpr auto switchRows = switchrows::table(
#ifdef K47M_ROW_COMPLETE
    switchrows::Row<Form, Record>{113, &Form::toolButton_48V, field<&Record::phantom48v>(), CmdPhantom, NoSub,
                                  PidPhantom, pagestyle::lampLook}
#else
    switchrows::Row<Form, Record>{113, &Form::toolButton_48V, field<&Record::phantom48v>(), CmdPhantom, NoSub,
                                  PidPhantom, switchrows::NoLook}
#endif
);

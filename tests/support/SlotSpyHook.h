#pragma once

class QObject;

// Qt 5's hook behind QTest's signal dump (-vs): it is called before every
// slot that a connection by method invokes (not for functor connections).
// Its header is private, so it is declared here.
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

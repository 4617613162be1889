/*
 * Joins the harness's signals to the link object's slots and relays its answers as signals of the
 * harness; InitStatus loses its text on the way.
 */
#include "support/LinkHarness.h"

#include "communication/CommunicationExecute.h"

LinkHarness::LinkHarness(QObject *parent)
    : QObject(parent)
    , exec(new communication::CommunicationExecute)
{
    // Signatures given as text are matched at run time: a wrong one warns and leaves the signal
    // unconnected.
    connect(this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
            exec, SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(IoWrite(QByteArray)), exec, SLOT(onWrite(QByteArray)));
    connect(this, SIGNAL(Init(QString)), exec, SLOT(init(QString)));
    connect(this, SIGNAL(Init(QString,int)), exec, SLOT(init(QString,int)));
    connect(this, SIGNAL(commclose()), exec, SLOT(Close()));
    connect(exec, SIGNAL(InitStatus(int,QString)), this, SIGNAL(status(int)));
    connect(exec, SIGNAL(response(QByteArray)), this, SIGNAL(body(QByteArray)));
    connect(exec, SIGNAL(exception_signals(int)), this, SIGNAL(error(int)));
}

LinkHarness::~LinkHarness()
{
    shutdown();
}

void LinkHarness::shutdown()
{
    // Lets the destructor follow an explicit shutdown, which leaves exec null.
    if (!exec)
        return;
    exec->shutdown();
    delete exec;
    exec = nullptr;
}

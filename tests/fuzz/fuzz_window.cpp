// libFuzzer target for the main window's whole handling of the mixer's
// replies: status, identification, system, meter and player status, the
// state dump and the refresh after it, and every echo with its menus and
// pages. One input is a sequence of bodies (see FuzzInputs.h), on the page
// and in the connection state its first byte asks for, with the graphic-EQ
// dialog shown or not. The window is built
// once per process (FuzzWindow.h); whatever arrives, it may only ever ask
// for a connection to 127.0.0.1.
#include "FuzzCheck.h"
#include "FuzzInputs.h"
#include "FuzzWindow.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/graphiceq/Tone.h"
#include "pages/main/MainView.h"
#include "share/MixerModel.h"
#include "support/MenuTestAccess.h"

#include <QAction>
#include <QApplication>
#include <QStackedLayout>

#include <cstdint>

namespace {
MainWindow *window = nullptr;

bool mainPageInFront()
{
    QWidget *const mainView = MenuTestAccess::mainView(*window);
    return MenuTestAccess::pageStack(*window)->currentWidget() == mainView;
}

// The page the input asks for. A page switch reloads every widget of the
// page, so the page in front is kept when it already is the one asked for:
// it then shows what the last input left, which its echoes overwrite.
void showPage(quint8 flags, int shownChannel)
{
    if (!(flags & fuzzinput::WindowMainPage)) {
        window->enterSelectWindow();
        return;
    }
    const int channel = (flags >> 2) % MixerChannel::Count;
    if (mainPageInFront() && shownChannel == channel)
        MixerModel::selectedChannel = channel;
    else
        window->enterInterface(channel);
}

// The graphic-EQ dialog, when the flags ask for it: shown as its menu shows
// it, but not modal (the fixture closes modal dialogs at once), so that the
// bodies reach it while it is open; the language may change while it shows.
Tone *openTone(quint8 flags)
{
    if ((flags & fuzzinput::WindowMainPage) || (flags & fuzzinput::WindowTone) != fuzzinput::WindowTone)
        return nullptr;
    Tone *tone = MenuTestAccess::tone(*window);
    tone->show();
    if (flags & fuzzinput::WindowToneLanguage) {
        Ui_MainWindow *ui = MenuTestAccess::ui(*window);
        (MenuTestAccess::language(*window) == 0 ? ui->action_English : ui->action_Chinese)->trigger();
    }
    return tone;
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    window = fuzzwindow::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const quint8 flags = data[0];
    const QList<QByteArray> bodies = fuzzinput::windowBodies(data, size);

    // A known start: empty model, window given back, the connection state
    // and the page the flags ask for.
    const int shownChannel = MixerModel::selectedChannel;
    MixerModel::clear();
    fuzzwindow::setConnected(flags & fuzzinput::WindowConnected);
    showPage(flags, shownChannel);
    Tone *tone = openTone(flags);

    for (const QByteArray &body : bodies)
        window->onResponseHandle(body);
    QApplication::processEvents();
    if (tone)
        tone->close();
    FUZZ_REQUIRE(QApplication::activeModalWidget() == nullptr);
    return 0;
}

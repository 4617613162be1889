// The media player and recorder buttons of the status bar.
#include "mainwindow/MainWindow.h"

#include "mainwindow/PlayerButtonStyle.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace {

// The player's channel number in its commands.
constexpr int PlayerChannel = 55;
// Wider than the 20 that showLook() uses by default; createPlayerControls() gives the mode button
// the same 26 at the start.
constexpr int ModeButtonWidth = 26;

// toolTip holds the source text. QT_TRANSLATE_NOOP only marks it for the translation tools; the
// lookup happens in showLook(), under the same "QLabel" context.
struct ButtonLook {
    const char *toolTip;
    const char *image;
    const char *hoverImage;
};

struct ModeLook {
    int mode;
    ButtonLook look;
};

// The mode numbers must match the range 1 to 3 that MP3_ButtonSlot() cycles through.
const ModeLook kModeLooks[] = {
    {1, {QT_TRANSLATE_NOOP("QLabel", "顺序播放"), "cycle.png", "cycle_hover.png"}},
    {2, {QT_TRANSLATE_NOOP("QLabel", "单曲循环"), "repeat.png", "repeat_hover.png"}},
    {3, {QT_TRANSLATE_NOOP("QLabel", "随机播放"), "shuffling.png", "shuffling_hover.png"}},
};

const ButtonLook kPlay = {QT_TRANSLATE_NOOP("QLabel", "播放"), "play.png", "play_hover.png"};
const ButtonLook kPause = {QT_TRANSLATE_NOOP("QLabel", "暂停"), "pause.png", "pause_hover.png"};
const ButtonLook kRecord = {QT_TRANSLATE_NOOP("QLabel", "录音"), "record.png", "record_hover.png"};
const ButtonLook kRecordStop = {QT_TRANSLATE_NOOP("QLabel", "暂停"), "record_stop.png",
                                "record_stop_hover.png"};

// Player status 1 playing, 2 paused, 3 recording, 4 stopped.
struct StatusLook {
    int status;
    const ButtonLook *play;
    const ButtonLook *record;
};

// The play button shows what a press would do, not the current state: status 1, playing, shows the
// pause image. Only status 3 changes the record button.
const StatusLook kStatusLooks[] = {
    {1, &kPause, &kRecord},
    {2, &kPlay, &kRecord},
    {3, &kPlay, &kRecordStop},
    {4, &kPlay, &kRecord},
};

// Translates at the time of the call, so a tooltip keeps its language until the next call for that
// button.
void showLook(QToolButton *button, const ButtonLook &look, int width = 20)
{
    button->setToolTip(QCoreApplication::translate("QLabel", look.toolTip));
    setStyleSheetIfChanged(button, playerButtonStyle(QString::fromLatin1(look.image),
                                                     QString::fromLatin1(look.hoverImage), width));
}

} // namespace

// The ids 0 to 4 stand for previous, play/pause, next, play mode and record; any other id is
// ignored.
void MainWindow::MP3_ButtonSlot(int id)
{
    switch (id) {
    case 0:
        sendMenuCommand(CmdPlayerPrevious, PlayerChannel);
        break;
    case 1:
        // The images follow the mixer's report of its new state, not the click.
        sendMenuCommand(CmdPlayerPlayPause, PlayerChannel);
        break;
    case 2:
        sendMenuCommand(CmdPlayerNext, PlayerChannel);
        break;
    case 3: {
        // Steps 1, 2, 3 and back to 1: from 3 the sum is 4, which is out of range and becomes 1. A
        // stored value outside the range also ends up at 1 or at a valid mode.
        int mode = MixerModel::mp3PlayMode + 1;
        if (mode < 1 || mode > 3)
            mode = 1;
        // The new mode goes into the model before the command is sent, because the call below
        // passes only the command and the channel. Unlike the play button, this one changes its
        // image at once.
        MixerModel::mp3PlayMode = mode;
        Mp3PlayMode(mode);
        sendMenuCommand(CmdPlayMode, PlayerChannel);
        break;
    }
    case 4:
        sendMenuCommand(CmdPlayerRecord, PlayerChannel);
        break;
    default:
        break;
    }
}

void MainWindow::Mp3ShowMode(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             prevButton, playButton, nextButton, modeButton, recordButton, fileCountLabel,
             timeLabel, songLabel, playerSpacerLabel})
        w->setVisible(show);
}

// A mode that is not in the table leaves the button as it was.
void MainWindow::Mp3PlayMode(int mode)
{
    for (const ModeLook &m : kModeLooks) {
        if (m.mode == mode)
            showLook(modeButton, m.look, ModeButtonWidth);
    }
}

// Sets both buttons together, since one status decides both looks. An unknown status matches no
// row and changes neither.
void MainWindow::Mp3CurrentStatus(int status)
{
    for (const StatusLook &s : kStatusLooks) {
        if (s.status != status)
            continue;
        showLook(playButton, *s.play);
        showLook(recordButton, *s.record);
    }
}

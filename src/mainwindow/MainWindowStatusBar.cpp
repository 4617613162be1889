// The status bar with its player controls and the progress overlay.
#include "mainwindow/MainWindow.h"

#include "mainwindow/PlayerButtonStyle.h"
#include "mainwindow/Ui_MainWindow.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Shared by the text labels, the gaps and the link icon, so that they line up in the bar.
constexpr int BarItemHeight = 20;
// The right border draws the divider between neighbouring labels. The time label comes last in the
// bar and gets a style without it.
constexpr char PlayerLabelStyle[] =
    "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ";

QLabel *newBarLabel(QWidget *parent, const char *style)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(BarItemHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

QLabel *newGapLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(BarItemHeight);
    label->setMinimumWidth(20);
    return label;
}

} // namespace

// The overlay is a direct child of the window and in no layout, so its geometry is set by hand
// here, in showOverlay() and in resizeEvent(). This must run before showOverlay() or
// hideOverlay(), which use the pointer unchecked.
void MainWindow::createOverlay()
{
    overlayLabel = new QLabel(this);
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    font.setWeight(75);
    overlayLabel->setFont(font);
    overlayLabel->setGeometry(0, 0, width(), height());
    overlayLabel->setAlignment(Qt::AlignCenter);
    overlayLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color: rgb(0,0,0,160);color:rgb(200,200,200)}"));
    overlayLabel->hide();
}

// Must run before assembleStatusBar(), which places these widgets. The images are only starting
// looks: Mp3CurrentStatus() and Mp3PlayMode() replace those of the play, record and mode buttons
// later.
void MainWindow::createPlayerControls()
{
    linkIconLabel = new QLabel(this);
    struct ButtonSpec {
        // A pointer to member lets each row name the field that receives its button; the loop
        // fills it through this->*b.button.
        QToolButton *MainWindow::*button;
        const char *image;
        const char *hoverImage;
        int width;
    };
    const ButtonSpec buttons[] = {
        {&MainWindow::prevButton, "skip-previous.png", "skip-previous-hover.png", 20},
        {&MainWindow::playButton, "play.png", "play_hover.png", 20},
        {&MainWindow::nextButton, "skip-next.png", "skip-next_hover.png", 20},
        {&MainWindow::modeButton, "cycle.png", "cycle_hover.png", 26},
        {&MainWindow::recordButton, "record.png", "record_hover.png", 20},
    };
    for (const ButtonSpec &b : buttons) {
        auto *button = new QToolButton(this);
        button->setStyleSheet(playerButtonStyle(QString::fromLatin1(b.image),
                                                QString::fromLatin1(b.hoverImage), b.width));
        this->*b.button = button;
    }
}

void MainWindow::assembleStatusBar()
{
    fileCountLabel = newBarLabel(this, PlayerLabelStyle);
    playerSpacerLabel = newBarLabel(this, PlayerLabelStyle);
    songLabel = newBarLabel(this, PlayerLabelStyle);
    timeLabel = newBarLabel(this, "color:rgb(255,255,255)");
    // The gaps need no member: the status bar takes them over as children when they are added.
    // Mp3ShowMode() does not touch them, so they keep their space while the player is hidden.
    QLabel *leadingGap = newGapLabel(this);
    QLabel *trailingGap = newGapLabel(this);
    linkIconLabel->setFixedHeight(BarItemHeight);

    QStatusBar *bar = ui->statusbar;
    // Permanent widgets sit at the right end of the bar; the others follow from the left in the
    // order of the list.
    bar->addPermanentWidget(linkIconLabel);
    for (QWidget *w : std::initializer_list<QWidget *>{
             leadingGap, prevButton, playButton, nextButton, modeButton, recordButton, trailingGap,
             playerSpacerLabel, songLabel, fileCountLabel, timeLabel})
        bar->addWidget(w);
    bar->setSizeGripEnabled(false);
}

void MainWindow::showOverlay(const QString &text)
{
    overlayLabel->setText(text);
    // Raised on each call, since a sibling created or raised after the overlay would otherwise
    // cover it.
    overlayLabel->raise();
    overlayLabel->setGeometry(0, 0, width(), height());
    overlayLabel->show();
}

void MainWindow::hideOverlay()
{
    overlayLabel->hide();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // A resize can arrive before createOverlay() has run; the test relies on the pointer being
    // null until then.
    if (overlayLabel)
        overlayLabel->setGeometry(0, 0, event->size().width(), event->size().height());
    QMainWindow::resizeEvent(event);
}

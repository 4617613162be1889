// Cost of building and showing the overview form, beside the cost of
// building and showing as many plain styled widgets in plain box layouts
// (measured in the same run), so later changes to the builder can be
// compared.
//   QT_QPA_PLATFORM=offscreen ./bench_selectview_form [repetitions]

#include "pages/overview/SelectViewFormNames.h"
#include "pages/overview/Ui_SelectView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int FormObjects = 1349;

void showAndPaint(QWidget &page)
{
    page.show();
    while (!page.windowHandle() || !page.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    page.grab();
}

void buildForm()
{
    QWidget page;
    Ui_SelectView ui;
    ui.setupUi(&page);
    showAndPaint(page);
}

// The baseline: as many labels, each with one of the form's sheets, 32 to a
// framed column as in the strip row.
void buildPlain()
{
    QWidget page;
    page.resize(1321, 653);
    auto *row = new QHBoxLayout(&page);
    QVBoxLayout *column = nullptr;
    for (int i = 0; i < FormObjects; ++i) {
        if (i % 42 == 0) {
            auto *frame = new QFrame(&page);
            frame->setStyleSheet(SelectViewForm::stripFrameSheet);
            column = new QVBoxLayout(frame);
            row->addWidget(frame);
        }
        auto *label = new QLabel(column->parentWidget());
        label->setStyleSheet(SelectViewForm::faderLabelSheet);
        column->addWidget(label);
    }
    showAndPaint(page);
}

double medianMs(const std::function<void()> &work, int repetitions)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The form's exact sheets make the style parser warn; not bench output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    buildForm(); // warm up resources and the style
    buildPlain();
    const double plain = medianMs(buildPlain, repetitions);
    const double form = medianMs(buildForm, repetitions);
    std::printf("plain styled widgets (%d): %.1f ms\n", FormObjects, plain);
    std::printf("overview form (%d objects): %.1f ms\n", FormObjects, form);
    std::printf("form / plain: %.2f\n", plain > 0 ? form / plain : 0.0);
    return 0;
}

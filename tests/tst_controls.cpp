/*
 * Tests the custom slider, spin box, combo box, drop-down list view and item delegate on their
 * own, without a main window or a mixer. Small helpers build wheel and double-click events and
 * deliver them straight to a widget, so a test can read both the effect and whether the event was
 * accepted. Signal spies count what the controls report, and painting is judged by single pixels
 * or whole images of what was drawn. Each test creates its own widgets on the stack, so the tests
 * share no state and can run in any order.
 */
#include "support/TestMain.h"
#include "widgets/ItemDelegate.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MListView.h"
#include "widgets/MSlider.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

namespace {
// The pixel delta stays null, which leaves the angle as the only hint of direction. One notch of a
// common wheel is an angle of 120.
QWheelEvent makeWheel(const QPoint &angle)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
}

// Delivery is synchronous, so the event on the stack can be asked for its accepted flag right
// after the call. Callers that don't care about the flag leave the pointer null.
void sendWheel(QWidget *widget, const QPoint &angle, bool *accepted = nullptr)
{
    QWheelEvent event = makeWheel(angle);
    QApplication::sendEvent(widget, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Sends the double click alone, without the press and release that come before it in real use, so
// a test sees the effect of this one event.
void sendDoubleClick(QWidget *widget, bool *accepted = nullptr)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Compares red, green and blue one by one and ignores alpha. The tolerance is inclusive: 150
// against 148 passes with 2 and fails with 1, and 0 asks for an exact match.
bool near(QRgb a, const QColor &b, int tolerance)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}
}

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void sliderWheelMovesOneUnit_data();
    void sliderWheelMovesOneUnit();
    void sliderDoubleClickGoesTo120_data();
    void sliderDoubleClickGoesTo120();
    void sliderLimitAppliesAtPaint();
    void sliderScaleWithTicksOnBothSides();
    void spinBoxStepFinishesEdit();
    void spinBoxRemembersEnter();
    void wheelLeavesSpinAndComboAlone();
    void dropDownViewSettings();
    void listViewScrollBars();
    void resourcesPresent_data();
    void resourcesPresent();
    void delegateDrawsNoFocusFrame();
};

// Only the sign of the movement counts, not its size: angles of 120 and 15 both turn 100 into 101.
// A zero angle falls on the downward side, a horizontal turn counts like a vertical one, and at
// either end of the range nothing is emitted.
void TestControls::sliderWheelMovesOneUnit_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("emitted");

    QTest::newRow("up") << 100 << QPoint(0, 120) << 101 << 1;
    QTest::newRow("down") << 100 << QPoint(0, -120) << 99 << 1;
    QTest::newRow("fine delta up") << 100 << QPoint(0, 15) << 101 << 1;
    QTest::newRow("zero delta goes down") << 100 << QPoint(0, 0) << 99 << 1;
    QTest::newRow("horizontal wheel") << 100 << QPoint(120, 0) << 101 << 1;
    QTest::newRow("at top") << 250 << QPoint(0, 120) << 250 << 0;
    QTest::newRow("at bottom") << 0 << QPoint(0, -120) << 0 << 0;
}

void TestControls::sliderWheelMovesOneUnit()
{
    QFETCH(int, start);
    QFETCH(QPoint, angle);
    QFETCH(int, expected);
    QFETCH(int, emitted);

    MSlider slider;
    slider.setRange(0, 250);
    // Steps well above one on purpose of contrast: a wheel handled by the stock slider would use
    // them, so a result of exactly one unit shows the slider's own handling.
    slider.setSingleStep(10);
    slider.setPageStep(50);
    slider.setValue(start);
    QSignalSpy spy(&slider, &QSlider::valueChanged);

    bool accepted = true;
    sendWheel(&slider, angle, &accepted);
    QCOMPARE(slider.value(), expected);
    QCOMPARE(spy.count(), emitted);
    // Unaccepted, so a scrollable parent still gets it.
    QVERIFY(!accepted);
}

// The target of 120 is bound by the range: 0 to 100 gives 100, and 130 to 200 gives 130.
void TestControls::sliderDoubleClickGoesTo120_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    QTest::newRow("eq gain range") << 0 << 240 << 37 << 120;
    QTest::newRow("fader range") << 0 << 250 << 250 << 120;
    QTest::newRow("range below 120") << 0 << 100 << 10 << 100;
    QTest::newRow("range above 120") << 130 << 200 << 180 << 130;
}

void TestControls::sliderDoubleClickGoesTo120()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, expected);

    MSlider slider;
    slider.setRange(minimum, maximum);
    slider.setValue(start);
    // Attached after the start value is set, so only the double click is counted.
    QSignalSpy spy(&slider, &QSlider::valueChanged);

    bool accepted = false;
    sendDoubleClick(&slider, &accepted);
    QVERIFY(accepted);
    QCOMPARE(slider.value(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), expected);

    // Already there: nothing more to report.
    sendDoubleClick(&slider);
    // The slider signals changes only, so a second double click on the same target adds nothing.
    QCOMPARE(spy.count(), 1);
}

// A limit is only stored when set; the value is cut down the next time the slider paints. Until
// then code can read a value above the limit, here 80 and then 90 against a limit of 50.
void TestControls::sliderLimitAppliesAtPaint()
{
    MSlider slider;
    slider.resize(40, 200);
    slider.setRange(0, 100);
    slider.setValue(80);
    QSignalSpy spy(&slider, &QSlider::valueChanged);

    slider.setLimit(50);
    QCOMPARE(slider.value(), 80);
    slider.setValue(90);
    QCOMPARE(slider.value(), 90);
    QCOMPARE(spy.count(), 1);

    // Rendering into a pixmap runs the paint code without showing the widget. The cut from 90 to
    // 50 is a normal value change, so the spy goes from one signal to two.
    slider.grab();
    QCOMPARE(slider.value(), 50);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 50);

    // Below the limit, painting leaves the value alone.
    slider.setValue(20);
    slider.grab();
    QCOMPARE(slider.value(), 20);

    // A negative limit switches the cut off: 100 survives the paint below.
    slider.setLimit(-1);
    slider.setValue(100);
    slider.grab();
    QCOMPARE(slider.value(), 100);
}

void TestControls::sliderScaleWithTicksOnBothSides()
{
    MSlider slider;
    slider.setRange(0, 250);
    // The interval spans the whole range, so lines expected between the two ends cannot be
    // ordinary ticks at that interval.
    slider.setTickInterval(250);
    slider.resize(60, 200);
    const int bottomRow = 20 + int(8 * (200.0f - 40) / 8);
    // The scale keeps 20 pixels free at top and bottom, which leaves 160 of the 200. Eight major
    // parts of 20 pixels, each split in four, put the last major line at row 180 and the first
    // minor one at row 25.
    const int minorRow = 20 + int((200.0f - 40) / 8 / 4);
    const QColor major(150, 150, 150);
    const QColor minor(100, 100, 100);

    // The counter-check: without a tick position the major colour must be missing at the very
    // pixel where it is looked for afterwards.
    QImage plain = slider.grab().toImage();
    QVERIFY(!near(plain.pixel(3, 20), major, 0));

    slider.setTickPosition(QSlider::TicksBothSides);
    QImage scaled = slider.grab().toImage();
    for (int x : {3, 56})
        QVERIFY2(near(scaled.pixel(x, 20), major, 0), qPrintable(QString::number(x)));
    QVERIFY(near(scaled.pixel(3, bottomRow), major, 0));
    QVERIFY(near(scaled.pixel(3, minorRow), minor, 0));
    QVERIFY(near(scaled.pixel(56, minorRow), minor, 0));
    // Minor lines stop short of the groove.
    QVERIFY(!near(scaled.pixel(30, minorRow), minor, 0));
}

// Each step, by call or by key, must count as a finished edit, so that listeners to
// editingFinished also hear of changes made without Enter or a loss of focus.
void TestControls::spinBoxStepFinishesEdit()
{
    MDoubleSpinBox box;
    box.setRange(0.1, 10.0);
    box.setSingleStep(0.1);
    box.setValue(1.0);
    QSignalSpy finished(&box, &QDoubleSpinBox::editingFinished);

    box.stepUp();
    QCOMPARE(finished.count(), 1);
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(finished.count(), 2);
    // A page is ten single steps but must be reported once. The value runs from 1.0 over 1.1 and
    // 1.2 down to 0.2.
    QTest::keyClick(&box, Qt::Key_PageDown);
    QCOMPARE(finished.count(), 3);
    QCOMPARE(box.value(), 0.2);
}

// The flag tells whether the last key was Enter: Return and the keypad's Enter set it, a digit or
// a cursor key clears it.
void TestControls::spinBoxRemembersEnter()
{
    MDoubleSpinBox box;
    box.setRange(0.1, 10.0);
    QVERIFY(!box.enterPressed());

    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(box.enterPressed());
    // Stepping does not touch the flag.
    box.stepUp();
    QVERIFY(box.enterPressed());
    QTest::keyClick(&box, Qt::Key_5);
    QVERIFY(!box.enterPressed());
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(box.enterPressed());
    QTest::keyClick(&box, Qt::Key_Left);
    QVERIFY(!box.enterPressed());
}

void TestControls::wheelLeavesSpinAndComboAlone()
{
    MDoubleSpinBox box;
    box.setRange(0.1, 10.0);
    box.setValue(2.0);
    QSignalSpy spinValue(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    QSignalSpy spinFinished(&box, &QDoubleSpinBox::editingFinished);

    MComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The middle entry, like the 2.0 above, leaves room both ways, so neither wheel direction is
    // held back by the end of a range.
    combo.setCurrentIndex(1);
    QSignalSpy comboIndex(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    for (const QPoint &angle : {QPoint(0, 120), QPoint(0, -120)}) {
        bool accepted = true;
        sendWheel(&box, angle, &accepted);
        QVERIFY(!accepted);
        sendWheel(&combo, angle, &accepted);
        QVERIFY(!accepted);
    }
    QCOMPARE(box.value(), 2.0);
    QCOMPARE(spinValue.count(), 0);
    QCOMPARE(spinFinished.count(), 0);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(comboIndex.count(), 0);
}

// Covers what installDropDownView sets on the view, its popup container and its scroll bar, and
// that the view it returns is the one the combo box then uses.
void TestControls::dropDownViewSettings()
{
    MComboBox combo;
    combo.addItems({QStringLiteral("Bypass"), QStringLiteral("Bworth-12dB")});
    MListView *view = MComboBox::installDropDownView(&combo);

    QCOMPARE(combo.view(), view);
    QCOMPARE(QString(combo.view()->metaObject()->className()), QStringLiteral("MListView"));
    // The popup is a window of its own around the view; its flags and translucency have to be set
    // there, not on the view.
    QWidget *container = view->parentWidget();
    QVERIFY(container);
    QVERIFY(container->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(container->windowFlags().testFlag(Qt::Popup));
    QVERIFY(container->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(view->styleSheet(),
             QStringLiteral("QListView{border:1px solid rgb(0, 160, 230); background-color: "
                            "rgba(0, 160, 230,230);color:rgb(255,255,255)}"));
    QVERIFY(dynamic_cast<ItemDelegate *>(view->itemDelegate()));
    const QString barSheet = view->verticalScrollBar()->styleSheet();
    QVERIFY(barSheet.startsWith(QStringLiteral("QScrollBar:vertical{width:14px;")));
    QVERIFY(barSheet.contains(QStringLiteral("url(:/new/prefix1/image/up.png)")));
    QVERIFY(barSheet.contains(QStringLiteral("url(:/new/prefix1/image/down.png)")));

    // A page's own sheet replaces the common one; a plain QComboBox works too.
    QComboBox plain;
    // The optional second argument takes the place of the default sheet entirely, as the exact
    // comparison shows.
    MListView *other = MComboBox::installDropDownView(&plain, QStringLiteral("QListView{}"));
    QCOMPARE(plain.view(), other);
    QCOMPARE(other->styleSheet(), QStringLiteral("QListView{}"));

    // The popup opens and closes with the new view.
    combo.showPopup();
    QVERIFY(view->isVisible());
    combo.hidePopup();
}

void TestControls::listViewScrollBars()
{
    // The combo box may override these for its own popup; the view asks for them.
    MListView view;
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Nothing attached: the coupling slots are harmless.
    view.rangeChanged(0, 10);
    view.ScrollBarValueChanged(5);
    // With no partner to follow, the view's own bar must stay where it was.
    QCOMPARE(view.verticalScrollBar()->value(), 0);
}

void TestControls::resourcesPresent_data()
{
    QTest::addColumn<QString>("path");
    // The blank in "Fader_hover .png" belongs to the resource name; without it the lookup fails.
    for (const char *name : {"up.png", "down.png", "arrow_sans_down_black.png", "Fader.png",
                             "Fader_hover .png", "RUVAD_Fader_H.png", "RUVAD_Fader_Red.png"})
        QTest::newRow(name) << QStringLiteral(":/new/prefix1/image/") + QLatin1String(name);
}

void TestControls::resourcesPresent()
{
    QFETCH(QString, path);
    MSlider slider; // the controls register their images
    QImage image(path);
    // A missing resource gives a null image, not an error. The alpha check also catches an image
    // replaced by one without transparency.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.hasAlphaChannel());
}

void TestControls::delegateDrawsNoFocusFrame()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("M")));
    const QModelIndex index = model.index(0, 0);
    ItemDelegate delegate;

    // Paints one row on white with a blue highlight in the palette, so a delegate that fell back
    // on the palette would show up in colour. The calls differ only in the state passed in.
    auto paintRow = [&](QStyle::State state) {
        QImage image(120, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = state;
        option.showDecorationSelected = true;
        option.palette.setColor(QPalette::Highlight, Qt::blue);
        delegate.paint(&painter, option, index);
        return image;
    };
    const QStyle::State selected = QStyle::State_Enabled | QStyle::State_Active
        | QStyle::State_Selected;
    const QImage focused = paintRow(selected | QStyle::State_HasFocus);
    const QImage unfocused = paintRow(selected);
    // The whole images are compared, so a single pixel of a focus frame is enough to fail.
    QCOMPARE(focused, unfocused);
    // The highlight is black at alpha 90 over the list, not the palette's blue.
    // The highlight is translucent black over the list, not the palette's
    // opaque blue: a neutral grey between white and black.
    for (const QPoint &p : {QPoint(1, 1), QPoint(118, 22)}) {
        // Both points lie one pixel inside opposite corners, away from the text. One layer of
        // black at alpha 90 over white gives 255 - 90 = 165, two layers about 107; both fit the
        // range checked below.
        const QRgb pixel = focused.pixel(p);
        QCOMPARE(qRed(pixel), qBlue(pixel));
        QCOMPARE(qGreen(pixel), qBlue(pixel));
        QVERIFY2(qRed(pixel) >= 100 && qRed(pixel) <= 170, qPrintable(QString::number(qRed(pixel))));
    }
}

K47M_TEST_MAIN(TestControls)
#include "tst_controls.moc"

// libFuzzer target for a preset file opened from disk: the input is written
// to a file in a temporary folder and loaded through the window's own
// preset-loading path, the file dialog answered with that file. Checked:
// a file that is not exactly one preset image is refused, and a refusal
// leaves the model, the kept image and the link untouched; an accepted file
// becomes the kept image, goes out as one upload carrying it, and the model
// then holds a state that writes back to an image reading to itself.
#include "FuzzCheck.h"
#include "FuzzWindow.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "share/StateDump.h"
#include "support/MenuTestAccess.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {
MainWindow *window = nullptr;
// Removed at exit, as the window's own folder.
std::unique_ptr<QTemporaryDir> folder;
QList<QByteArray> sent;

// The whole model as the two writers see it.
QByteArray modelState()
{
    return buildStateDump() + buildPresetImage();
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    window = fuzzwindow::start(argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    FUZZ_REQUIRE(folder->isValid());
    const QString path = folder->filePath(QStringLiteral("preset.mz"));
    MenuTestAccess::setOpenChooser(*window, [path](QWidget *, const QString &, const QString &,
                                                   const QString &) { return path; });
    QObject::connect(window, &MainWindow::CommunicationWrite,
                     [](QByteArray, QByteArray frame) { sent.append(frame); });
    fuzzwindow::connectWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    {
        QFile file(folder->filePath(QStringLiteral("preset.mz")));
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_REQUIRE(file.write(bytes) == bytes.size());
    }
    fuzzwindow::connectWindow();
    const QByteArray kept("kept from before");
    MixerModel::presetImage = kept;
    const QByteArray before = modelState();
    sent.clear();

    MenuTestAccess::ui(*window)->action_LPC->trigger();
    QApplication::processEvents();
    FUZZ_REQUIRE(QApplication::activeModalWidget() == nullptr);

    if (sent.isEmpty()) {
        FUZZ_REQUIRE(modelState() == before);
        FUZZ_REQUIRE(MixerModel::presetImage == kept);
        // Refused only what the image reader refuses too.
        FUZZ_REQUIRE(bytes.size() != PresetImageSize || !parsePresetImage(bytes));
        return 0;
    }
    FUZZ_REQUIRE(bytes.size() == PresetImageSize);
    FUZZ_REQUIRE(MixerModel::presetImage == bytes);
    FUZZ_REQUIRE(sent.size() == 1);
    const QByteArray &upload = sent.first();
    FUZZ_REQUIRE(upload.mid(frame::HeaderSize, upload.size() - frame::Overhead)
                 == QByteArray::fromHex("F200") + bytes);
    const QByteArray image = buildPresetImage();
    FUZZ_REQUIRE(parsePresetImage(image));
    FUZZ_REQUIRE(buildPresetImage() == image);
    return 0;
}

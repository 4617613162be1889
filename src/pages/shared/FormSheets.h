#pragma once

#include <QString>

// Style sheets that the detail page forms share.
namespace formsheet {

// None leaves a widget's sheet unset.
enum class Sheet {
    None,
    Empty,
    Line,
    Title,
    CopyButton,
    SwitchButton,
    RoutingBar,
    ScrollArea,
    ScrollContent,
    Panel,            // names the frame itself
    PanelWithSliders, // Panel followed by the horizontal slider rules
    ValueLabel,
    HorizontalSlider,
    PanLabel,
    PlainPanLabel,    // without a background of its own
    GreyPanLabel,     // grey text on a clear background
    PanSlider,
    BandFrame,        // names the frame itself
    GreenButton,
    GreyButton,
    BandSlider,
    Heading,
    // The return form's sheets, line breaks and tabs as that form has them.
    ReturnTitle,
    ReturnSwitch,
    ReturnPButton,
    ReturnShelfButton,
    ReturnRoutingStrip,
    ReturnScrollArea,
    ReturnScrollContent,
    ReturnPanel,
    ReturnBandFrame,  // names the frame itself
    ReturnHorizontalFader,
    ReturnVerticalFader,
};

// The sheet text; frameName fills the sheets that name their own frame.
QString styleSheet(Sheet sheet, const QString &frameName = QString());

} // namespace formsheet

#pragma once

// Style sheets of the output page forms, as the forms have always had them
// (line breaks and tabs included, so the texts compare equal).
namespace outputform {
extern const char *const lineSheet;
extern const char *const titleSheet;
extern const char *const switchSheet;        // phase and equaliser switch, radius 6
extern const char *const smallSwitchSheet;   // compressor switch, radius 3
extern const char *const barLabelSheet;
extern const char *const panSliderSheet;
extern const char *const horizontalSliderSheet;
extern const char *const scrollAreaSheet;
extern const char *const scrollContentsSheet;
extern const char *const eqFrameSheet;
extern const char *const limiterFrameSheet;  // frame rules, then the horizontal slider rules
extern const char *const headingSheet;
}

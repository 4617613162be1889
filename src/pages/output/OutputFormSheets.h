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

// The group and aux output forms.
extern const char *const groupTitleSheet;     // the title without the blank line
extern const char *const copyButtonSheet;     // no menu arrow
extern const char *const cutSliderSheet;      // the horizontal slider rules and one more line break
extern const char *const channelFrameSheet;   // frame_CH
extern const char *const channelLabelSheet;   // delay captions and values

// The band columns of every output form.
extern const char *const bandFrameSheet;
extern const char *const gainSliderSheet;
}

#pragma once

class QLabel;
class QToolButton;

// Texts and styles that the pages put on their labels and buttons. Every
// setter ignores a null widget.

// Fader level; code 0 shows "- ∞" in a larger font.
void setFaderLevelText(QLabel *label, int v);

// Effect parameter labels of FX1-FX3 (and Pre-Delay of all four).
void setRevColourText(QLabel *label, int v);
void setRevDecayText(QLabel *label, int v);
void setEchoDelayText(QLabel *label, int v);
void setEchoRepeatText(QLabel *label, int v);
void setFrequenceText(QLabel *label, int v);
void setDepthText(QLabel *label, int v);
void setDampText(QLabel *label, int v);

// FX4 labels whose scale depends on the selected program (programIndex =
// program number - 1); a program they have no scale for leaves the label.
void setFx4RevDecayText(int programIndex, QLabel *label, int v);
void setFx4EchoDelayText(int programIndex, QLabel *label, int v);
void setFx4FrequenceText(int programIndex, QLabel *label, int v);
void setPreDelayText(int programIndex, QLabel *label, int v);

// On/off switch look; returns 0 when shown on, 1 when shown off.
int setOnOffButton(int on, QToolButton *button);
int setOutputOnOffButton(int on, QToolButton *button);
// Aux send taken after (post != 0) or before the fader.
void setPrePostButton(int post, QToolButton *button);

// The four style sheets, for tests and forms that start in one state.
extern const char *const OnButtonStyle;
extern const char *const OffButtonStyle;
extern const char *const PostButtonStyle;
extern const char *const PreButtonStyle;

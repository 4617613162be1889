#pragma once

// The families the forms and painters name ("Microsoft Yahei", "Norasi",
// "方正兰亭黑简体") are Windows fonts. Maps them, and the application's
// default font, to installed families of matching width (an Arial-metric
// Latin face and the CJK face the set-up installs), so texts take the room
// the forms were drawn for. Call once after the application exists and
// before any window is built.
void installFontSubstitutes();

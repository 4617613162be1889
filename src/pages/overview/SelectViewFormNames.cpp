/*
 * Supplies the object names for the widgets of every strip from constant tables. stripOfChannel
 * turns a channel into a kind's name table and a number within that kind, and roleName puts this
 * number into one of the table's patterns. Frames, layouts and fillers follow no such pattern, so
 * their numbers stand row by row and numbered joins them to a prefix. Nothing here changes at run
 * time. The tables are const at namespace scope and can be used from other sources only because
 * the included header declares them extern.
 */
#include "pages/overview/SelectViewFormNames.h"

#include "share/MixerModel.h"

namespace SelectViewForm {

// The spellings differ between kinds on purpose: the page logic and the
// style sheets know every widget by exactly these names.
// Fields: kind; title, enter, mute, PFL, 48V; pan text, pan; L, R, SUB;
// fader text, fader; left meter and base, right meter and base.
const KindNames monoNames{
    StripKind::Mono, "label_T_CH{n}", "toolButton_enter_CH{n}", "toolButton_mute_CH{n}",
    "toolButton_PFL_CH{n}", "toolButton_48V_CH{n}", "label_CH{n}_PAN", "horizontalSlider_CH{n}_Pan",
    "toolButton_CH{n}_L", "toolButton_CH{n}_R", "toolButton_CH{n}_SUB{g}", "label_CH{n}",
    "horizontalSlider_CH{n}", "vumeter_in_L_{m}", 0, nullptr, 0, {}};
// Left meters are numbered on from FirstStereo, while right meters start their own count at 0. ST2
// therefore has vumeter_in_R_1, and its left meter is FirstStereo + 1. The null entry is the 48V
// button, which this kind lacks.
const KindNames stereoNames{
    StripKind::Stereo, "label_T_ST{n}", "toolButton_enter_ST{n}", "toolButton_mute_ST{n}",
    "toolButton_PFL_ST{n}", nullptr, "label_ST{n}_PAN", "horizontalSlider_ST{n}_Pan",
    "toolButton_ST{n}_L", "toolButton_ST{n}_R", "toolButton_ST{n}_SUB{g}", "label_ST{n}",
    "horizontalSlider_ST{n}", "vumeter_in_L_{m}", MixerChannel::FirstStereo, "vumeter_in_R_{m}", 0, {}};
// A single strip, so its names hold no {n}; its number 1 matters only for the meters. The right
// meter is 2, following 0 and 1 of the stereo strips. Note the three spellings digital, Digital
// and DIGITAL, and the shorter DIG in the SUB buttons.
const KindNames digitalNames{
    StripKind::Digital, "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital",
    "toolButton_PFL_Digital", nullptr, "label_DIGITAL_PAN", "horizontalSlider_DIGITAL_Pan",
    "toolButton_DIGITAL_L", "toolButton_DIGITAL_R", "toolButton_DIG_SUB{g}", "label_digital",
    "horizontalSlider_Digital", "vumeter_in_L_{m}", MixerChannel::Digital, "vumeter_in_R_{m}", 2, {}};
// Has no pan control, so two labels fill the pan rows instead. Their numbers 4 and 8 are ones that
// effectNumbers does not use for its own label_DIGITAL_L_ placeholders, which keeps the object
// names distinct. Right meter 3 follows the digital strip's 2.
const KindNames returnNames{
    StripKind::Return, "label_T_RETURN", "toolButton_enter_Return", "toolButton_mute_Return",
    "toolButton_PFL_Return", nullptr, nullptr, nullptr,
    "toolButton_Return_L", "toolButton_Return_R", "toolButton_Return_SUB{g}", "label_Return",
    "horizontalSlider_Return", "vumeter_in_L_{m}", MixerChannel::FxReturn, "vumeter_in_R_{m}", 3,
    {"label_DIGITAL_L_4", "label_DIGITAL_L_8"}};
// Effect strips have neither pan nor routing buttons, hence the run of nulls. Right meters
// continue after the Return strip: EFF1 to EFF4 get 4 to 7, so EFF3 has vumeter_in_R_6.
const KindNames effectNames{
    StripKind::Effect, "label_T_Fx{n}", "toolButton_enter_EFF{n}", "toolButton_mute_EFF{n}",
    "toolButton_PFL_EFF{n}", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "label_EFF{n}",
    "horizontalSlider_EFF{n}", "vumeter_in_L_{m}", MixerChannel::FirstFx, "vumeter_in_R_{m}", 4, {}};
// The two meters come from different families: the left one is output meter 10, after 0 to 9 of
// the buses, while the right one is input meter 8, after 7 of the last effect strip. There is a
// pan control but no routing.
const KindNames mainNames{
    StripKind::Main, "label_T_MAIN", "toolButton_enter_Main", "toolButton_mute_Main",
    "toolButton_PFL_Main", nullptr, "label_MAIN_PAN", "horizontalSlider_MAIN_Pan",
    nullptr, nullptr, nullptr, "label_Main",
    "horizontalSlider_Main", "vumeter_out_L_{m}", 10, "vumeter_in_R_{m}", 8, {}};
// The buses' L/R buttons count after the page (AUX1-AUX10), as SUB1-SUB10.
const KindNames busNames{
    StripKind::Bus, "label_T_AUX{n}", "toolButton_enter_AUX{n}", "toolButton_mute_AUX{n}",
    "toolButton_PFL_AUX{n}", nullptr, nullptr, nullptr,
    "toolButton_SUB{n}_L", "toolButton_SUB{n}_R", nullptr, "label_AUX{n}",
    "horizontalSlider_AUX{n}", "vumeter_out_L_{m}", 0, nullptr, 0, {}};

// The tests must stay in ascending order: most check only an upper bound and rely on the earlier
// ones having returned. Numbers count from 1 within a kind, so channel 34 is the third bus and its
// mute button is toolButton_mute_AUX3. The returned pointer refers to a constant table, so the
// caller must not free it.
ChannelStrip stripOfChannel(int channel)
{
    using namespace MixerChannel;
    if (channel <= LastMono)
        return {&monoNames, channel - FirstMono + 1};
    if (channel <= LastStereo)
        return {&stereoNames, channel - FirstStereo + 1};
    if (channel == Digital)
        return {&digitalNames, 1};
    if (channel == FxReturn)
        return {&returnNames, 1};
    if (channel <= LastFx)
        return {&effectNames, channel - FirstFx + 1};
    // Sub and aux buses form one run counted from FirstSub, so the aux buses carry on the
    // numbering instead of starting again at 1.
    if (channel <= LastAux)
        return {&busNames, channel - FirstSub + 1};
    // What remains is the main output, the last channel.
    return {&mainNames, 1};
}

// A placeholder missing from the pattern is simply not replaced, so fixed names such as
// "label_T_MAIN" pass through unchanged, and group and meter base may be left at 0 when unused.
QString roleName(const char *pattern, int number, int group, int meterBase)
{
    QString name = QString::fromLatin1(pattern);
    name.replace(QLatin1String("{n}"), QString::number(number));
    name.replace(QLatin1String("{g}"), QString::number(group));
    // The base is the meter of the kind's first strip, so 1 is taken off the number: base 4 with
    // strip 2 gives meter 5.
    name.replace(QLatin1String("{m}"), QString::number(meterBase + number - 1));
    return name;
}

QString numbered(const char *prefix, int number)
{
    const QString bare = QString::fromLatin1(prefix);
    // Zero drops the underscore as well: "gridLayout" with Bare stays "gridLayout", with 4 it
    // becomes "gridLayout_4".
    return number == Bare ? bare : bare + QLatin1Char('_') + QString::number(number);
}

// Fields: frame, column, pan, routing grid, routing rows 0-4, fader grid;
// meter column, its grid, upper and lower filler.
const MonoNumbers monoNumbers[24] = {
    {3, Bare, 5, 125, {70, 71, 72, 73, 74}, Bare, {4, 6, 6, 7}},             // CH1
    {4, 6, 13, 63, {39, 52, 56, 53, 57}, 4, {3, 5, 4, 5}},
    {6, 7, 22, 64, {40, 122, 123, 124, 125}, 2, {5, 33, 8, 9}},
    {5, 8, 23, 65, {41, 126, 127, 128, 129}, 3, {6, 34, 10, 11}},
    {8, 9, 24, 66, {42, 130, 131, 132, 133}, 7, {7, 35, 12, 13}},
    {9, 10, 34, 129, {75, 149, 150, 151, 155}, 8, {8, 36, 14, 15}},          // CH6
    {10, 11, 35, 68, {44, 138, 139, 140, 141}, 9, {9, 37, 16, 17}},
    {11, 12, 36, 69, {45, 142, 143, 144, 145}, 10, {10, 38, 18, 19}},
    {12, 14, 37, 70, {46, 158, 159, 160, 161}, 11, {11, 39, 20, 21}},
    {13, 15, 38, 71, {47, 162, 163, 164, 165}, 12, {12, 40, 22, 23}},
    {14, 16, 39, 72, {48, 166, 167, 168, 169}, 13, {13, 41, 24, 25}},        // CH11
    {15, 17, 40, 73, {49, 170, 171, 172, 173}, 14, {14, 42, 26, 27}},
    {29, 52, 53, 74, {50, 174, 175, 176, 177}, 15, {15, 43, 28, 29}},
    {30, 54, 55, 84, {51, 178, 179, 180, 181}, 16, {16, 44, 30, 31}},
    {32, 60, 63, 86, {54, 182, 183, 184, 185}, 17, {17, 45, 32, 33}},
    {31, 56, 57, 110, {55, 186, 187, 188, 189}, 18, {18, 46, 34, 35}},       // CH16
    {33, 64, 71, 111, {58, 190, 191, 192, 193}, 19, {19, 47, 36, 37}},
    {36, 76, 77, 114, {59, 194, 195, 196, 197}, 20, {20, 48, 38, 39}},
    {35, 74, 75, 115, {60, 198, 199, 200, 201}, 21, {21, 49, 40, 41}},
    {34, 72, 73, 116, {61, 202, 203, 204, 205}, 22, {22, 50, 42, 43}},
    {37, 80, 81, 117, {62, 206, 207, 208, 209}, 23, {23, 51, 44, 45}},       // CH21
    {38, 82, 83, 118, {63, 210, 211, 212, 213}, 24, {24, 52, 46, 47}},
    {39, 84, 85, 119, {64, 214, 215, 216, 217}, 25, {25, 53, 48, 49}},
    {40, 86, 87, 120, {65, 218, 219, 220, 221}, 26, {26, 54, 50, 51}},
};

// Fields: frame, column, phantom placeholder label_, pan, routing grid,
// routing rows, fader grid; left and right meter columns.
const StereoNumbers stereoNumbers[4] = {
    {16, 18, 19, 41, 121, {66, 222, 223, 224, 225}, 79, {{58, 95, 161, 162}, {59, 96, 163, 164}}},
    {41, 65, 20, 66, 122, {67, 146, 147, 148, 152}, 83, {{67, 104, 179, 180}, {72, 109, 189, 190}}},
    {18, 21, 18, 43, 123, {68, 153, 154, 226, 227}, 80, {{60, 97, 165, 166}, {61, 98, 167, 168}}},
    {42, 69, 34, 67, 124, {69, 228, 229, 230, 231}, 85, {{75, 112, 195, 196}, {76, 113, 197, 198}}},
};

// Fields: frame, column, pan, pan placeholders label_DIGITAL_L_, phantom
// placeholder label_, frame_sned_, its layout, fader grid; meter columns.
const EffectNumbers effectNumbers[4] = {
    {20, 25, 58, {3, 5}, 32, 35, 139, 75, {{50, 87, 145, 147}, {51, 88, 148, 150}}},
    {21, 62, 59, {6, 7}, 33, 36, 143, 76, {{52, 89, 146, 149}, {53, 90, 151, 152}}},
    {50, 114, 115, {48, 49}, 46, 37, 141, 77, {{54, 91, 153, 154}, {55, 92, 155, 156}}},
    {48, 112, 113, {44, 45}, 45, 38, 142, 78, {{56, 93, 157, 158}, {57, 94, 159, 160}}},
};

// Fields: page layout, frame, column, routing frame, its row (the pan
// column on the main page), fader grid; meter column, second column.
const BusNumbers mainNumbers{
    "verticalLayout_45", 22, 3, nullptr, 61, 81, {{62, 99, 169, 170}, {63, 100, 171, 172}}};
// Rows follow bus order, AUX1 first. The page layout is a full name because the tenth page uses a
// gridLayout where the others use a verticalLayout. The routing frames also vary in spelling:
// Frame_AUX1 and Frame_AUX2 belong to the ninth and tenth rows, not the first two. An empty second
// meter entry has column 0, meaning no such column.
const BusNumbers busNumbers[10] = {
    {"verticalLayout_46", 23, 26, "frame_54", 19, 27, {{66, 103, 177, 178}, {}}},
    {"verticalLayout_47", 24, 27, "frame_19", 17, 28, {{29, 59, 56, 57}, {}}},
    {"verticalLayout_48", 25, 28, "frame_17", 16, 29, {{28, 58, 54, 55}, {}}},
    {"verticalLayout_49", 26, 29, "frame_7", 15, 30, {{68, 105, 181, 182}, {}}},
    {"verticalLayout_51", 27, 30, "frame_2", 8, 31, {{69, 106, 183, 184}, {}}},
    {"verticalLayout_50", 28, 31, "frame_55", 20, 32, {{70, 107, 185, 186}, {}}},
    {"verticalLayout_19", 51, 42, "frame_56", 22, 55, {{71, 108, 187, 188}, {}}},
    {"verticalLayout_4", 52, 140, "frame_57", 23, 56, {{27, 57, 52, 53}, {}}},
    {"verticalLayout_148", 53, 146, "Frame_AUX1", 24, 82, {{64, 101, 173, 174}, {65, 102, 175, 176}}},
    {"gridLayout_61", 59, 147, "Frame_AUX2", 25, 126, {{73, 127, 191, 192}, {74, 128, 193, 194}}},
};

// toolButton_MAIN_S, toolButton_AUX1_S ... toolButton_AUX10_S.
const SelectorLook selectorLooks[11] = {
    {40, 50}, {40, 50}, {40, 50}, {40, 50}, {40, 50}, {40, 50},
    {40, 50}, {40, 50}, {46, 50}, {48, 48}, {48, 48},
};

} // namespace SelectViewForm

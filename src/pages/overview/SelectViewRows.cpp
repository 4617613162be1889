#include "pages/overview/SelectViewRows.h"

#include "pages/overview/SelectViewStyles.h"
#include "share/CommandEncoder.h"

namespace overviewrows {

using controlrows::field;

namespace {
template <class Record>
int *wordOf(const controlrows::Field<Record> &f, Record &record)
{
    return f.access ? &f.of(record) : nullptr;
}
} // namespace

int *StripWord::of(int channel) const
{
    if (MixerChannel::isInput(channel))
        return wordOf(input, MixerModel::input[channel]);
    if (MixerChannel::isFx(channel))
        return wordOf(fx, MixerModel::fx[channel - MixerChannel::FirstFx]);
    if (MixerChannel::isOutput(channel))
        return wordOf(output, MixerModel::output[channel - MixerChannel::FirstSub]);
    return nullptr;
}

const SwitchRow mute{
    {field<&InputChannelRecord::mute>(), field<&FxChannelRecord::mute>(), field<&OutputChannelRecord::mute>()},
    CmdMute, -1, &overviewstyle::muteOn, &overviewstyle::switchOff};
const SwitchRow pfl{
    {field<&InputChannelRecord::pfl>(), field<&FxChannelRecord::pfl>(), field<&OutputChannelRecord::pfl>()},
    CmdPfl, -1, &overviewstyle::pflOn, &overviewstyle::switchOff};
const SwitchRow phantom{
    {field<&InputChannelRecord::phantom48v>(), {}, {}},
    CmdPhantom, -1, &overviewstyle::phantomOn, &overviewstyle::switchOff};

namespace {
SwitchRow subRoute(int group)
{
    return {{field<&InputChannelRecord::routeSub>(group), {}, {}},
            CmdRouteSub, group, &overviewstyle::routeOn, &overviewstyle::routeOff};
}
} // namespace

// The buses route to L and R only.
const SwitchRow route[10] = {
    {{field<&InputChannelRecord::routeL>(), {}, field<&OutputChannelRecord::routeL>()},
     CmdRouteL, 0, &overviewstyle::routeOn, &overviewstyle::routeOff},
    {{field<&InputChannelRecord::routeR>(), {}, field<&OutputChannelRecord::routeR>()},
     CmdRouteR, 1, &overviewstyle::routeOn, &overviewstyle::routeOff},
    subRoute(0), subRoute(1), subRoute(2), subRoute(3),
    subRoute(4), subRoute(5), subRoute(6), subRoute(7),
};

const StripWord fader{field<&InputChannelRecord::fader>(), field<&FxChannelRecord::fader>(),
                      field<&OutputChannelRecord::fader>()};
const StripWord pan{field<&InputChannelRecord::pan>(), {}, field<&OutputChannelRecord::balance>()};

}

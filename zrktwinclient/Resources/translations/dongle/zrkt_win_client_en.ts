<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Connecting to the screen automatically…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Ready to cast</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Press the button on the dongle to show this PC on the screen; hold it to start casting.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Plug the dongle into the screen to pair it again, then plug it back into this PC.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>The screen uses a 5 GHz Wi-Fi network, which this PC’s wireless adapter does not support.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>This PC has no valid network address</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Set the network adapter to obtain an address automatically (DHCP), then try again.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>The receiver already has as many devices connected as it allows.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Casting</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Picture quality</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Touch back</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>When on, touches on the screen control this PC.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Some screens do not support this setting.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Extended desktop</translation>
    </message>
</context>
</TS>

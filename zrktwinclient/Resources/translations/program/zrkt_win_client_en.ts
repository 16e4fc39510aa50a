<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Quit %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Enter the connection code shown on the large screen</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Use a 9-character code</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Use a 6-character code</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Type the code to connect</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Could not connect. Check the code and the network, then try again.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>The connection was interrupted.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>The receiver already has as many devices connected as it allows.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Or choose a receiver found on this network</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Connect this PC to a network; the code entry comes back by itself.</translation>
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
        <source>settings_change_name</source>
        <translation>Name this PC</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Receivers will show this PC under the new name from its next connection on.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Enter the receiver's discovery code</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Reconnect?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>The receiver can be reached again. Do you want to reconnect to it?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Show the receiver's screen too?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Your screen is being mirrored. Showing the receiver's screen on this PC keeps the mirroring running at the same time.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>about</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Reconnect?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>The receiver can be reached again. Do you want to reconnect to it?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Wrong code, please try again</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Receivers show this name when this PC connects to them.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Up to %1 characters</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Receiver name</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Last connected</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Hide window</translation>
    </message>
</context>
</TS>

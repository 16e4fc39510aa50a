<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Show the receiver's screen too?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Your screen is being mirrored. Showing the receiver's screen on this PC keeps the mirroring running at the same time.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Cancel request</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Waiting for approval</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>The receiver is in host mode. Your request has been sent; please wait for the host to approve it.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>The host declined your request.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Casting could not start because of a network problem. Please try again.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnect</translation>
    </message>
</context>
</TS>

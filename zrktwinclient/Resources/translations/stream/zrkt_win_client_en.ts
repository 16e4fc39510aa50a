<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Casting</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Casting</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Casting your screen</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Casting paused</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Split screen</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Touch back</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Casting options</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>mirror_ultra_high_quality</source>
        <translation>Ultra HD</translation>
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
        <source>applicationwindow_aspect_ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Show the picture without stretching it</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Extended screen</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Windows</translation>
    </message>
</context>
<context>
    <name>ZRNormalStreamContolPanel</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Mirror to the big screen</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Show your desktop or a single window</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Show the big screen here</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>See and control the receiver on this PC</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Start casting</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>This window has been closed. Please choose another one.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>This window cannot be cast. Please choose another one.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Pause casting</translation>
    </message>
</context>
</TS>

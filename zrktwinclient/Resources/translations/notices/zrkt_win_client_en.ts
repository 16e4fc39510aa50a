<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>The receiver already shows %1 screens, the most it can show at once.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>The receiver is showing as many screens as it can. Try again when one of them stops.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Another device has taken over the big screen, so your cast has stopped.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>The receiver's screen stopped arriving, so its view was closed.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>The cast could not start. Check that the screen or window you chose is still there, then try again.</translation>
    </message>
</context>
</TS>

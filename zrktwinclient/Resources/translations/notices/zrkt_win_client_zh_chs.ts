<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>接收端已在显示 %1 个画面，已达同时显示的上限。</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>接收端显示的画面已达上限。请在其中一个停止后重试。</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>另一台设备占用了大屏，你的投屏已停止。</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>接收端的画面已中断，其显示窗口已关闭。</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>无法开始投屏。请确认所选的屏幕或窗口仍然存在，然后重试。</translation>
    </message>
</context>
</TS>

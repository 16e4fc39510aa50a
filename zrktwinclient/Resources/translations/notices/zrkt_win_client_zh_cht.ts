<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>接收端已在顯示 %1 個畫面，已達同時顯示的上限。</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>接收端顯示的畫面已達上限。請在其中一個停止後再試一次。</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>另一台裝置佔用了大螢幕，你的投影已停止。</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>接收端的畫面已中斷，其顯示視窗已關閉。</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>無法開始投影。請確認所選的螢幕或視窗仍然存在，然後再試一次。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>大屏已开启触控</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>大屏已关闭触控</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>此处不支持触摸，请使用鼠标操控大屏</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>大画面でタッチ操作がオンになりました</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>大画面でタッチ操作がオフになりました</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>ここではタッチ操作に対応していません。マウスで大画面を操作してください。</translation>
    </message>
</context>
</TS>

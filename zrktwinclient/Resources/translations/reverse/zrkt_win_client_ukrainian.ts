<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Великий екран увімкнув сенсорне керування</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Великий екран вимкнув сенсорне керування</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Сенсорне введення тут не підтримується. Керуйте великим екраном мишею.</translation>
    </message>
</context>
</TS>

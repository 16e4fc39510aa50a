<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Большой экран включил сенсорное управление</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Большой экран выключил сенсорное управление</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Сенсорный ввод здесь не поддерживается. Управляйте большим экраном мышью.</translation>
    </message>
</context>
</TS>

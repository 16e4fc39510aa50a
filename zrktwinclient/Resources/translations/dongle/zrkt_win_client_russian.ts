<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Автоматическое подключение к экрану…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Готово к трансляции</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Нажмите кнопку на адаптере, чтобы показать этот ПК на экране; удерживайте её, чтобы начать трансляцию.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Подключите адаптер к экрану для повторного сопряжения, затем снова подключите его к этому ПК.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Повторное подключение…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Экран использует сеть Wi-Fi 5 ГГц, которую беспроводной адаптер этого ПК не поддерживает.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>У этого ПК нет действительного сетевого адреса</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Настройте сетевой адаптер на автоматическое получение адреса (DHCP) и повторите попытку.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>К приёмнику уже подключено максимальное число устройств.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Идёт трансляция</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Плавно</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Сенсорное управление</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Если включено, касания экрана управляют этим ПК.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Некоторые экраны не поддерживают этот параметр.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Расширенный рабочий стол</translation>
    </message>
</context>
</TS>

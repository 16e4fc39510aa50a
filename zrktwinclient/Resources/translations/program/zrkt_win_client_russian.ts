<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Выйти из %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Введите код подключения, показанный на большом экране</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Использовать 9-значный код</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Использовать 6-значный код</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Введите код для подключения</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Не удалось подключиться. Проверьте код и сеть и повторите попытку.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Соединение прервано.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>К приёмнику уже подключено максимальное число устройств.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Или выберите приёмник, найденный в этой сети</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Нет подключения к сети</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Подключите этот ПК к сети — ввод кода появится автоматически.</translation>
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
        <source>settings_change_name</source>
        <translation>Имя этого ПК</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Со следующего подключения приёмники будут показывать этот ПК под новым именем.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Введите код обнаружения приёмника</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Подключиться снова?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Приёмник снова доступен. Подключиться к нему снова?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Показать и экран приёмника?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ваш экран транслируется. Если показать экран приёмника на этом ПК, трансляция продолжится.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>about</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Подключиться снова?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Приёмник снова доступен. Подключиться к нему снова?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Неверный код, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Приёмники показывают это имя, когда этот ПК подключается к ним.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Не более %1 символов</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Приёмник</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Имя приёмника</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Последнее подключение</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Скрыть окно</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Вы используете последнюю версию</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Загрузка версии %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Сеть недоступна, проверьте подключение</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Обновить и установить</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Установить сейчас</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>about</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Обновить и установить</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Условия обслуживания</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Политика конфиденциальности</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Обновить и установить</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Установить сейчас</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Новая версия</translation>
    </message>
</context>
</TS>

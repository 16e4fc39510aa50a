<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Показать также экран приёмника?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ваш экран транслируется. Если показать экран приёмника на этом ПК, трансляция продолжится одновременно.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Отменить запрос</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Ожидание подтверждения</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Приёмник в режиме ведущего. Ваш запрос отправлен; дождитесь, пока ведущий его одобрит.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Ведущий отклонил ваш запрос.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Не удалось начать трансляцию из-за проблемы с сетью. Повторите попытку.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Отключиться</translation>
    </message>
</context>
</TS>

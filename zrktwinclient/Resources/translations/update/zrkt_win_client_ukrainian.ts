<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Ви використовуєте найновішу версію</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Завантаження версії %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Мережа недоступна, перевірте з'єднання</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Оновити та встановити</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Встановити зараз</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Оновити та встановити</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Умови обслуговування</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Політика конфіденційності</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Доступна нова версія %1</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Оновити та встановити</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Встановити зараз</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Нова версія</translation>
    </message>
</context>
</TS>

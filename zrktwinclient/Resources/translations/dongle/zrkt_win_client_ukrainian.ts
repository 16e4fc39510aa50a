<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Автоматичне підключення до екрана…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Готово до трансляції</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Натисніть кнопку на адаптері, щоб показати цей ПК на екрані; утримуйте її, щоб почати трансляцію.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Не вдалося підключитися</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Підключіть адаптер до екрана для повторного з’єднання, потім знову підключіть його до цього ПК.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Повторне підключення…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Екран використовує мережу Wi-Fi 5 ГГц, яку бездротовий адаптер цього ПК не підтримує.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Цей ПК не має дійсної мережевої адреси</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Налаштуйте мережевий адаптер на автоматичне отримання адреси (DHCP) і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>До приймача вже підключено максимальну кількість пристроїв.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Триває трансляція</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Якість зображення</translation>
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
        <translation>Сенсорне керування</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Якщо ввімкнено, дотики до екрана керують цим ПК.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Деякі екрани не підтримують цей параметр.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Розширений робочий стіл</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Вийти з %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Від'єднатися</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Введіть код підключення, показаний на великому екрані</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Використати 9-значний код</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Використати 6-значний код</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Введіть код для підключення</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Не вдалося підключитися. Перевірте код і мережу та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>З'єднання перервано.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>До приймача вже підключено максимальну кількість пристроїв.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Або виберіть приймач, знайдений у цій мережі</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Немає підключення до мережі</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Підключіть цей ПК до мережі — введення коду з'явиться автоматично.</translation>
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
        <source>settings_change_name</source>
        <translation>Ім'я цього ПК</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>З наступного підключення приймачі показуватимуть цей ПК під новим ім'ям.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Введіть код виявлення приймача</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Підключитися знову?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Приймач знову доступний. Підключитися до нього знову?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Показати також екран приймача?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ваш екран транслюється. Якщо показати екран приймача на цьому ПК, трансляція триватиме.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Запит</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Підключитися знову?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Приймач знову доступний. Підключитися до нього знову?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Неправильний код, спробуйте ще раз</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Приймачі показують це ім'я, коли цей ПК підключається до них.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Не більше %1 символів</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Приймач</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Назва приймача</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Останнє підключення</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Сховати вікно</translation>
    </message>
</context>
</TS>

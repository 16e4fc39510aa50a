<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Не більше %1 екранів одночасно</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Від'єднати</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Після від'єднання пристрій не зможе транслювати. Від'єднати?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Під'єднано</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Від'єднати пристрій</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Після дозволу %1 зможе керувати цим ПК дотиком.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Сенсорне керування</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Одночасно транслювати може лише один пристрій Chromecast; спершу завершіть поточну трансляцію.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Від'єднати</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Від'єднати всі пристрої?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Від'єднати пристрій</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Немає під'єднаних пристроїв</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Пристрої (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Цей ПК більше не керуватиме пристроями приймача.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Відмовитися від керування</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 керує приймачем. Перехопити?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Змінити керування</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Тепер ви керуєте приймачем</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Кнопка пристроїв показує під'єднані до приймача пристрої та дає змогу керувати ними.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Пристрій відкликав запит.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Запит скасовано</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Версія пристрою застаріла; оновіть його та повторіть.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 у режимі ведучого; зараз це неможливо.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Приймач скасував надсилання документа</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Приймач надсилає вам документ</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Завершіть трансляцію іншого пристрою та повторіть.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Приймач скасував надсилання зображення</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Приймач надсилає вам зображення</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Приймач відхилив запит.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Запит відхилено</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Система пристрою цього не підтримує.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Не підтримується</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Просить сенсорне керування</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Сенсорне керування</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Просить копію екрана</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Копіювання екрана</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Хоче бачити приймач</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Дзеркалювання</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Хоче транслювати</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Очікування трансляції</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Хоче показати камеру</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Показ камери</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Хоче відтворити медіа</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Відтворення медіа</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Хоче показати фото</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Показ фото</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Хоче надіслати файл</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Надсилання файлу</translation>
    </message>
</context>
</TS>

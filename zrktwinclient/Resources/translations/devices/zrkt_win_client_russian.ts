<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Не более %1 экранов одновременно</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>После отключения устройство не сможет транслировать. Отключить?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Отключить устройство</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>После разрешения %1 сможет управлять этим ПК касанием.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Сенсорное управление</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Одновременно может транслировать только одно устройство Chromecast; сначала завершите текущую трансляцию.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Отключить все устройства?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Отключить устройство</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Нет подключённых устройств</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Устройства (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Этот ПК больше не будет управлять устройствами приёмника.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Отказаться от управления</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 управляет приёмником. Перехватить?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Сменить управление</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Теперь вы управляете приёмником</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Кнопка устройств показывает подключённые к приёмнику устройства и позволяет управлять ими.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Устройство отозвало запрос.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Запрос отменён</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Версия устройства устарела; обновите его и повторите.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 в режиме ведущего; сейчас это невозможно.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Приёмник отменил отправку документа</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Приёмник отправляет вам документ</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Завершите трансляцию другого устройства и повторите.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Приёмник отменил отправку изображения</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Приёмник отправляет вам изображение</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Приёмник отклонил запрос.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Запрос отклонён</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Система устройства это не поддерживает.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Не поддерживается</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Запрашивает сенсорное управление</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Сенсорное управление</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Запрашивает копию экрана</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Копирование экрана</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Хочет видеть приёмник</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Зеркалирование</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Хочет транслировать</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Ожидание трансляции</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Хочет показать камеру</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Показ камеры</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Хочет воспроизвести медиа</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Воспроизведение медиа</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Хочет показать фото</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Показ фото</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Хочет отправить файл</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Отправка файла</translation>
    </message>
</context>
</TS>

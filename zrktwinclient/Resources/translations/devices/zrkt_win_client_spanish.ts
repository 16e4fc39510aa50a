<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Como máximo %1 pantallas a la vez</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Una vez desconectado, este dispositivo ya no podrá transmitir. ¿Desconectarlo?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Desconectar dispositivo</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Autorizar</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Una vez autorizado, %1 podrá manejar este PC de forma táctil.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Control táctil</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Solo un dispositivo Chromecast puede transmitir a la vez; termine primero la transmisión actual.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>¿Desconectar todos los dispositivos?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Desconectar dispositivo</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>No hay dispositivos conectados</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Dispositivos (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Este PC dejará de gestionar los dispositivos del receptor.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Ceder el control</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 controla el receptor. ¿Tomar el control?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Cambiar el control</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Ahora gestiona el receptor</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Con el botón de dispositivos puede ver y gestionar los dispositivos conectados al receptor.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>El dispositivo retiró su solicitud.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>La versión del dispositivo es demasiado antigua; actualícelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 está en modo maestro; no es posible ahora.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>El receptor canceló el documento</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>El receptor le envía un documento</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Termine la transmisión de otro dispositivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>El receptor canceló la imagen</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>El receptor le envía una imagen</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>El receptor rechazó la solicitud.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Solicitud rechazada</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>El sistema del dispositivo no lo admite.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>No compatible</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Pide control táctil</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Control táctil activo</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Pide copiar la pantalla</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Copiando la pantalla</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Pide ver el receptor</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Duplicando</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Pide transmitir</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Esperando para transmitir</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Pide mostrar su cámara</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Mostrando la cámara</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Pide reproducir contenido</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Reproduciendo contenido</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Pide mostrar fotos</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Mostrando fotos</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Pide enviar un archivo</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Enviando un archivo</translation>
    </message>
</context>
</TS>

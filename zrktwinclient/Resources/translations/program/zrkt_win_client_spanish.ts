<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Salir de %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Introduzca el código de conexión que aparece en la pantalla grande</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Usar un código de 9 caracteres</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Usar un código de 6 caracteres</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Escriba el código para conectarse</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>No se pudo conectar. Compruebe el código y la red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>La conexión se ha interrumpido.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>El receptor ya tiene el número máximo de dispositivos conectados.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>O elija un receptor encontrado en esta red</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Conecte este PC a una red; la introducción del código volverá sola.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Este PC no tiene una dirección de red válida</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Configure el adaptador de red para obtener una dirección automáticamente (DHCP) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Poner nombre a este PC</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Los receptores mostrarán este PC con el nuevo nombre a partir de la próxima conexión.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Introduzca el código de detección del receptor</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>¿Volver a conectar?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>El receptor vuelve a estar disponible. ¿Quiere volver a conectarse?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>¿Mostrar también la pantalla del receptor?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Su pantalla se está duplicando. Mostrar la pantalla del receptor en este PC mantiene la duplicación a la vez.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>¿Volver a conectar?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>El receptor vuelve a estar disponible. ¿Quiere volver a conectarse?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Código incorrecto, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Los receptores muestran este nombre cuando este PC se conecta a ellos.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Hasta %1 caracteres</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Nombre del receptor</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Última conexión</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Ocultar ventana</translation>
    </message>
</context>
</TS>

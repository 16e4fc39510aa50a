<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Conectando automáticamente con la pantalla…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Listo para transmitir</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Pulse el botón del dongle para mostrar este PC en la pantalla; manténgalo pulsado para empezar a transmitir.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Conecte el dongle a la pantalla para emparejarlo de nuevo y vuelva a conectarlo a este PC.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>La pantalla usa una red Wi-Fi de 5 GHz que el adaptador inalámbrico de este PC no admite.</translation>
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
        <source>connect_maxconnect_fail</source>
        <translation>El receptor ya tiene el número máximo de dispositivos conectados.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Fluida</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Control táctil</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Si está activado, los toques en la pantalla controlan este PC.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Algunas pantallas no admiten este ajuste.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Escritorio extendido</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>¿Mostrar también la pantalla del receptor?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Su pantalla se está duplicando. Si muestra la pantalla del receptor en este PC, la duplicación continuará al mismo tiempo.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Cancelar solicitud</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Esperando aprobación</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>El receptor está en modo anfitrión. Su solicitud se ha enviado; espere a que el anfitrión la apruebe.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>El anfitrión rechazó su solicitud.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>No se pudo iniciar la transmisión por un problema de red. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Cargando…</translation>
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
        <translation>Desconectar</translation>
    </message>
</context>
</TS>

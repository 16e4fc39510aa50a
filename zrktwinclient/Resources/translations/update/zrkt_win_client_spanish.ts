<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Está usando la versión más reciente</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Descargando la versión %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Red no disponible, compruebe la conexión</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Actualizar e instalar</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Actualizar e instalar</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>La nueva versión %1 está disponible</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Actualizar e instalar</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nueva versión</translation>
    </message>
</context>
</TS>

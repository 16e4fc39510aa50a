<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>La pantalla grande activó el control táctil</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>La pantalla grande desactivó el control táctil</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Aquí no se admite el tacto. Use el ratón para controlar la pantalla grande.</translation>
    </message>
</context>
</TS>

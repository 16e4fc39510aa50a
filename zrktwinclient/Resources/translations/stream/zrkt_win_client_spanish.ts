<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Transmitiendo la pantalla</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Transmisión en pausa</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Dividida</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Opciones de transmisión</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>mirror_ultra_high_quality</source>
        <translation>Ultra HD</translation>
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
        <source>applicationwindow_aspect_ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Mostrar la imagen sin estirarla</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Pantalla extendida</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Ventanas</translation>
    </message>
</context>
<context>
    <name>ZRNormalStreamContolPanel</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Duplicar en la pantalla grande</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Muestre su escritorio o una sola ventana</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Ver la pantalla grande aquí</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Vea y controle el receptor desde este PC</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Iniciar transmisión</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Esta ventana se ha cerrado. Elija otra.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Esta ventana no se puede transmitir. Elija otra.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Pausar la transmisión</translation>
    </message>
</context>
</TS>

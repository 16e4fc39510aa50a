<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>El receptor ya muestra %1 pantallas, el máximo que puede mostrar a la vez.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>El receptor ya muestra todas las pantallas que puede. Vuelva a intentarlo cuando una de ellas termine.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Otro dispositivo ha tomado la pantalla grande, por lo que su transmisión se ha detenido.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>La imagen del receptor dejó de llegar, por lo que se cerró su vista.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>No se pudo iniciar la transmisión. Compruebe que la pantalla o la ventana elegida sigue disponible y vuelva a intentarlo.</translation>
    </message>
</context>
</TS>

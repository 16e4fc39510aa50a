<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>De ontvanger toont al %1 schermen, het maximum dat hij tegelijk kan tonen.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>De ontvanger toont al zoveel schermen als hij kan. Probeer het opnieuw wanneer er een stopt.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Een ander apparaat heeft het grote scherm overgenomen, daarom is uw cast gestopt.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Het beeld van de ontvanger komt niet meer binnen, daarom is de weergave gesloten.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Het casten kon niet starten. Controleer of het gekozen scherm of venster er nog is en probeer het opnieuw.</translation>
    </message>
</context>
</TS>

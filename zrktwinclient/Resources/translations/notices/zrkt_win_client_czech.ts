<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Přijímač už zobrazuje %1 obrazovky, víc najednou zobrazit nedokáže.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Přijímač už zobrazuje tolik obrazovek, kolik zvládne. Zkuste to znovu, až jedna z nich skončí.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Velkou obrazovku převzalo jiné zařízení, proto se váš přenos zastavil.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Obraz z přijímače přestal přicházet, proto bylo jeho zobrazení zavřeno.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Přenos se nepodařilo spustit. Zkontrolujte, zda zvolená obrazovka nebo okno stále existuje, a zkuste to znovu.</translation>
    </message>
</context>
</TS>

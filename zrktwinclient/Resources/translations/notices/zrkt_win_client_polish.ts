<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Odbiornik wyświetla już %1 ekrany – tyle, ile może naraz.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Odbiornik wyświetla już maksymalną liczbę ekranów. Spróbuj ponownie, gdy jeden z nich się zakończy.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Inne urządzenie przejęło duży ekran, więc Twoje przesyłanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Obraz z odbiornika przestał docierać, więc jego widok został zamknięty.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Nie udało się rozpocząć przesyłania. Sprawdź, czy wybrany ekran lub okno nadal istnieje, i spróbuj ponownie.</translation>
    </message>
</context>
</TS>

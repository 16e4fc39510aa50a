<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Il ricevitore mostra già %1 schermi, il massimo che può mostrare insieme.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Il ricevitore mostra già tutti gli schermi possibili. Riprova quando uno di essi si ferma.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Un altro dispositivo ha preso il grande schermo, quindi la tua trasmissione si è interrotta.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>L'immagine del ricevitore non arriva più, quindi la sua vista è stata chiusa.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Impossibile avviare la trasmissione. Verifica che lo schermo o la finestra scelti siano ancora presenti, poi riprova.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Le récepteur affiche déjà %1 écrans, le maximum qu'il peut afficher à la fois.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Le récepteur affiche déjà autant d'écrans que possible. Réessayez lorsque l'un d'eux s'arrête.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Un autre appareil a pris le contrôle du grand écran ; votre diffusion s'est donc arrêtée.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>L'image du récepteur n'arrive plus ; son affichage a été fermé.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>La diffusion n'a pas pu démarrer. Vérifiez que l'écran ou la fenêtre choisi existe toujours, puis réessayez.</translation>
    </message>
</context>
</TS>

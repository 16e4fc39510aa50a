<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Diffusion de l'écran</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Diffusion en pause</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Options de diffusion</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Netteté</translation>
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
        <translation>Fluide</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Afficher l'image sans la déformer</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Écran étendu</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenêtres</translation>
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
        <translation>Connecté</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Diffuser sur le grand écran</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Affichez votre bureau ou une seule fenêtre</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Afficher le grand écran ici</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Voir et contrôler le récepteur sur ce PC</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Lancer la diffusion</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Cette fenêtre a été fermée. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Cette fenêtre ne peut pas être diffusée. Choisissez-en une autre.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Mettre la diffusion en pause</translation>
    </message>
</context>
</TS>

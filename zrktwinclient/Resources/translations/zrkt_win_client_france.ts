<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>D'accord</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Afficher aussi l'écran du récepteur ?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Votre écran est en cours de diffusion. Afficher l'écran du récepteur sur ce PC laisse la diffusion se poursuivre en même temps.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Annuler la demande</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>En attente d'approbation</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Le récepteur est en mode animateur. Votre demande a été envoyée ; veuillez attendre que l'animateur l'approuve.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>L'animateur a refusé votre demande.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>La diffusion n'a pas pu démarrer à cause d'un problème réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
</TS>

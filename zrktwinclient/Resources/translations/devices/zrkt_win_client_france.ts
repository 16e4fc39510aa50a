<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>%1 écrans au plus à la fois</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Une fois déconnecté, cet appareil ne pourra plus diffuser. Le déconnecter ?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Déconnecter l'appareil</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Une fois autorisé, %1 pourra piloter ce PC au toucher.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Contrôle tactile</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Un seul appareil Chromecast peut diffuser à la fois ; arrêtez d'abord la diffusion en cours.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Déconnecter tous les appareils ?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Déconnecter l'appareil</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Appareils (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Ce PC ne gérera plus les appareils du récepteur.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Renoncer au contrôle</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 contrôle le récepteur. Prendre le relais ?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Changer de contrôle</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Vous gérez maintenant le récepteur</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Le bouton Appareils ci-dessus affiche et gère les appareils connectés au récepteur.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>L'appareil a retiré sa demande.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Demande annulée</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>La version de l'appareil est trop ancienne ; mettez-le à jour et réessayez.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 est en mode maître ; impossible pour l'instant.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Le récepteur a annulé le document</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Le récepteur vous envoie un document</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Arrêtez la diffusion d'un autre appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Le récepteur a annulé l'image</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Le récepteur vous envoie une image</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Le récepteur a refusé la demande.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Demande refusée</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Le système de l'appareil ne le prend pas en charge.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Non pris en charge</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Demande le contrôle tactile</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Contrôle tactile actif</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Demande la copie d'écran</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Copie d'écran</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Demande à voir le récepteur</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Recopie en cours</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Demande à diffuser</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>En attente de diffusion</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Diffusion en cours</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Demande à afficher sa caméra</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Caméra affichée</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Demande à lire un média</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Lecture de média</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Demande à afficher des photos</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Photos affichées</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Demande à envoyer un fichier</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Envoi de fichier</translation>
    </message>
</context>
</TS>

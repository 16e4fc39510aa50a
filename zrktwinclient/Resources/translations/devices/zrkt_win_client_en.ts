<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>At most %1 screens at once</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Once disconnected, this device can no longer cast. Disconnect it?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Disconnect device</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Authorise</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Once authorised, %1 can operate this PC by touch.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Touch control</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Only one Chromecast device can cast at a time; end the current cast first.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Disconnect all devices?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Disconnect device</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>No devices connected</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Devices (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>This PC will no longer manage the devices on the receiver.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Give up control</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 is in control of the receiver. Take it over?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Switch control</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>You now manage the receiver</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Use the device button here to see and manage the devices connected to the receiver.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>The device withdrew its request.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Request cancelled</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>The device's version is too old; update it and try again.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 is in master mode; this cannot be done now.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>The receiver cancelled the document</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>The receiver sends you a document</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>End another device's cast, then try again.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>The receiver cancelled the picture</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>The receiver sends you a picture</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>The receiver refused the request.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Request refused</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>The device's system does not support this.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Not supported</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Asks for touch control</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Touch control on</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Asks to copy the screen</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Copying the screen</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Asks to see the receiver</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Asks to cast</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Waiting to cast</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Casting</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Asks to show its camera</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Showing its camera</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Asks to play media</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Playing media</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Asks to show photos</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Showing photos</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Asks to send a file</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Sending a file</translation>
    </message>
</context>
</TS>

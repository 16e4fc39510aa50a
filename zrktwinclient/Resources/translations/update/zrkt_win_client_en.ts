<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>You are using the latest version</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Downloading version %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Network unavailable, check your connection</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Update and install</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Install now</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>About</translation>
    </message>
    <message>
        <source>about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Update and install</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Privacy Policy</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>New version %1 is available</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Update and install</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Install now</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>New version</translation>
    </message>
</context>
</TS>

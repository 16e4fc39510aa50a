<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Name this PC</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Receivers will show this PC under the new name from its next connection on.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>General</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Start when I log in</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Help and improvement</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Send anonymous usage statistics to help us improve the product.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>About the user experience plan</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>User experience plan</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Suomi</source>
        <translation>Suomi</translation>
    </message>
</context>
<context>
    <name>ZRUserExperiencePlan</name>
    <message>
        <source>ZRUserExperiencePlan</source>
        <translation>User experience plan</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Terms of Service %1 Privacy Policy</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Welcome! Before you start casting, please read our %4Terms of Service%3 and our %5Privacy Policy%3. They explain how this client works with your devices and how your data is handled.%2%1By choosing Agree you accept both and can start using the client.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Join the user experience plan and help us improve casting.%2%3While you take part, the client collects %6anonymous usage statistics%7, such as which features are used and how stable connections are. Screen contents, files and personal data are never collected. Read more in our %5Privacy Policy%4.%2%1You can leave the plan at any time in the settings.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Leave the user experience plan?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1If you leave, the client %3stops sending usage statistics%4 at once.%2%1These statistics help us find problems and make casting better. You can join again at any time in the settings.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>User experience plan</translation>
    </message>
</context>
</TS>

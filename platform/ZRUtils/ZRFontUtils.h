#pragma once

// The program's font set-up around its run. On Windows the program
// installs its interface font for the session and puts the user's font
// settings back when it quits; on Linux the fonts come from fontconfig and
// the program changes nothing, so each step only reports success.
class ZRFontUtils {
public:
    static bool SaveFontManager();
    static bool ShowMicrosoftYaHei();
    static bool RecoverFontManager();
};

#pragma once

// The interface languages, in the fixed order of the language table: the
// language manager's index and this value are the same number.
enum LanguageType : int {
    Chinese = 0,
    ChineseTraditional = 1,
    English = 2,
    French = 3,
    German = 4,
    Japanese = 5,
    Spanish = 6,
    Italian = 7,
    Russian = 8,
    Polish = 9,
    Ukrainian = 10,
    Czech = 11,
    Turkish = 12,
    Dutch = 13,
    Indonesian = 14,
    Finnish = 15,
};

#pragma once

// The product's name: the folder of its data, settings and logs, the GUI
// program's file name, and the name the programs find each other by.
inline constexpr const char kApplicationName[] = "QuorvelDorud";
